// skills.txt -> reversed/module_skills.py
#include "converters/skills.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "skills.txt";
constexpr std::string_view kPrefix = "skl_";

// A skill line as the compiler lays it out, "skl_ID NAME FLAGS MAXIMUM
// DESCRIPTION": the id is raw and may hold blanks, so the line is read from
// its right end. An empty name sits between the id and the numbers, where
// no other layout of the record puts a line end; an empty description ends
// the line, and may be the description moved to the next line.
LineFit fit_skill_line(std::string_view line, SkillRecord* skill) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < 5 || !fields[0].starts_with(kPrefix) ||
      !is_decimal(fields[n - 3]) || !is_decimal(fields[n - 2])) {
    return LineFit::kNo;
  }
  skill->id =
      join_fields(std::span(fields).first(n - 4)).substr(kPrefix.size());
  skill->name = fields[n - 4];
  skill->flags = fields[n - 3];
  skill->maximum_level = fields[n - 2];
  skill->description = fields[n - 1];
  return skill->description.empty() ? LineFit::kWithEmptyText : LineFit::kYes;
}

SkillRecord read_skill(TokenReader& reader) {
  SkillRecord skill;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_skill_line(line, &skill);
      })) {
    return skill;
  }
  skill = SkillRecord();
  skill.id = read_prefixed(reader, kPrefix);
  skill.name = read_token(reader);
  skill.flags = read_integer(reader);
  skill.maximum_level = read_integer(reader);
  skill.description = read_token(reader);
  return skill;
}

}  // namespace

std::vector<SkillRecord> load_skills(const LoadContext& context) {
  return load_counted_records<SkillRecord>({.name = kFileName},
                                          *context.reporter, read_skill);
}

OutputFile write_module_skills(const std::vector<SkillRecord>& skills) {
  std::string out;
  append_imports(out, {"header_skills"}, ImportsEnd::kBlankLine,
                 "skills = [\n");
  for (const SkillRecord& skill : skills) {
    out.append("    (");
    append_quoted_bytes(out, skill.id);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, skill.name);
    out.append(", ");
    append_flags_by_names(out, skill.flags, RecordField::kSkillFlags);
    out.append(", ").append(skill.maximum_level).append(", ");
    append_quoted_bytes_with_blanks(out, skill.description);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_skills.py", std::move(out)};
}
