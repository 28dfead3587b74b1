// skills.txt -> reversed/module_skills.py
#include "converters/skills.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "skills.txt";

}  // namespace

std::vector<SkillRecord> load_skills(const LoadContext& /*context*/) {
  TextFile file = open_module_file(kFileName);
  const int64_t count = read_count_line(file);
  std::vector<SkillRecord> skills;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < 5 || !fields[0].starts_with("skl_") ||
        !is_decimal(fields[n - 3]) || !is_decimal(fields[n - 2])) {
      throw_malformed(file);
    }
    SkillRecord skill;
    skill.id = join_fields(std::span(fields).first(n - 4)).substr(4);
    skill.name = fields[n - 4];
    skill.flags = fields[n - 3];
    skill.maximum_level = fields[n - 2];
    skill.description = fields[n - 1];
    skills.push_back(std::move(skill));
  }
  expect_end_of_file(file);
  return skills;
}

OutputFile write_module_skills(const std::vector<SkillRecord>& skills) {
  std::string out("skills = [\n");
  for (const SkillRecord& skill : skills) {
    out.append("  (");
    append_quoted_bytes(out, skill.id);
    out.append(", ");
    append_quoted_bytes(out, skill.name);
    out.append(", ").append(skill.flags);
    out.append(", ").append(skill.maximum_level).append(", ");
    append_quoted_bytes(out, skill.description);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_skills.py", std::move(out)};
}
