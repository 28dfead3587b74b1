#ifndef MSREVERSE_CONVERTERS_TROOPS_H_
#define MSREVERSE_CONVERTERS_TROOPS_H_

// troops.txt -> the troop listing (modes 0 and 1) or module_troops.py (3).
//
// The listing is a text file for reading only; mode 3 writes a source that
// the compiler turns back into troops.txt.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "converters/contexts.h"

// The parts of a troop after its troop line, as the game reads them.
inline constexpr size_t kInventoryPairs = 64;  // item and modifier each
inline constexpr size_t kAttributeCount = 5;   // strength ... charisma, level
inline constexpr size_t kProficiencyCount = 7;
inline constexpr size_t kSkillWords = 6;
inline constexpr size_t kFaceKeyWords = 8;  // two face codes of four words

// How the compiler packs the number lines into whole integers, which the
// source of mode 3 gives: strength, agility, intelligence and charisma a
// byte each from bit 0 on, the level in the 32 bits from bit 32 on; the
// proficiencies 10 bits each; the skill words 32 bits each; a face code
// four 64-bit words, the first the most significant.
inline constexpr unsigned kAttributeBits = 8;
inline constexpr size_t kByteAttributes = 4;
inline constexpr unsigned kLevelShift = 32;
inline constexpr unsigned kLevelBits = 32;
inline constexpr unsigned kProficiencyBits = 10;
inline constexpr unsigned kSkillWordBits = 32;
inline constexpr unsigned kFaceKeyWordBits = 64;
inline constexpr size_t kFaceCodeWords = kFaceKeyWords / 2;

// The empty slot of an inventory, and the modifier that this compiler
// writes after every item.
inline constexpr int64_t kNoItem = -1;
inline constexpr int64_t kNoModifier = 0;

struct InventorySlot {
  int64_t item = kNoItem;
  int64_t modifier = kNoModifier;
};

// A troop as the file holds it, for both writers: the texts escaped for a
// quoted text, the number fields and lines by their values.
struct TroopRecord {
  std::string id;  // token 0 of the troop line less "trp_"
  std::string name;
  std::string plural_name;
  std::string image;
  // The number fields as "%d" prints them, of any size: the listing writes
  // them as they stand, mode 3 those that refer to records by their ID
  // constants.
  std::string flags;
  std::string scene;
  std::string reserved;
  std::string faction;
  std::string upgrade1;  // the first upgrade target's number
  std::string upgrade2;
  // The inventory's pairs in file order. A line of exactly 64 pairs ends in
  // the empty slots that the compiler pads it with; those (kNoItem with
  // kNoModifier) are left out here, and the writers know that such an
  // inventory held 64 pairs by its holding no more. A longer line holds
  // every item and no padding, and is kept whole.
  std::vector<InventorySlot> inventory;
  std::array<int64_t, kAttributeCount> attributes{};
  std::array<int64_t, kProficiencyCount> proficiencies{};
  std::array<int64_t, kSkillWords> skill_words{};
  std::array<uint64_t, kFaceKeyWords> face_words{};  // first word first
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
// what follows is told once. Throws the file's format error (see
// base/tokens.h) at a field that the game cannot read, at a number of the
// inventory or the number lines beyond 64 bits, and the cut-short error
// where the file ends inside a troop. Mode 3 warns, once per kind, where the
// file holds what its source cannot give back: a non-zero inventory
// modifier, a packed part beyond its bits, an id with upper-case letters.
TroopTable load_troops(const LoadContext& context);

// Modes 0 and 1: tells every upgrade target that names no troop (the
// listing writes its number). Mode 3 writes the numbers as loaded and has
// nothing to resolve.
void resolve_troops(TroopTable& troops, const ResolveContext& context);

// The troop listing in modes 0 and 1, module_troops.py in mode 3.
OutputFile write_troops(const TroopTable& troops, const WriteContext& context);

// The troop that an upgrade field names: the troop at its number (read as
// atoi reads it), or null when no troop is there. The field "0" is no
// upgrade at all, which the caller tells apart.
const TroopRecord* upgrade_target(const std::vector<TroopRecord>& troops,
                                  std::string_view field);

// Modes 0 and 1: the listing, a text for reading that keeps the numbers of
// the file, spells the number lines as the header's expressions and the
// face keys in hexadecimal, and names the upgrade targets.
OutputFile write_troop_listing(const TroopTable& troops);

// Mode 3: module_troops.py, a source that the compiler turns back into
// troops.txt. The number fields that refer to factions, items, scenes and
// troops are their ID constants where these name the record, else numbers.
// The fields read as the authors write them: the name and the plural with a
// blank for each "_" (the compiler turns blanks into "_" again; the id and
// the image keep theirs), the flags by the headers' names ("tf_female|
// tf_hero", a skin without a name as a hex number), the scene as
// "scn_town_5_arena|entry(52)", the attributes as "str_9|agi_8|int_4|cha_4|
// level(12)", the proficiencies by wp_one_handed(N) ... wp_firearm(N), the
// skills by knows_<skill>_<n>; bits that no name covers as one hex number in
// the same expression. A number line that holds a value beyond the names'
// reach (a level above 255, a proficiency above 1023) is packed into one
// whole integer, as are the face codes.
OutputFile write_module_troops(const TroopTable& troops,
                               const WriteContext& context);

// The listing's file name inside "reversed", in the chosen language.
inline std::string_view troop_listing_name() {
  return message_text(MessageId::kTroopListingFileName);
}

#endif  // MSREVERSE_CONVERTERS_TROOPS_H_
