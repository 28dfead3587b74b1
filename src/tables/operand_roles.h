#ifndef MSREVERSE_TABLES_OPERAND_ROLES_H_
#define MSREVERSE_TABLES_OPERAND_ROLES_H_

// What a statement's plain (untagged) operand stands for, by operation and
// position, and its spelling with the headers' names where the authors
// write one: "s5" for a string register, "pos1" for a position register,
// "key_escape", "imod_rusty", "tf_center_justify|tf_with_outline". Tagged
// operands (registers, variables, references) keep their tags' spellings
// and do not come here.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tables/header_names.h"

struct OperandRole {
  OperandRoleKind kind = OperandRoleKind::kNone;
  std::string_view family;  // for OperandRoleKind::kFamily
};

// The role of operand `position` (1 for the first) of the operation `code`
// (without the neg and this_or_next bits). kNone for a position without a
// role, an unknown operation or a position out of range. A binary search.
OperandRole operand_role(int64_t code, int position);

// Appends the spelling of the plain operand `value` at that position and
// returns true, or appends nothing and returns false when it stays a
// number:
//   - a string register 0 to 67 is "sN", a position register 0 to 63 "posN";
//     -1 ("none" in tutorial_message) and every other value stay numbers;
//   - a family's name is written only for a value that has exactly one
//     name in the family. The multiplayer events are the client's names for
//     the operations sent to the server and the server's names for those
//     sent to a player (each direction has its own numbering); of the
//     division classes only grc_everyone (9) is written, as the authors
//     write the division numbers as digits; ai_bhvr_attack_party stands for
//     4 (ai_bhvr_track_party shares it);
//   - 0 is written by name only in an enumeration whose 0 is a member
//     (ai_bhvr_hold, ek_item_0, ca_strength, ...), never in a family of
//     flags or of item modifiers, whose 0 the authors write as 0;
//   - in the families of flags that operands combine (text flags, sound
//     options, music situations and cultures, override flags), a value
//     without a name of its own is written as the names of its bits when
//     they cover every bit ("tf_center_justify|tf_with_outline").
// Shares the names of field_spelling.h's rows; lookups are built once, on
// first use (safe on any thread); appending is the only allocation.
bool append_operand_spelling(std::string& out, int64_t code, int position,
                             int64_t value);

// The headers that define the names that append_operand_spelling may write
// at that position ("header_common" for a string register), in the table's
// order; empty where the position has no role.
std::span<const std::string_view> operand_headers(int64_t code, int position);

#endif  // MSREVERSE_TABLES_OPERAND_ROLES_H_
