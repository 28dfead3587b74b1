// quests.txt -> reversed/module_quests.py
#include "converters/quests.h"

#include "base/output.h"
#include "base/text.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

// Reads quest records and writes two Python sources from them: the module's list of tuples and the
// file of ID constants. load_quests has read_quest try the line layout before tokens. Both writers
// use the same vector, and a quest's position in it is its number, so the order must stay as
// loaded.
constexpr std::string_view kFileName = "quests.txt";
constexpr std::string_view kHeader = "questsfile version 1";
constexpr std::string_view kPrefix = "qst_";
constexpr int64_t kQuestIndexMask = int64_t{kQuestTag} << kTagShift;

}  // namespace

namespace {

// A quest line as the compiler lays it out, "qst_ID NAME FLAGS DESCRIPTION "
// (the line ends in a blank): the id is raw and may hold blanks, so the
// line is read from its right end.
LineFit fit_quest_line(std::string_view line, QuestRecord* quest) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  // The blank at the line's end gives a last empty field, hence five at least. "qst_a b N 0 D "
  // splits into six: the id takes the first two, then come name, flags, description and the empty
  // one.
  if (n < 5 || !fields[0].starts_with(kPrefix) || !fields[n - 1].empty() ||
      !is_decimal(fields[n - 3])) {
    return LineFit::kNo;
  }
  quest->id =
      join_fields(std::span(fields).first(n - 4)).substr(kPrefix.size());
  quest->name = fields[n - 4];
  quest->flags = fields[n - 3];
  quest->description = fields[n - 2];
  // A doubled blank is all that shows an empty text, so such a fit is reported apart from a plain
  // one.
  return quest->name.empty() || quest->description.empty()
             ? LineFit::kWithEmptyText
             : LineFit::kYes;
}

QuestRecord read_quest(TokenReader& reader) {
  QuestRecord quest;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_quest_line(line, &quest);
      })) {
    return quest;
  }
  // A fit with an empty text has filled the record; should the line be declined after all, those
  // values must not linger.
  quest = QuestRecord();
  quest.id = read_prefixed(reader, kPrefix);
  quest.name = read_token(reader);
  quest.flags = read_integer(reader);
  quest.description = read_token(reader);
  return quest;
}

}  // namespace

std::vector<QuestRecord> load_quests(const LoadContext& context) {
  return load_counted_records<QuestRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter, read_quest);
}

OutputFile write_module_quests(const std::vector<QuestRecord>& quests,
                               const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_quests"}, ImportsEnd::kBlankLine,
                 "quests = [\n");
  for (const QuestRecord& quest : quests) {
    out.append("    (");
    append_quoted_bytes(out, quest.id);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, quest.name);
    out.append(", ");
    append_flags_by_names(out, quest.flags, RecordField::kQuestFlags);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, quest.description);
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
    // A commented line still uses up its position, so the quests after it keep their numbers.
    if (is_id_constant_name("qsttag_", ids[i])) {
      file.content.append("qsttag_").append(ids[i]);
    } else {
      file.content.append("# not a Python name: ");
      append_quoted_bytes(file.content, "qsttag_", ids[i]);
    }
    file.content.append(" = ");
    // The position fills the low bits beneath the tag: with tag 7 at bit 56, the third quest gets
    // 504403158265495552 | 2 = 504403158265495554.
    append_decimal(file.content,
                   kQuestIndexMask | static_cast<int64_t>(i));
    file.content.push_back('\n');
  }
  return file;
}
