// troops.txt -> the troop listing in reversed/
//
// After its header and count the file holds per troop the troop fields
// (identifier, names, flags and the upgrade targets), 64 inventory pairs,
// the attributes, the weapon proficiencies, the skills and the face keys,
// read as the game reads them: tokens apart at any blanks, tabs and line
// ends, numbers by their value. The compiler puts each part on a line of
// its own. The listing is a text file for reading only: it keeps the
// numbers of the file and names the upgrade targets.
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
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kTroopsFile = "troops.txt";
constexpr std::string_view kHeader = "troopsfile version 2";
constexpr std::string_view kPrefix = "trp_";
// The inventory slots that the game reads; the compiler pads a shorter
// inventory with empty slots "-1 0".
constexpr size_t kInventoryWords = 128;

// The lines on which the parts of a troop start, for the reports and
// checks of mode 3.
struct TroopLines {
  int troop = 0;
  std::array<int, 5> parts{};  // inventory, attributes, ..., face keys
};

// What the mode 3 reading of troops has told already: each kind of loss is
// told once per file.
struct TroopWarnings {
  bool modifier_lost = false;
  bool value_beyond_bits = false;
  bool upper_case_id = false;
};

// Whether each value of `tokens` fits in `bits` bits, unsigned.
bool all_fit(std::span<const std::string> tokens, int bits) {
  for (const std::string& token : tokens) {
    std::optional<uint64_t> value = unsigned_value(token);
    if (!value || (bits < 64 && *value >> bits != 0)) return false;
  }
  return true;
}

