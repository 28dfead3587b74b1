// quests.txt -> reversed/module_quests.py
#include "converters/quests.h"

#include "base/output.h"
#include "base/text.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "quests.txt";
constexpr std::string_view kHeader = "questsfile version 1";
constexpr int64_t kQuestIndexMask = int64_t{7} << 56;

}  // namespace

std::vector<QuestRecord> load_quests(const LoadContext& /*context*/) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, kHeader);
  const int64_t count = read_count_line(file);
  std::vector<QuestRecord> quests;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < 5 || !fields[0].starts_with("qst_") || !fields[n - 1].empty() ||
        !is_decimal(fields[n - 3])) {
      throw_malformed(file);
    }
    QuestRecord quest;
    quest.id = join_fields(std::span(fields).first(n - 4)).substr(4);
    quest.name = fields[n - 4];
    quest.flags = fields[n - 3];
    quest.description = fields[n - 2];
    quests.push_back(std::move(quest));
  }
  expect_end_of_file(file);
  return quests;
}

OutputFile write_module_quests(const std::vector<QuestRecord>& quests,
                               const WriteContext& /*context*/) {
  std::string out("from header_quests import *\n\nquests = [\n");
  for (const QuestRecord& quest : quests) {
    out.append("  (");
    append_quoted_bytes(out, quest.id);
    out.append(", ");
    append_quoted_bytes(out, quest.name);
    out.append(", ").append(quest.flags).append(", ");
    append_quoted_bytes(out, quest.description);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_quests.py", std::move(out)};
}

OutputFile write_quest_id_file(const std::vector<QuestRecord>& quests) {
  std::vector<std::string> ids;
  ids.reserve(quests.size());
  for (const QuestRecord& quest : quests) ids.push_back(quest.id);
  OutputFile file = write_id_file("ID_quests.py", "qst_", ids);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (is_id_constant_name("qsttag_", ids[i])) {
      file.content.append("qsttag_").append(ids[i]);
    } else {
      file.content.append("# not a Python name: ");
      append_quoted_bytes(file.content, "qsttag_", ids[i]);
    }
    file.content.append(" = ");
    append_decimal(file.content,
                   kQuestIndexMask | static_cast<int64_t>(i));
    file.content.push_back('\n');
  }
  return file;
}
