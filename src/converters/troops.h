#ifndef MSREVERSE_CONVERTERS_TROOPS_H_
#define MSREVERSE_CONVERTERS_TROOPS_H_

// troops.txt -> the troop listing of modes 0 and 1, a text file for reading
// only, and module_troops.py of mode 3.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "base/reporter.h"
#include "converters/contexts.h"

struct TroopRecord {
  std::string id;  // token 0 of the troop line less "trp_"
  std::string name;
  std::string plural_name;
  std::string image;
  std::string flags;
  std::string scene;
  std::string reserved;
  std::string faction;
  std::string upgrade1;  // the first upgrade target's number as read
  std::string upgrade2;
  // The compiler's inventory line of the pairs, split at " 0".
  std::vector<std::string> inventory;
  // Mode 3 only: the inventory's words while it is loaded.
  std::vector<std::string> inventory_words;
  // The numbers of the number lines, "%d" texts; emptied by format_troop.
  std::vector<std::string> attribute_tokens;
  std::vector<std::string> proficiency_tokens;
  std::vector<std::string> skill_tokens;
  std::vector<std::string> face_key_tokens;

  // Mode 3 only, in place of the lists above, which stay empty: the numbers
  // of the number lines, for the compilable source. The items are the first
  // words of the inventory's pairs, less the padding of empty slots.
  std::vector<int64_t> items;
  std::array<uint64_t, 5> attribute_values{};  // strength ... level
  std::array<uint64_t, 7> proficiency_values{};
  std::array<uint64_t, 6> skill_values{};
  std::array<uint64_t, 8> face_words{};  // both face codes, first word first

  // Filled by format_troop.
  std::string attributes;
  std::string proficiencies;
  std::string skills;
  std::string face_key1;
  std::string face_key2;
  std::string upgrade_target1;  // the target's id, or the number as read
  std::string upgrade_target2;
  std::string upgrade_statement;  // empty: no upgrade
};

struct TroopTable {
  std::vector<TroopRecord> troops;
  bool file_found = false;  // a missing troops.txt reads as empty
};

// Reads troops.txt as the game reads it: the header "troopsfile version 2"
// (any other first line is skipped; another version is refused), the count
// and exactly that many troops, each of 10 fields, 64 inventory pairs (or
// an inventory line of more in the compiler's layout, which holds every
// item), 5 attributes, 7 proficiencies, 6 skill words and 8 face key words;
// what follows is told once. Throws the file's format error at a field
// that the game cannot read, and at a face key word beyond 64 bits.
TroopTable load_troops(const LoadContext& context);
// Fills the formatted fields of `troop` from its token lists, names its
// upgrade targets from `troops`, and empties the token lists.
void format_troop(TroopRecord& troop, const std::vector<TroopRecord>& troops,
                  Reporter& reporter);
void format_troops(TroopTable& troops, Reporter& reporter);
OutputFile write_troop_listing(const TroopTable& troops);

// Mode 3: module_troops.py, a source that the compiler turns back into
// troops.txt, from the numbers that the loader of mode 3 keeps (it has
// checked that every number is one as the compiler prints it, and warned
// where the file holds what no source gives: a non-zero inventory
// modifier, a packed part beyond its bits). The number fields that refer to
// factions, items, scenes and troops are their ID constants where these
// name the record, else numbers; the packed numbers are whole integers.
OutputFile write_module_troops(const TroopTable& troops,
                               const WriteContext& context);

// How many tokens of each number line of a troop `format_troop` uses;
// `load_troops` reads exactly that many.
inline constexpr size_t kAttributeTokens = 5;
inline constexpr size_t kProficiencyTokens = 7;
inline constexpr size_t kSkillTokens = 6;
inline constexpr size_t kFaceKeyTokens = 8;

// Reads one face key token as a 64-bit word: leading white space, an
// optional sign and decimal digits up to the first other byte (no digits
// give 0). Compiled files write the words unsigned, so a value up to
// 18446744073709551615 is that unsigned value, and a negative value is its
// two's complement. Returns false, with `word` set to all ones, when the
// value does not fit in 64 bits (above 18446744073709551615 or below
// -9223372036854775808).
bool parse_face_key_word(std::string_view token, uint64_t* word);

// The listing's file name inside "reversed", in the chosen language.
inline std::string_view troop_listing_name() {
  return message_text(MessageId::kTroopListingFileName);
}

#endif  // MSREVERSE_CONVERTERS_TROOPS_H_
