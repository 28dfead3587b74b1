// conversation.txt -> reversed/module_dialogs.py
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/converters.h"
#include "driver/console.h"
#include "driver/fatal_error.h"
#include "driver/input.h"
#include "driver/output.h"
#include "driver/text.h"

namespace {

constexpr std::string_view kFileName = "conversation.txt";
constexpr std::string_view kNoVoiceOver = "NO_VOICEOVER";

// The compiled file keeps no state names of its own; a state whose name the
// identifier does not give is called by this prefix and a running number.
std::string made_up_state_name(ModuleStore& store) {
  std::string name("illegal_txt_defined_state");
  append_decimal(name, store.made_up_state_counter++);
  return name;
}

// The first name given to a state number stays.
void name_state(ModuleStore& store, std::string_view state,
                std::string name) {
  store.dialog_state_names.try_emplace(parse_int32(state), std::move(name));
}

// Names the start and end state of a line from its identifier: "dlga_a:b"
// (or "a:b") names them a and b; an identifier without a colon, and each
// state that a colon identifier leaves out, gets a made-up name.
void name_states(ModuleStore& store, std::string_view identifier,
                 const DialogLineRecord& line) {
  std::vector<std::string> pieces;
  if (identifier.find(':') != std::string_view::npos) {
    if (identifier.starts_with("dlga_")) identifier.remove_prefix(5);
    split_line(identifier, ":", &pieces);
  }
  std::string start_name =
      pieces.size() > 0 ? pieces[0] : made_up_state_name(store);
  name_state(store, line.start_state, std::move(start_name));
  std::string end_name =
      pieces.size() > 1 ? pieces[1] : made_up_state_name(store);
  name_state(store, line.end_state, std::move(end_name));
}

// Fills `line` from the tokens of one dialog line: identifier, partner,
// start state, conditions, text, end state, consequences, voice-over.
// Returns false when the line runs out before its voice-over or holds a
// malformed block.
bool parse_dialog_line(const std::vector<std::string>& tokens,
                       DialogLineRecord* line) {
  std::span<const std::string> all(tokens);
  if (all.size() < 4) return false;
  line->partner = tokens[1];
  line->start_state = tokens[2];
  int32_t used = read_block(all.subspan(3), &line->conditions);
  if (used == kMalformedBlock) return false;
  size_t position = 3 + static_cast<size_t>(used);
  // Text, end state and the second block's count token.
  if (position + 2 >= all.size()) return false;
  line->text = tokens[position];
  line->end_state = tokens[position + 1];
  position += 2;
  used = read_block(all.subspan(position), &line->consequences);
  if (used == kMalformedBlock) return false;
  position += static_cast<size_t>(used);
  if (position >= all.size()) return false;
  line->voice_over = tokens[position];
  return true;
}

std::string_view state_name(const ModuleStore& store, std::string_view state) {
  auto found = store.dialog_state_names.find(parse_int32(state));
  if (found == store.dialog_state_names.end()) return {};
  return found->second;
}

}  // namespace

void load_dialogs() {
  TextFile file = open_module_file(kFileName);
  read_header(file, true);
  ModuleStore& store = run_state().store;
  std::string text;
  std::vector<std::string> tokens;
  while (next_line(file, &text)) {
    normalize_line(text);
    if (text.empty()) continue;
    split_line(text, " ", &tokens);
    DialogLineRecord line;
    if (!parse_dialog_line(tokens, &line)) {
      throw format_error_at(kFileName, file.line_number);
    }
    name_states(store, tokens[0], line);
    if (line.voice_over != kNoVoiceOver) print("(⊙o⊙)…\n");
    store.dialogs.push_back(std::move(line));
  }
  finish_loading();
}

void resolve_dialogs() {
  for (DialogLineRecord& line : run_state().store.dialogs) {
    line.partner = format_dialog_partner(line.partner);
    resolve_block(line.conditions);
    resolve_block(line.consequences);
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

void write_dialog_line(const DialogLineRecord& line, std::string& out) {
  const ModuleStore& store = run_state().store;
  out.push_back('[');
  out.append(line.partner);
  out.push_back(',');
  append_quoted(out, state_name(store, line.start_state));
  out.push_back(',');
  write_block(line.conditions, out);
  out.append(",\n    ");
  append_quoted(out, line.text);
  out.push_back(',');
  std::string_view end_name = state_name(store, line.end_state);
  if (!end_name.empty()) {
    append_quoted(out, end_name);
    out.push_back(',');
  } else {
    print("ERROR: 发现没有output token --");
    print(line.partner);
    print(" ");
    print_input_bytes(line.start_state);
    print("\n");
  }
  write_block(line.consequences, out);
  if (line.voice_over != kNoVoiceOver) {
    out.append(", ");
    append_quoted(out, line.voice_over);
  }
  out.push_back(']');
}

void write_module_dialogs() {
  begin_writing("module_dialogs.py");
  std::string out(
      "from header_common import *\n"
      "from header_dialogs import *\n"
      "from header_operations import *\n"
      "from header_parties import *\n"
      "from header_item_modifiers import *\n"
      "from header_skills import *\n"
      "from header_triggers import *\n"
      "from ID_troops import *\n"
      "from ID_party_templates import *\n\n"
      "from marvek_constant import *\n\n\n"
      "dialogs = [\n");
  constexpr std::string_view kBannerEdge =
      "#**************************************************\n";
  for (const DialogLineRecord& line : run_state().store.dialogs) {
    out.append(kBannerEdge);
    out.append("#*               New Dialog Begin                 *\n");
    out.append(kBannerEdge);
    write_dialog_line(line, out);
    out.append(",\n");
  }
  out.append("]\n");
  write_output_file(output_path("module_dialogs.py"), out, true);
}
