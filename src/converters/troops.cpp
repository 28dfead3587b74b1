// troops.txt -> the troop listing in reversed/
//
// A troop takes six lines: the troop line (identifier, names, flags and the
// upgrade targets), the inventory, the attributes, the weapon proficiencies,
// the skills and the face keys. The listing is a text file for reading only:
// it keeps the numbers of the file and names the upgrade targets.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/converters.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kTroopsFile = "troops.txt";

// The compiled file starts every troop line with its "trp_" identifier; an
// edited file may indent it by up to three bytes. Other lines between troops
// (blank ones, comments) fall away.
bool is_troop_line(const std::string& line) {
  size_t found = line.find("trp_");
  return found != std::string::npos && found <= 3;
}

// Reads the next line of the current troop, normalised and split at
// `separator`. A file that ends inside the troop, or a line with fewer than
// `needed` pieces, is a format error at that line.
void read_troop_part(TextFile& file, std::string_view separator,
                     size_t needed, std::vector<std::string>* pieces) {
  std::string line;
  if (!next_line(file, &line)) {
    throw fatal_error(FatalKind::kMalformedLine, kTroopsFile,
                      file.line_number + 1);
  }
  normalize_line(line);
  split_line(line, separator, pieces);
  if (pieces->size() < needed) {
    throw fatal_error(FatalKind::kMalformedLine, kTroopsFile,
                      file.line_number);
  }
  // The store keeps the lists of every troop: no spare capacity.
  pieces->shrink_to_fit();
}

// What the mode 3 reading of troops has told already: each kind of loss is
// told once per file.
struct TroopWarnings {
  bool modifier_lost = false;
  bool value_beyond_bits = false;
  bool upper_case_id = false;
};

// Whether each of `tokens` is a number as the compiler prints it.
bool all_decimal(std::span<const std::string> tokens) {
  for (const std::string& token : tokens) {
    if (!is_decimal(token)) return false;
  }
  return true;
}

// Whether each value of `tokens` fits in `bits` bits, unsigned.
bool all_fit(std::span<const std::string> tokens, int bits) {
  for (const std::string& token : tokens) {
    std::optional<uint64_t> value = unsigned_value(token);
    if (!value || (bits < 64 && *value >> bits != 0)) return false;
  }
  return true;
}

// The checks of mode 3, whose source writes every number bare and packs the
// number lines into whole integers: a number in another spelling is a
// format error at `line`; what a source cannot give back is told.
void check_troop_for_source(const TroopRecord& troop, int line,
                            const LoadContext& context,
                            TroopWarnings* told) {
  const std::string* fields[] = {&troop.flags, &troop.scene, &troop.reserved,
                                 &troop.faction, &troop.upgrade1,
                                 &troop.upgrade2};
  for (const std::string* field : fields) {
    if (!is_decimal(*field)) {
      throw fatal_error(FatalKind::kMalformedLine, kTroopsFile, line);
    }
  }
  const std::vector<std::string>* lists[] = {
      &troop.inventory_words, &troop.attribute_tokens,
      &troop.proficiency_tokens, &troop.skill_tokens, &troop.face_key_tokens};
  for (int i = 0; i < 5; ++i) {
    if (!all_decimal(*lists[i]) || (i == 0 && lists[i]->size() % 2 != 0)) {
      throw fatal_error(FatalKind::kMalformedLine, kTroopsFile, line + 1 + i);
    }
  }
  Reporter& reporter = *context.reporter;
  for (size_t i = 1; i < troop.inventory_words.size(); i += 2) {
    if (troop.inventory_words[i] != "0" && !told->modifier_lost) {
      told->modifier_lost = true;
      report(reporter, MessageId::kTroopModifierLost,
             {line + 1, MessageArg::input(troop.id)});
    }
  }
  const bool fits =
      all_fit(std::span(troop.attribute_tokens).first(4), 8) &&
      all_fit(std::span(troop.attribute_tokens).subspan(4, 1), 32) &&
      all_fit(std::span(troop.proficiency_tokens).first(kProficiencyTokens),
              10) &&
      all_fit(std::span(troop.skill_tokens).first(kSkillTokens), 32) &&
      all_fit(std::span(troop.face_key_tokens).first(kFaceKeyTokens), 64);
  if (!fits && !told->value_beyond_bits) {
    told->value_beyond_bits = true;
    report(reporter, MessageId::kTroopValueBeyondBits,
           {line, MessageArg::input(troop.id)});
  }
  if (identifier_rule(troop.id) != troop.id && !told->upper_case_id) {
    told->upper_case_id = true;
    report(reporter, MessageId::kUpperCaseIds, {kTroopsFile});
  }
}

