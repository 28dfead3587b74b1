// conversation.txt -> reversed/module_dialogs.py
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/dialogs.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "tables/field_spelling.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kFileName = "conversation.txt";
constexpr std::string_view kHeader = "dialogsfile version 2";
constexpr std::string_view kLinePrefix = "dlga_";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kStatesFileName = "dialog_states.txt";
constexpr std::string_view kNoVoiceOver = "NO_VOICEOVER";
// The compiler's spelling of an empty dialog text.
constexpr std::string_view kNoText = "NO_TEXT";

// The compiled file keeps no state names of its own; a state whose name the
// identifier does not give is called by this prefix and a running number.
std::string made_up_state_name(DialogTable& store) {
  std::string name("illegal_txt_defined_state");
  append_decimal(name, store.made_up_state_counter++);
  return name;
}

// The first name given to a state number stays. A name that another number
// holds already is not given again: two numbers spelled alike would compile
// to one state. Such a state gets a made-up name instead, the first one
// that no state holds.
void name_state(DialogTable& store, std::string_view state,
                std::string name) {
  const int32_t number = parse_int32(state);
  if (store.state_names.contains(number)) return;
  while (store.state_numbers.contains(name)) {
    name = made_up_state_name(store);
  }
  store.state_numbers.emplace(name, number);
  store.state_names.emplace(number, std::move(name));
}

// Names the start and end state of a line from its identifier: "dlga_a:b"
// (or "a:b") names them a and b; an identifier without a colon, and each
// state that a colon identifier leaves out, gets a made-up name.
void name_states(DialogTable& store, std::string_view identifier,
                 const DialogLineRecord& line) {
  std::vector<std::string_view> pieces;
  if (identifier.find(':') != std::string_view::npos) {
    if (identifier.starts_with(kLinePrefix)) {
      identifier.remove_prefix(kLinePrefix.size());
    }
    split_line(identifier, ":", &pieces);
  }
  std::string start_name =
      pieces.size() > 0 ? std::string(pieces[0]) : made_up_state_name(store);
  std::string end_name =
      pieces.size() > 1 ? std::string(pieces[1]) : made_up_state_name(store);
  name_state(store, line.start_state, std::move(start_name));
  name_state(store, line.end_state, std::move(end_name));
}

// The state names of the module's own list, dialog_states.txt (name k is
// state k), when it names every state that the lines use, with distinct
// names; otherwise nothing. The names are escaped for a quoted text.
//
// The list is read by its lines, not as tokens: the build writes each state
// on a line of its own as the source spells it, blanks included, so line k
// is state k, and splitting a name at its blank would move every later
// state. A byte-order mark before the first name is no part of it.
std::optional<std::map<int32_t, std::string>> listed_state_names(
    const std::vector<DialogLineRecord>& lines) {
  TextFile file;
  if (!read_text_file(kStatesFileName, &file)) return std::nullopt;
  if (file.content.starts_with(kByteOrderMark)) {
    file.content.erase(0, kByteOrderMark.size());
  }
  std::vector<std::string> listed;
  std::string line;
  while (next_line(file, &line)) listed.push_back(escape_quotes(line));
  std::map<int32_t, std::string> names;
  std::map<std::string_view, int32_t> numbers;
  for (const DialogLineRecord& record : lines) {
    for (const std::string* state : {&record.start_state, &record.end_state}) {
      const int32_t number = parse_int32(*state);
      if (number < 0 || static_cast<size_t>(number) >= listed.size() ||
          listed[number].empty()) {
        return std::nullopt;
      }
      const std::string& name = listed[number];
      auto [holder, added] = numbers.emplace(name, number);
      if (!added && holder->second != number) return std::nullopt;
      names.emplace(number, name);
    }
  }
  return names;
}

