#ifndef MSREVERSE_TABLES_OPERAND_KINDS_H_
#define MSREVERSE_TABLES_OPERAND_KINDS_H_

// What the tag of an operand (its bits 56 to 63) says it is, and how the
// sources spell it. One row per tag; every part of the tool that knows
// about operand kinds reads this table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// How an operand of the kind is spelled, before any name is looked up.
enum class OperandSpelling {
  kNumber,    // its full value
  kRegister,  // "reg" and the value proper
  kLocal,     // the quoted local ":local_" and the value proper
  kConstant,  // the kind's constant, "+" and the value proper ("VAR+5")
};

// When an operand is spelled by a quoted name ("str_hello") instead.
enum class NameUse {
  kNever,
  kAlways,    // a reference into a loaded table; a value beyond it is
              // reported and written as its full number
  kTroop,     // never in mode 0; as kAlways in mode 1; as kReadable in mode 3
  kReadable,  // in mode 3, where the names give one; else the constant
};

// How a mode 3 names file gives its entries (see readable_names.h).
enum class NamesRule {
  kNone,
  kVariables,     // one name per line
  kQuickStrings,  // "qstr_ID TEXT" lines after the count line
  kObjects,       // the record lines of a compiled object file
};

// An operand's tag is its bits 56 to 63; the bits below are its value.
inline constexpr int kTagShift = 56;

// The operand tags, by what an operand of each tag is.
inline constexpr int kNumberTag = 0;
inline constexpr int kRegisterTag = 1;
inline constexpr int kVariableTag = 2;
inline constexpr int kStringTag = 3;
inline constexpr int kItemTag = 4;
inline constexpr int kTroopTag = 5;
inline constexpr int kFactionTag = 6;
inline constexpr int kQuestTag = 7;
inline constexpr int kPartyTemplateTag = 8;
inline constexpr int kPartyTag = 9;
inline constexpr int kSceneTag = 10;
inline constexpr int kMissionTemplateTag = 11;
inline constexpr int kMenuTag = 12;
inline constexpr int kScriptTag = 13;
inline constexpr int kParticleSystemTag = 14;
inline constexpr int kScenePropTag = 15;
inline constexpr int kSoundTag = 16;
inline constexpr int kLocalTag = 17;
inline constexpr int kMapIconTag = 18;
inline constexpr int kSkillTag = 19;
inline constexpr int kMeshTag = 20;
inline constexpr int kPresentationTag = 21;
inline constexpr int kQuickStringTag = 22;
inline constexpr int kMusicTag = 23;
inline constexpr int kTableauTag = 24;
inline constexpr int kActionTag = 25;
inline constexpr int kUnrecognizedTag = 26;

struct OperandKind {
  int tag;
  OperandSpelling spelling;
  std::string_view constant;  // "VAR"; empty when the kind has none
  bool in_constants_module;   // the constants module defines `constant`
  NameUse name_use;
  std::string_view name_prefix;  // what a quoted name starts with ("$")
  int report_line;  // for kAlways and kTroop: the out-of-range report's line

  // The names file of mode 3, if any.
  std::string_view names_file;
  NamesRule names_rule;
  int names_order;  // the files are read (and missing ones told) in this
                    // order; -1 when the kind has no names file
  // For kObjects: where the identifier stands on a record line and the
  // prefix that marks it there. Factions put a number in front of the
  // identifier in some versions of the file, so their identifier may also
  // be the token after.
  size_t token_position;
  bool or_next_token;
  std::string_view compiled_prefix;
};

// Tags 0 to 26; a tag above 26 is spelled as a number.
inline constexpr size_t kOperandTagCount = kUnrecognizedTag + 1;

// The row of `tag`, or null for a tag beyond the table.
const OperandKind* operand_kind(int64_t tag);

// Whether the Module System's headers name register `number` (reg0 to
// reg63 and reg65); any other register must be written as its number.
constexpr bool headers_name_register(int64_t number) {
  return (number >= 0 && number < 64) || number == 65;
}

// Every row, in tag order.
std::span<const OperandKind> operand_kinds();

#endif  // MSREVERSE_TABLES_OPERAND_KINDS_H_