// What the source of mode 3, which writes every number bare and packs the
// number lines into whole integers, cannot give back, is told. The loader
// gives every number in the compiler's spelling.
void check_troop_for_source(const TroopRecord& troop, const TroopLines& lines,
                            const LoadContext& context,
                            TroopWarnings* told) {
  Reporter& reporter = *context.reporter;
  for (size_t i = 1; i < troop.inventory_words.size(); i += 2) {
    if (troop.inventory_words[i] != "0" && !told->modifier_lost) {
      told->modifier_lost = true;
      report(reporter, MessageId::kTroopModifierLost,
             {lines.parts[0], MessageArg::input(troop.id)});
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
           {lines.troop, MessageArg::input(troop.id)});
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

// The inventory as the listing of modes 0 and 1 shows it, the same in every
// layout: the line that the compiler writes for these words (apart at
// single blanks) cut at " 0", which leaves one piece per slot whose
// modifier is 0.
std::vector<std::string> inventory_pieces(std::span<const std::string> words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line.push_back(' ');
    line.append(word);
  }
  std::vector<std::string> pieces;
  split_line(line, " 0", &pieces);
  pieces.shrink_to_fit();
  return pieces;
}

// An inventory line of more than 64 pairs as the compiler lays it out (its
// words apart at single blanks, numbers as "%d" prints them): the compiler
// writes every item of a longer inventory and no padding, and the line
// holds them all, so it is read whole; reading 64 pairs would take the
// rest as the attributes.
LineFit fit_long_inventory_line(std::string_view line,
                                std::vector<std::string>* words) {
  std::vector<std::string_view> fields = split_fields(trim_blanks(line));
  if (fields.size() <= kInventoryWords || fields.size() % 2 != 0) {
    return LineFit::kNo;
  }
  for (std::string_view field : fields) {
    if (!is_decimal(field)) return LineFit::kNo;
  }
  words->assign(fields.begin(), fields.end());
  return LineFit::kYes;
}

// The inventory words of a troop: its 64 pairs, or a longer line in the
// compiler's layout.
std::vector<std::string> read_inventory(TokenReader& reader) {
  std::vector<std::string> words;
  if (take_fitting_line(reader, {}, [&](std::string_view line) {
        return fit_long_inventory_line(line, &words);
      })) {
    return words;
  }
  words.clear();
  words.reserve(kInventoryWords);
  for (size_t k = 0; k < kInventoryWords; ++k) {
    words.push_back(read_integer(reader));
  }
  return words;
}

// Reads `count` numbers into `tokens`, with no spare room: the store keeps
// the lists of every troop.
void read_numbers(TokenReader& reader, size_t count,
                  std::vector<std::string>* tokens) {
  tokens->reserve(count);
  for (size_t k = 0; k < count; ++k) tokens->push_back(read_integer(reader));
}

// The line of the next token, where a part of a troop starts.
int next_line_number(const TokenReader& reader) {
  Token token;
  return peek_token(reader, &token) ? token.line : reader.line;
}

// Reads one troop. Its texts are escaped for a quoted text; mode 3 keeps
// the inventory's words, modes 0 and 1 its pieces.
TroopRecord read_troop(TokenReader& reader, bool for_source,
                       TroopLines* lines) {
  TroopRecord troop;
  lines->troop = next_line_number(reader);
  troop.id = escape_quotes(read_prefixed(reader, kPrefix));
  troop.name = escape_quotes(read_token(reader));
  troop.plural_name = escape_quotes(read_token(reader));
  troop.image = escape_quotes(read_token(reader));
  for (std::string* field :
       {&troop.flags, &troop.scene, &troop.reserved, &troop.faction,
        &troop.upgrade1, &troop.upgrade2}) {
    *field = read_integer(reader);
  }

  lines->parts[0] = next_line_number(reader);
  std::vector<std::string> words = read_inventory(reader);
  if (for_source) {
    troop.inventory_words = std::move(words);
  } else {
    troop.inventory = inventory_pieces(words);
  }
  lines->parts[1] = next_line_number(reader);
  read_numbers(reader, kAttributeTokens, &troop.attribute_tokens);
  lines->parts[2] = next_line_number(reader);
  read_numbers(reader, kProficiencyTokens, &troop.proficiency_tokens);
  lines->parts[3] = next_line_number(reader);
  read_numbers(reader, kSkillTokens, &troop.skill_tokens);
  lines->parts[4] = next_line_number(reader);
  // A face key word that does not fit in 64 bits cannot be written back
  // exactly; refusing it beats writing a key the file never held.
  troop.face_key_tokens.reserve(kFaceKeyTokens);
  for (size_t k = 0; k < kFaceKeyTokens; ++k) {
    Token token;
    peek_token(reader, &token);
    std::string word = read_integer(reader);
    uint64_t value;
    if (!parse_face_key_word(word, &value)) {
      throw_unexpected(reader, token, MessageId::kExpectWord64);
    }
    troop.face_key_tokens.push_back(std::move(word));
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
  // The number fields stand bare, as the loader spells them; they are
  // written as readable text all the same, so that the listing stays valid
  // UTF-8 whatever a record holds.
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
  // reads as empty, and so does a file that holds nothing.
  TroopTable table;
  // Mode 3 tells a missing file as it tells every other.
  const WhenMissing when_missing = context.mode == RunMode::kReadable
                                       ? WhenMissing::kFails
                                       : WhenMissing::kReadsAsEmpty;
  TextFile file = open_module_file(kTroopsFile, when_missing,
                                   &table.file_found);
  TokenReader reader = token_reader(file);
  if (at_end(reader)) return table;
  read_header_tokens(reader, kHeader, /*lenient=*/true);
  const int64_t count = read_count(reader);

  const bool for_source = context.mode == RunMode::kReadable;
  TroopWarnings told;
  table.troops.reserve(most_records(reader, count));
  read_counted(reader, count, [&](int64_t) {
    TroopLines lines;
    table.troops.push_back(read_troop(reader, for_source, &lines));
    if (for_source) {
      check_troop_for_source(table.troops.back(), lines, context, &told);
      keep_numbers(table.troops.back());
    }
  });
  tell_left_over(reader, count, *context.reporter);
  return table;
}

OutputFile write_troop_listing(const TroopTable& table) {
  std::string out("import random\n\n");
  append_imports(out,
                 {"header_common", "header_items", "header_troops",
                  "header_skills", "ID_factions", "ID_items", "ID_scenes"},
                 ImportsEnd::kBlankLine, "\ntroops = [\n");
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