uint64_t word_of(const std::string& token) {
  uint64_t word = 0;
  parse_face_key_word(token, &word);
  return word;
}

template <size_t N>
void take_words(std::vector<std::string>& tokens, std::array<uint64_t, N>* words) {
  for (size_t k = 0; k < N && k < tokens.size(); ++k) {
    (*words)[k] = word_of(tokens[k]);
  }
  std::vector<std::string>().swap(tokens);
}

// Mode 3 keeps the numbers of a troop instead of its token lists: a mod
// holds thousands of troops, and their tokens take many times the bytes.
void keep_numbers(TroopRecord& troop) {
  const std::vector<std::string>& words = troop.inventory_words;
  size_t pairs = words.size() / 2;
  // A line of exactly 64 pairs ends in the padding of empty slots, which
  // the compiler writes again; a longer line has none.
  if (pairs == 64) {
    while (pairs > 0 && words[2 * (pairs - 1)] == "-1") --pairs;
  }
  troop.items.reserve(pairs);
  for (size_t k = 0; k < pairs; ++k) {
    troop.items.push_back(parse_int64(words[2 * k]));
  }
  std::vector<std::string>().swap(troop.inventory_words);
  std::vector<std::string>().swap(troop.inventory);
  take_words(troop.attribute_tokens, &troop.attribute_values);
  take_words(troop.proficiency_tokens, &troop.proficiency_values);
  take_words(troop.skill_tokens, &troop.skill_values);
  take_words(troop.face_key_tokens, &troop.face_words);
}

// Reads the five lines that follow the troop line `tokens` into a record.
TroopRecord read_troop(TextFile& file, std::vector<std::string>& tokens,
                       bool keep_inventory_words) {
  TroopRecord troop;
  if (tokens[0].size() > 4) troop.id = tokens[0].substr(4);
  troop.name = std::move(tokens[1]);
  troop.plural_name = std::move(tokens[2]);
  troop.image = std::move(tokens[3]);
  troop.flags = std::move(tokens[4]);
  troop.scene = std::move(tokens[5]);
  troop.reserved = std::move(tokens[6]);
  troop.faction = std::move(tokens[7]);
  troop.upgrade1 = std::move(tokens[8]);
  troop.upgrade2 = std::move(tokens[9]);

  // Each inventory slot is an item and its modifier; cutting at " 0" leaves
  // one piece per slot whose modifier is 0.
  std::string line;
  if (keep_inventory_words && peek_line(file, &line)) {
    normalize_line(line);
    split_line(line, " ", &troop.inventory_words);
  }
  read_troop_part(file, " 0", 0, &troop.inventory);
  read_troop_part(file, " ", kAttributeTokens, &troop.attribute_tokens);
  read_troop_part(file, " ", kProficiencyTokens, &troop.proficiency_tokens);
  read_troop_part(file, " ", kSkillTokens, &troop.skill_tokens);
  read_troop_part(file, " ", kFaceKeyTokens, &troop.face_key_tokens);
  // A face key word that does not fit in 64 bits cannot be written back
  // exactly; refusing it beats writing a key the file never held.
  for (size_t i = 0; i < kFaceKeyTokens; ++i) {
    uint64_t word;
    if (!parse_face_key_word(troop.face_key_tokens[i], &word)) {
      throw fatal_error(FatalKind::kMalformedLine, kTroopsFile,
                        file.line_number);
    }
  }
  return troop;
}