// The record that the loader keeps of a line read from the file: its texts
// escaped for a quoted text, as every loader keeps its texts.
DialogLineRecord dialog_record(DialogLineTokens& tokens) {
  DialogLineRecord line;
  line.partner = std::move(tokens.partner);
  line.start_state = std::move(tokens.start_state);
  line.conditions = std::move(tokens.conditions);
  if (tokens.text != kNoText) line.text = escape_quotes(tokens.text);
  line.end_state = std::move(tokens.end_state);
  line.consequences = std::move(tokens.consequences);
  line.voice_over = escape_quotes(tokens.voice_over);
  return line;
}

std::string_view state_name(const DialogTable& store, std::string_view state) {
  auto found = store.state_names.find(parse_int32(state));
  if (found == store.state_names.end()) return {};
  return found->second;
}

}  // namespace

void read_dialog_line(TokenReader& reader, DialogLineTokens* line) {
  line->id = read_token(reader);
  line->partner = read_integer(reader);
  line->start_state = read_integer(reader);
  read_block_text_block(reader, &line->conditions, &line->text,
                        &line->end_state, &line->consequences);
  line->voice_over = read_token(reader);
}

DialogTable load_dialogs(const LoadContext& context) {
  DialogTable dialogs;
  dialogs.lines = load_counted_records<DialogLineRecord>(
      {.name = kFileName, .header = kHeader, .any_header_line = true},
      *context.reporter, [&](TokenReader& reader) {
        DialogLineTokens tokens;
        read_dialog_line(reader, &tokens);
        DialogLineRecord line = dialog_record(tokens);
        name_states(dialogs, escape_quotes(tokens.id), line);
        if (line.voice_over != kNoVoiceOver) {
          report_once_per_kind(*context.reporter, MessageId::kVoiceOver);
        }
        return line;
      });
  // In the readable mode the module's own list of states, when it fits,
  // gives every state exactly the name that the module gave it.
  if (context.mode == RunMode::kReadable) {
    if (auto listed = listed_state_names(dialogs.lines)) {
      dialogs.state_names = std::move(*listed);
    }
  }
  return dialogs;
}

void resolve_dialogs(DialogTable& dialogs, const ResolveContext& context) {
  for (DialogLineRecord& line : dialogs.lines) {
    line.partner_expression = format_dialog_partner(line.partner);
    line.start_state_name = state_name(dialogs, line.start_state);
    line.end_state_name = state_name(dialogs, line.end_state);
    if (line.end_state_name.empty()) {
      report_once_per_kind(*context.reporter, MessageId::kMissingEndState,
             {line.partner_expression, MessageArg::input(line.start_state)});
    }
    resolve_block(line.conditions, context);
    resolve_block(line.consequences, context);
  }
}

std::string format_dialog_partner(std::string_view partner) {
  uint32_t v = static_cast<uint32_t>(parse_int64(partner));
  std::string out;
  if (v & 0x20000) out.append("party_tpl|");
  if ((v & 0xFFF) == 0xFFF) {
    out.append("anyone|");
  } else {
    append_decimal(out, v & 0xFFF);
    out.push_back('|');
  }
  // Separate bit tests: the combined repeat values also spell the names of
  // their single bits.
  if (v & 0x1000) out.append("repeat_for_factions|");
  if (v & 0x2000) out.append("repeat_for_parties|");
  if ((v & 0x3000) == 0x3000) out.append("repeat_for_troops|");
  if (v & 0x4000) out.append("repeat_for_100|");
  if ((v & 0x5000) == 0x5000) out.append("repeat_for_1000|");
  if (v & 0x10000) out.append("plyr|");
  if (v & 0x40000) out.append("auto_proceed|");
  if (v & 0x80000) out.append("multi_line|");
  if (v & 0xFFF00000) {
    out.append("other(");
    append_decimal(out, v >> 20);
    out.push_back(')');
  }
  if (out.back() == '|') out.pop_back();
  return out;
}

