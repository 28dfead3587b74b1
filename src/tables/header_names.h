#ifndef MSREVERSE_TABLES_HEADER_NAMES_H_
#define MSREVERSE_TABLES_HEADER_NAMES_H_

// The numeric names that the Module System's header_*.py files define, which
// every modder has: the names that sources importing those headers may use
// for flags, enumerations, registers and operation words ("itp_primary",
// "tf_hero", "s5", "pos1", "lt"). Every name comes with its header, its
// family and its kind, checked against real compiled files. A source may
// only be given names of this table, and only with the header that defines
// each of them imported.
//
// The table is generated from data/header_names/ by
// scripts/generate-header-names.py into header_names_table.inc; everything
// here is constant data, ready before main and safe on any thread.

#include <cstdint>
#include <span>
#include <string_view>

// What a name stands for, as its header uses it.
enum class HeaderNameKind : uint8_t {
  kFlag,      // one bit of a field
  kEnum,      // one value of a field, or of a window of bits under a mask
  kMask,      // the bits of a window ("itp_attachment_mask")
  kShift,     // where a window starts ("level_bits")
  kCompound,  // several flags or enumeration values at once ("itc_longsword")
  kRegister,  // a register ("s5", "pos1", "reg0")
  kConst,     // any other constant ("max_inventory_items")
};

// How the header gives the value, and what `HeaderName::value` holds of it.
enum class HeaderValueKind : uint8_t {
  kWhole,     // an integer from 0 to 2^64 - 1: `value` is it
  kNegative,  // an integer below 0 ("no_faction", -1): `value` holds it in
              // two's complement
  kFloat,     // a float of a whole value (the trigger intervals, "-5.0"):
              // `value` holds that value in two's complement
  kWide,      // an integer of 2^64 or more ("bignum", "knows_tracking_1"):
              // only `text` holds it, `value` is 0
  kTuple,     // bound to a one-element tuple "(v,)" ("spf_is_horseman"): a
              // lone statement operand compiles to v, held in `value`, but an
              // expression with it fails, so it is never OR-ed with anything
};

struct HeaderName {
  std::string_view header;  // "header_items"
  std::string_view name;    // "itp_primary"
  // The group that a field's names share: mostly their prefix ("itp_",
  // "itp_type_"), with a suffix where one prefix serves several headers or
  // fields ("tf_troop", "tf_text", "sf_scene", "sf_skill", "sf_sound",
  // "mtf_mission", "mtf_music"), or a word ("dialog_party", "personality").
  std::string_view family;
  HeaderNameKind kind;
  HeaderValueKind value_kind;
  uint64_t value;
  std::string_view text;   // the value as the data spells it ("-5.0")
  std::string_view field;  // a note on the bits it takes, or empty
};

// Every name: the headers one after another in the data's order, each
// header's names in definition order, then (for header_common) the names
// bound to one-element tuples.
std::span<const HeaderName> all_header_names();

// The row of `name`, or null when no header defines it. Exact bytes; a
// binary search, no allocation.
const HeaderName* find_header_name(std::string_view name);

// The header that defines `name` ("header_items" for "itp_primary"), which a
// source that writes the name must import; empty when no header defines it.
std::string_view header_of(std::string_view name);

// The names that `header` defines, in definition order (the tuples last);
// empty for a header that the table does not know.
std::span<const HeaderName> header_names(std::string_view header);

// The headers of the table ("header_common", "header_items", ...), in the
// data's order.
std::span<const std::string_view> header_files();

// The names of `family`, in definition order; empty for an unknown family.
std::span<const HeaderName* const> family_names(std::string_view family);

// The facts of header_constants_extra.tsv: names that the table's rows alone
// do not tell.
enum class HeaderExtraKind : uint8_t {
  kOperationAlias,  // "lt" = neg|ge; `other` is the operation ("ge")
  kOperationFlag,   // "neg", "this_or_next": bits of the operation word
  kSharedCode,      // two operation names of one code; `other` is the other
  kDuplicate,       // defined in two headers; `other` is the header whose
                    // value the table keeps, `header` the other one
  kRebound,         // assigned twice in its header; the table has the last
  kTuple,           // bound to a one-element tuple (HeaderValueKind::kTuple)
};

struct HeaderExtra {
  HeaderExtraKind kind;
  std::string_view header;
  std::string_view name;
  uint64_t value;
  std::string_view other;
};

// The rows of header_constants_extra.tsv, in the data's order.
std::span<const HeaderExtra> header_extras();

// The alias that the operations header gives the operation `code` negated
// ("lt" for ge, "neq" for eq, "le" for gt), or empty when it has none.
// `code` is the operation code without the neg and this_or_next bits.
std::string_view negated_alias(int64_t code);

// The other operation name of the code that `operation` has
// ("try_end" for "end_try"), or empty when no other name shares it.
std::string_view shared_code_name(std::string_view operation);

// The role of the parameter at one operand position of an operation, as the
// operations header's signature comments and the authors' uses decide it.
enum class OperandRoleKind : uint8_t {
  kNone,              // a plain value: no name stands for it
  kStringRegister,    // "sN"
  kPositionRegister,  // "posN"
  kFamily,            // a name of `family`
};

struct OperandRoleRow {
  int32_t code;          // the operation code, without neg or this_or_next
  uint8_t position;      // 1 for the first operand
  std::string_view operation;  // one name of the code
  OperandRoleKind kind;  // never kNone here
  std::string_view family;     // for kFamily
};

// The operand positions that have a role, sorted by code, then position.
// Names that share a code share its rows.
std::span<const OperandRoleRow> operand_role_rows();

#endif  // MSREVERSE_TABLES_HEADER_NAMES_H_