// The face key that the listing leaves out: a second key of all zeros.
constexpr std::string_view kEmptyFaceKey =
    "0x0000000000000000000000000000000000000000000000000000000000000000";

void append_troop(const TroopRecord& troop, std::string& out) {
  out.append("#=====================New Troop Begin=====================\n");

  out.append("  [");
  append_quoted(out, troop.id);
  out.push_back(',');
  append_quoted(out, troop.name);
  out.push_back(',');
  append_quoted(out, troop.plural_name);
  // The number fields stand bare, as the file holds them; whatever bytes a
  // hostile file puts there, the listing stays valid UTF-8.
  for (const std::string* field :
       {&troop.flags, &troop.scene, &troop.reserved, &troop.faction}) {
    out.push_back(',');
    append_readable_text(out, *field);
  }
  out.append(",\n");

  // Empty slots ("-1") are dropped; the comma after a piece depends only on
  // its position, so a list ending in empty slots keeps a trailing comma.
  out.append("  [");
  for (size_t j = 0; j < troop.inventory.size(); ++j) {
    if (troop.inventory[j] == "-1") continue;
    append_readable_text(out, troop.inventory[j]);
    if (j + 1 != troop.inventory.size()) out.push_back(',');
  }
  out.append("],\n");

  out.append("  ");
  append_readable_text(out, troop.attributes);
  out.push_back(',');
  append_readable_text(out, troop.proficiencies);
  out.append(",\n  ");
  append_readable_text(out, troop.skills);
  out.append(",\n");

  out.append("  ").append(troop.face_key1);
  if (troop.face_key2 != kEmptyFaceKey) out.append(",").append(troop.face_key2);
  if (troop.image != "0") {
    out.push_back(',');
    append_readable_text(out, troop.image);
  }
  out.append("],\n");
}

}  // namespace

TroopTable load_troops(const LoadContext& context) {
  // In modes 0 and 1 the one module file that may be missing: it then
  // reads as empty.
  TroopTable table;
  // Mode 3 tells a missing file as it tells every other.
  const WhenMissing when_missing = context.mode == RunMode::kReadable
                                       ? WhenMissing::kFails
                                       : WhenMissing::kReadsAsEmpty;
  TextFile file = open_module_file(kTroopsFile, when_missing,
                                   &table.file_found);
  read_header(file, false, "troopsfile version 2");

  const bool for_source = context.mode == RunMode::kReadable;
  TroopWarnings told;
  std::string line;
  std::vector<std::string> tokens;
  while (next_line(file, &line)) {
    if (!is_troop_line(line)) continue;
    normalize_line(line);
    split_line(line, " ", &tokens);
    if (tokens.size() < kTroopLineTokens) {
      throw fatal_error(FatalKind::kMalformedLine, kTroopsFile,
                        file.line_number);
    }
    const int troop_line = file.line_number;
    table.troops.push_back(read_troop(file, tokens, for_source));
    if (for_source) {
      check_troop_for_source(table.troops.back(), troop_line, context, &told);
      keep_numbers(table.troops.back());
    }
  }
  return table;
}

OutputFile write_troop_listing(const TroopTable& table) {
  std::string out(
      "import random\n\n"
      "from header_common import *\n"
      "from header_items import *\n"
      "from header_troops import *\n"
      "from header_skills import *\n"
      "from ID_factions import *\n"
      "from ID_items import *\n"
      "from ID_scenes import *\n\n\n"
      "troops = [\n");
  for (const TroopRecord& troop : table.troops) append_troop(troop, out);
  out.append("]\n\n");
  for (const TroopRecord& troop : table.troops) {
    if (troop.upgrade_statement.empty()) continue;
    out.append(troop.upgrade_statement).append("\n");
  }
  // The listing is a text for reading, but it reads as a source and quotes
  // its texts as one: the same coding line tells editors, and Python when a
  // modder takes entries into a source, that they are UTF-8.
  return {std::string(troop_listing_name()), std::move(out),
          /*python_source=*/true};
}