void append_dialog_partner_names(std::string& out, std::string_view partner,
                                 const ModuleIds* ids) {
  const std::optional<uint64_t> value = unsigned_value(partner);
  if (!value) {
    out.append(partner);
    return;
  }
  // Bit 17 (party_tpl) makes bits 0-11 a party template's number.
  constexpr uint64_t kPartyTemplateBit = 0x20000;
  const int tag =
      (*value & kPartyTemplateBit) != 0 ? kPartyTemplateTag : kTroopTag;
  auto spell = [&](std::string& text, FieldWindow window, uint64_t bits) {
    switch (window) {
      case FieldWindow::kDialogPartnerTroop:
        if (ids != nullptr) {
          append_id_constant(text, ids->by_tag[tag],
                             static_cast<int64_t>(bits));
        } else {
          append_decimal(text, static_cast<int64_t>(bits));
        }
        return true;
      case FieldWindow::kDialogOtherTroop:
        return append_window_helper(text, WindowHelper::kOther, bits << 20) !=
               0;
      default:
        return false;
    }
  };
  append_field_spelling(out, RecordField::kDialogPartner, *value,
                        {.spell_window = spell});
}

void write_dialog_line(const DialogLineRecord& line,
                       const WriteContext& context, std::string& out) {
  const bool readable = context.mode == RunMode::kReadable;
  out.push_back('[');
  if (readable) {
    append_dialog_partner_names(out, line.partner, context.ids);
  } else {
    out.append(line.partner_expression);
  }
  out.push_back(',');
  append_quoted(out, line.start_state_name);
  out.push_back(',');
  // Mode 3 lays the line out plainly: the line at level 1, its fields at 2.
  const BlockLayout layout = readable ? plain_block(2) : BlockLayout();
  write_block(line.conditions, out, layout);
  out.append(readable ? ",\n        " : ",\n    ");
  if (readable) {
    append_quoted_with_blanks(out, line.text);
  } else {
    append_quoted(out, line.text);
  }
  out.push_back(',');
  // A line whose end state has no name was reported; it is written
  // without one.
  if (!line.end_state_name.empty()) {
    append_quoted(out, line.end_state_name);
    out.push_back(',');
  }
  write_block(line.consequences, out, layout);
  if (line.voice_over != kNoVoiceOver) {
    out.append(", ");
    append_quoted(out, line.voice_over);
  }
  out.push_back(']');
}

namespace {

constexpr std::string_view kBannerEdge =
    "#**************************************************\n";
constexpr std::string_view kBannerTitle =
    "#*               New Dialog Begin                 *\n";

// About the size of the text that `write_dialog_line` and its banner give
// for `line`, so that the file's text is reserved once and never passes
// through copies of twice its size as it grows.
size_t estimated_size(const DialogLineRecord& line) {
  return 2 * kBannerEdge.size() + kBannerTitle.size() + 24 +
         line.partner_expression.size() + line.start_state_name.size() +
         line.end_state_name.size() + line.text.size() +
         line.voice_over.size() + written_size(line.conditions) +
         written_size(line.consequences);
}

}  // namespace

OutputFile write_module_dialogs(const DialogTable& dialogs,
                                const WriteContext& context) {
  size_t estimate = 512;
  for (const DialogLineRecord& line : dialogs.lines) {
    estimate += estimated_size(line);
  }
  std::string out;
  out.reserve(estimate);
  // Mode 3's partners take their names and other() from header_dialogs and
  // their troops and party templates from the two ID files, all imported
  // here in every mode.
  append_imports(out,
                 {"header_common", "header_dialogs", "header_operations",
                  "header_parties", "header_item_modifiers", "header_skills",
                  "header_triggers", "ID_troops", "ID_party_templates"},
                 ImportsEnd::kToolConstants, "dialogs = [\n", context.headers);
  // Mode 3 writes a blank line between lines where the listing has banners.
  const bool plain = context.mode == RunMode::kReadable;
  for (const DialogLineRecord& line : dialogs.lines) {
    if (!plain) {
      out.append(kBannerEdge);
      out.append(kBannerTitle);
      out.append(kBannerEdge);
    } else {
      if (&line != &dialogs.lines.front()) out.push_back('\n');
      out.append("    ");
    }
    write_dialog_line(line, context, out);
    out.append(",\n");
  }
  out.append("]\n");
  return {"module_dialogs.py", std::move(out)};
}
