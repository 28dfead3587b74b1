// The resolver: spells the operations and operands of loaded statements as
// the Python sources write them. Runs on every operand of every module.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/fatal_error.h"
#include "base/output.h"
#include "base/text.h"
#include "statements/statements.h"
#include "tables/header_names.h"
#include "tables/operand_roles.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kNegateFlag = 0x80000000u;
constexpr uint32_t kThisOrNextFlag = 0x40000000u;
constexpr uint32_t kOperationCodeMask = 0x3FFFFFFFu;
constexpr int64_t kCallScript = 1;
constexpr uint64_t kValueMask = (uint64_t{1} << kTagShift) - 1;

// What mode 3 spells by the headers' names, by operation code, built once
// from the tables so that an operand asks only a few numbers: which
// positions of its operation have a role, and which headers the names of
// such a position come from.
struct RoleIndex {
  struct Code {
    uint32_t positions = 0;  // bit p: position p has a role
    uint32_t first = 0;      // its first row in `headers`
  };
  std::vector<Code> by_code;
  // Per row of a role, by code and then position: the headers of its names.
  std::vector<UsedHeaders> headers;
  // The negated operations that the operations header names, and the header.
  struct Alias {
    int64_t code;
    std::string_view name;
  };
  std::vector<Alias> aliases;
  UsedHeaders alias_headers;
};

// The set of `names`, places of header_files().
UsedHeaders headers_named(std::span<const std::string_view> names) {
  const std::span<const std::string_view> files = header_files();
  UsedHeaders set;
  for (std::string_view name : names) {
    const size_t at = static_cast<size_t>(
        std::find(files.begin(), files.end(), name) - files.begin());
    if (at < files.size() && at < UsedHeaders::kMost)
      set.bits |= uint64_t{1} << at;
  }
  return set;
}

// Built on first use; the static makes that safe on any thread.
const RoleIndex& role_index() {
  static const RoleIndex built = [] {
    RoleIndex index;
    for (const OperandRoleRow& row : operand_role_rows()) {
      // Positions beyond the bits of a code keep their numbers.
      if (row.code < 0 || row.position == 0 || row.position >= 32) continue;
      const size_t code = static_cast<size_t>(row.code);
      if (index.by_code.size() <= code) index.by_code.resize(code + 1);
      RoleIndex::Code& entry = index.by_code[code];
      if (entry.positions == 0) {
        entry.first = static_cast<uint32_t>(index.headers.size());
      }
      entry.positions |= uint32_t{1} << row.position;
      index.headers.push_back(
          headers_named(operand_headers(row.code, row.position)));
    }
    const HeaderName* neg = find_header_name("neg");
    for (const HeaderExtra& extra : header_extras()) {
      if (extra.kind != HeaderExtraKind::kOperationAlias || neg == nullptr) {
        continue;
      }
      const int64_t code = static_cast<int64_t>(extra.value & ~neg->value);
      if (negated_alias(code) == extra.name) {
        index.aliases.push_back({code, extra.name});
        const std::string_view header = header_of(extra.name);
        index.alias_headers.add(headers_named({&header, 1}));
      }
    }
    return index;
  }();
  return built;
}

// The headers of the role of operand `position` of operation `code`, or
// null where that position has none.
const UsedHeaders* role_headers(int64_t code, size_t position) {
  const RoleIndex& index = role_index();
  if (code < 0 || static_cast<uint64_t>(code) >= index.by_code.size() ||
      position >= 32) {
    return nullptr;
  }
  const RoleIndex::Code& entry = index.by_code[static_cast<size_t>(code)];
  const uint32_t bit = uint32_t{1} << position;
  if ((entry.positions & bit) == 0) return nullptr;
  return &index.headers[entry.first +
                        static_cast<uint32_t>(
                            std::popcount(entry.positions & (bit - 1)))];
}

// The alias of the negated operation `code`, or empty.
std::string_view alias_of(int64_t code) {
  for (const RoleIndex::Alias& alias : role_index().aliases) {
    if (alias.code == code) return alias.name;
  }
  return {};
}

// Appends `prefix` and the decimal text of `value` to `out`.
void append_number(std::string& out, std::string_view prefix, int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(prefix);
  out.append(buffer, result.ptr);
}

// The value proper of an operand: its low 56 bits as a signed number.
int64_t value_proper(int64_t operand) {
  return static_cast<int64_t>(static_cast<uint64_t>(operand) << 8) >> 8;
}

// Spells the operation `v`; returns it.
int64_t resolve_operation(int64_t v, const ResolveContext& context,
                          std::string& out) {
  // Mode 3 compiles what it writes: a name and its flags give a number of
  // 32 bits, so a code beyond them keeps its own number.
  if (context.mode == RunMode::kReadable && (v < 0 || v > UINT32_MAX)) {
    append_number(out, {}, v);
    return v;
  }
  const uint32_t w = static_cast<uint32_t>(v);
  std::string_view name =
      operation_name(static_cast<int32_t>(w & kOperationCodeMask));
  if (name.empty()) {
    report_undefined_operation(*context.reporter, v);
    append_number(out, {}, v);
    return v;
  }
  if (context.mode == RunMode::kReadable && (w & kNegateFlag)) {
    // The operations header names three negated comparisons.
    const std::string_view alias = alias_of(w & kOperationCodeMask);
    if (!alias.empty()) {
      if (w & kThisOrNextFlag) out.append("this_or_next|");
      out.append(alias);
      if (context.headers != nullptr) {
        context.headers->add(role_index().alias_headers);
      }
      return v;
    }
  }
  if (w & kNegateFlag) out.append("neg|");
  if (w & kThisOrNextFlag) out.append("this_or_next|");
  out.append(name);
  return v;
}

// The key of the operand that the context's kind now meets in `pass`.
uint64_t pass_key(const ResolveContext& context, int pass) {
  return (static_cast<uint64_t>(pass) << 40) | context.counts->sequence;
}

// What the build counts of operand `v` (global reads, quick string uses),
// and of the statement when the operand is its first and `operation`
// assigns to it.
void count_operand(int64_t v, size_t position, int64_t operation,
                   const ResolveContext& context) {
  BuildCounts& counts = *context.counts;
  if (v < 0) return;
  const int64_t tag = v >> kTagShift;
  const uint64_t n = static_cast<uint64_t>(v) & kValueMask;
  if (tag == kVariableTag && n < counts.reads.size() &&
      context.read_pass >= 0) {
    ++counts.reads[n];
  }
  if (tag == kVariableTag && n < counts.reads.size() && position == 1 &&
      context.assignment_pass >= 0 && operation_assigns_global(operation)) {
    ++counts.assignments[n];
    uint64_t& first = counts.first_assignment[n];
    first = std::min(first, pass_key(context, context.assignment_pass));
  }
  if (tag == kQuickStringTag && n < counts.first_use.size() &&
      context.read_pass >= 0) {
    uint64_t& first = counts.first_use[n];
    first = std::min(first, pass_key(context, context.read_pass));
  }
  // Operands are taken left to right.
  ++counts.sequence;
}

// Whether operands of the kind are spelled by name in the context's mode.
// A reference into a loaded table is looked up at the low 32 bits of the
// operand, and one that no record answers is reported; a readable name is
// looked up at the whole value proper, so that a value beyond 32 bits is
// never taken for a smaller one, and falls back to the constant silently.
struct NameChoice {
  bool by_name = false;
  bool reference = false;
};

NameChoice name_choice(const OperandKind& kind, RunMode mode) {
  switch (kind.name_use) {
    case NameUse::kNever:
      return {};
    case NameUse::kAlways:
      return {true, true};
    case NameUse::kTroop:
      if (mode == RunMode::kAnnotated) return {true, true};
      return {mode == RunMode::kReadable, false};
    case NameUse::kReadable:
      return {mode == RunMode::kReadable, false};
  }
  return {};
}

// The name at `index` of the kind's list, or null, also when the name
// reaches another record.
const std::string_view* name_at(const OperandKind& kind, uint64_t index,
                                const ResolveContext& context) {
  const size_t tag = static_cast<size_t>(kind.tag);
  const std::vector<std::string_view>& names = context.names->by_tag[tag];
  if (index >= names.size()) return nullptr;
  const std::vector<bool>& unreachable = context.names->unreachable[tag];
  if (!unreachable.empty() && unreachable[index]) return nullptr;
  return &names[index];
}

// The quoted spelling of `name`, an entry of the kind's list. Mode 3 writes
// a quick string's text with a blank for each "_": the build turns blanks
// into "_" before it looks the text up, so the same entry comes back.
void append_name_literal(std::string& out, const OperandKind& kind,
                         std::string_view name, RunMode mode) {
  // A global that a read of an unknown name created is listed as "$x":
  // that very text makes the build create it again.
  const bool spelled_whole = kind.tag == kVariableTag && name.starts_with('$');
  const std::string_view prefix =
      spelled_whole ? std::string_view() : kind.name_prefix;
  if (mode == RunMode::kReadable && kind.tag == kQuickStringTag &&
      name.find('_') != std::string_view::npos) {
    std::string blanks(name);
    std::replace(blanks.begin(), blanks.end(), '_', ' ');
    append_quoted(out, prefix, blanks);
    return;
  }
  append_quoted(out, prefix, name);
}

// Appends the spelling of `name`, entry `index` of the kind's list.
void append_name(std::string& out, const OperandKind& kind, uint64_t index,
                 std::string_view name, const ResolveContext& context) {
  const std::vector<std::string>& literals =
      context.names->literals[static_cast<size_t>(kind.tag)];
  if (index < literals.size()) {
    out.append(literals[index]);
  } else {
    append_name_literal(out, kind, name, context.mode);
  }
}

// The text of quick string `index` where an earlier entry holds the same
// text, else null. Such an entry cannot come back, since the build makes one
// entry per text; its text points the operand at the first entry, whose
// text it is too, while a number would point past the rebuilt list.
const std::string_view* repeated_quick_string(uint64_t index,
                                              const ResolveContext& context) {
  const std::vector<std::string_view>& names =
      context.names->by_tag[kQuickStringTag];
  const std::vector<bool>& unreachable =
      context.names->unreachable[kQuickStringTag];
  if (index >= names.size() || index >= unreachable.size() ||
      !unreachable[index]) {
    return nullptr;
  }
  return &names[index];
}

// Appends the name that spells operand `v` of `kind`, which `choice` writes
// by name, and returns true: the name of its entry where one reaches the
// record, or a quick string's repeated text. A reference beyond its list
// is reported and written as its number (true as well). Returns false,
// appending nothing, where the operand is spelled as its kind spells
// numbers instead.
bool append_by_name(const OperandKind& kind, const NameChoice& choice,
                    int64_t v, const ResolveContext& context,
                    std::string& out) {
  const int64_t n = value_proper(v);
  const uint64_t index = choice.reference ? static_cast<uint32_t>(v)
                         : n < 0          ? UINT64_MAX
                                          : static_cast<uint64_t>(n);
  if (const std::string_view* name = name_at(kind, index, context)) {
    append_name(out, kind, index, *name, context);
    return true;
  }
  const std::string_view* repeated =
      kind.tag == kQuickStringTag ? repeated_quick_string(index, context)
                                  : nullptr;
  if (repeated != nullptr) {
    append_name(out, kind, index, *repeated, context);
    if (context.counts != nullptr) ++context.counts->repeated_quick_strings;
    return true;
  }
  if (choice.reference) {
    // The full number compiles back to the same value.
    report_out_of_range(*context.reporter, kind.name_prefix, kind.report_line,
                        n);
    append_number(out, {}, v);
    return true;
  }
  return false;
}

// Appends operand `v` of `kind` as the kind spells its numbers: the whole
// number, a register, a local or the kind's constant plus the value.
void append_by_spelling(const OperandKind& kind, int64_t v,
                        const ResolveContext& context, std::string& out) {
  const int64_t n = value_proper(v);
  switch (kind.spelling) {
    case OperandSpelling::kNumber:
      append_number(out, {}, v);
      return;
    case OperandSpelling::kRegister:
      if (headers_name_register(n)) {
        append_number(out, "reg", n);
      } else if (context.extra_registers != nullptr && n >= 0) {
        context.extra_registers->insert(n);
        append_number(out, "reg", n);
      } else {
        append_number(out, {}, v);
      }
      return;
    case OperandSpelling::kLocal:
      append_number(out, "\":local_", n);
      out.push_back('"');
      return;
    case OperandSpelling::kConstant:
      out.append(kind.constant);
      append_number(out, "+", n);
      return;
  }
}

// Spells the operand `v`, at `position` of the operation `code` (its code
// proper, or -1 for none); returns it.
int64_t resolve_operand(int64_t v, int64_t code, size_t position,
                        const ResolveContext& context, std::string& out) {
  // Mode 3 writes a plain operand by the name that its role gives it.
  if (context.mode == RunMode::kReadable && v >= 0 &&
      (v >> kTagShift) == kNumberTag) {
    const UsedHeaders* headers = role_headers(code, position);
    if (headers != nullptr &&
        append_operand_spelling(out, code, static_cast<int>(position), v)) {
      if (context.headers != nullptr) context.headers->add(*headers);
      return v;
    }
  }
  const OperandKind* kind = v < 0 ? nullptr : operand_kind(v >> kTagShift);
  if (kind == nullptr) {
    append_number(out, {}, v);
    return v;
  }
  const NameChoice choice = name_choice(*kind, context.mode);
  if (!choice.by_name || !append_by_name(*kind, choice, v, context, out)) {
    append_by_spelling(*kind, v, context, out);
  }
  return v;
}

// Mode 3: spells the first operand `v` of a call_script by the name of its
// script where the number is a plain one (another compiler writes the
// script so) and names a script; the build takes only a script reference
// there. Returns whether it did.
bool spell_untagged_script(int64_t v, const ResolveContext& context,
                           std::string& out) {
  if (v < 0 || (v >> kTagShift) != kNumberTag) return false;
  const OperandKind& kind = *operand_kind(kScriptTag);
  const std::string_view* name =
      name_at(kind, static_cast<uint64_t>(v), context);
  if (name == nullptr) return false;
  append_name(out, kind, static_cast<uint64_t>(v), *name, context);
  if (context.counts != nullptr) ++context.counts->untagged_script_calls;
  return true;
}

// How the build numbers the locals of the block being resolved (mode 3):
// it lists a local when an operation of lhs_operations assigns it as its
// first operand, before it reads the statement's operands, and compiles
// ":name" to its place in that list, or to -1 when it is not listed yet.
// ":local_N" thus compiles to N only while every local is assigned before
// it is read, local k as the k-th.
enum class LocalsCase { kKept, kUnassigned, kOutOfOrder };

// What a block tells of a local by the statement that assigns it: a
// script's parameter (store_script_param and its two shorthands) or the
// variable of a loop. A local that two statements tell of differently has
// none (kAmbiguous).
struct LocalRole {
  enum Kind : uint8_t {
    kNone,
    kParameter,      // ":param_K"
    kIndex,          // try_for_range, try_for_range_backwards: ":index"
    kParty,          // try_for_parties: ":party_no"
    kAgent,          // try_for_agents: ":agent_no"
    kPropInstance,   // try_for_prop_instances: ":prop_instance_no"
    kPlayer,         // try_for_players: ":player_no"
    kAmbiguous,
  };
  Kind kind = kNone;
  uint8_t parameter = 0;  // K of kParameter, 1 to kMostParameters

  bool operator==(const LocalRole&) const = default;
};

// Parameters beyond this number keep the local's own name: no script takes
// so many.
constexpr int64_t kMostParameters = 255;

struct BlockLocals {
  uint64_t listed = 0;  // locals 0 .. listed - 1 are in the build's list
  LocalsCase found = LocalsCase::kKept;
  // Where the spelled block names a local, and the local's whole operand.
  struct Spelling {
    uint32_t begin = 0;
    uint32_t end = 0;
    int64_t operand = 0;
  };
  std::vector<Spelling> spellings;
  // Whether each local (by its number) is read, not only assigned: the
  // build warns of a local that is never read unless its name says so.
  std::vector<bool> read;
  // What the statements that assign each local (by its number) tell of it.
  std::vector<LocalRole> roles;
  bool any_role = false;
  // Per local with a role, its place among the locals of the same name.
  std::vector<uint32_t> ordinals;
};

// Locals beyond this number are named as they are, whether read or not:
// no block holds so many, and a hostile one is not worth a table.
constexpr uint64_t kMostNamedLocals = uint64_t{1} << 16;

// The number of a local operand `v` (tag 17), or nothing for any other.
std::optional<uint64_t> local_number(int64_t v) {
  if (v < 0 || (v >> kTagShift) != kLocalTag) return std::nullopt;
  return static_cast<uint64_t>(v) & kValueMask;
}

// Takes the assignment of local `n` that a statement makes by its first
// operand before its operands are read.
void take_local_assignment(uint64_t n, BlockLocals& locals) {
  if (n == locals.listed) {
    ++locals.listed;
  } else if (n > locals.listed && locals.found == LocalsCase::kKept) {
    locals.found = LocalsCase::kOutOfOrder;
  }
}

// Takes the local operand `v`, local `n`, spelled at bytes `begin` to
// `end` of the spelled block; `assigned` when the statement assigns it
// there rather than reads it.
void take_local_operand(int64_t v, uint64_t n, size_t begin, size_t end,
                        bool assigned, BlockLocals& locals) {
  locals.spellings.push_back({static_cast<uint32_t>(begin),
                              static_cast<uint32_t>(end), v});
  if (n >= locals.listed && locals.found == LocalsCase::kKept) {
    locals.found = LocalsCase::kUnassigned;
  }
  if (!assigned && n < kMostNamedLocals) {
    if (locals.read.size() <= n) locals.read.resize(n + 1);
    locals.read[n] = true;
  }
}

// The role that operation `code`, which assigns a local by its first
// operand, gives it; `second` is its second operand (0 where it has none).
LocalRole role_of_assignment(int64_t code, int64_t second) {
  switch (code) {
    case 21:  // store_script_param_1
      return {LocalRole::kParameter, 1};
    case 22:  // store_script_param_2
      return {LocalRole::kParameter, 2};
    case 23:  // store_script_param: the parameter is a plain number
      if (second >= 1 && second <= kMostParameters) {
        return {LocalRole::kParameter, static_cast<uint8_t>(second)};
      }
      return {};
    case 6:  // try_for_range
    case 7:  // try_for_range_backwards
      return {LocalRole::kIndex, 0};
    case 11:
      return {LocalRole::kParty, 0};
    case 12:
      return {LocalRole::kAgent, 0};
    case 16:
      return {LocalRole::kPropInstance, 0};
    case 17:
      return {LocalRole::kPlayer, 0};
  }
  return {};
}

// Takes what an assignment of local `n` tells of it.
void take_local_role(uint64_t n, LocalRole role, BlockLocals& locals) {
  // An assignment that tells nothing does not contradict one that tells.
  if (n >= kMostNamedLocals || role.kind == LocalRole::kNone) return;
  if (locals.roles.size() <= n) locals.roles.resize(n + 1);
  LocalRole& told = locals.roles[n];
  if (told.kind == LocalRole::kNone && role.kind != LocalRole::kNone) {
    told = role;
    locals.any_role = true;
  } else if (told.kind != LocalRole::kNone && !(told == role)) {
    told = {LocalRole::kAmbiguous, 0};
  }
}

// The role of local `n`, kNone where the block tells nothing unambiguous.
LocalRole role_of_local(uint64_t n, const BlockLocals& locals) {
  if (n >= locals.roles.size()) return {};
  const LocalRole role = locals.roles[n];
  return role.kind == LocalRole::kAmbiguous ? LocalRole{} : role;
}

// Numbers the locals of each name in the order of their numbers, which is
// the order in which the build lists them: the first ":agent_no", the next
// ":agent_no_2", so that no two locals share a name.
void number_local_names(BlockLocals& locals) {
  locals.ordinals.assign(locals.roles.size(), 0);
  // Per kind, and per parameter of kParameter, the names given so far.
  uint32_t given[LocalRole::kAmbiguous] = {};
  uint32_t parameters[kMostParameters + 1] = {};
  for (size_t n = 0; n < locals.roles.size(); ++n) {
    const LocalRole role = role_of_local(n, locals);
    if (role.kind == LocalRole::kNone) continue;
    uint32_t& count = role.kind == LocalRole::kParameter
                          ? parameters[role.parameter]
                          : given[role.kind];
    locals.ordinals[n] = ++count;
  }
}

// Appends the name of local `n` as the source writes it, quotes included:
// by its role where the block tells one, else ":local_N", either starting
// with "unused_" where no statement reads it.
void append_local_name(uint64_t n, const BlockLocals& locals,
                       std::string& out) {
  const bool unread = n < kMostNamedLocals &&
                      (n >= locals.read.size() || !locals.read[n]);
  out.append(unread ? "\":unused_" : "\":");
  const LocalRole role = role_of_local(n, locals);
  switch (role.kind) {
    case LocalRole::kNone:
    case LocalRole::kAmbiguous:
      // ":unused_N" as before: the number alone says which local it is.
      if (!unread) out.append("local_");
      append_number(out, {}, static_cast<int64_t>(n));
      out.push_back('"');
      return;
    case LocalRole::kParameter:
      append_number(out, "param_", role.parameter);
      break;
    case LocalRole::kIndex:
      out.append("index");
      break;
    case LocalRole::kParty:
      out.append("party_no");
      break;
    case LocalRole::kAgent:
      out.append("agent_no");
      break;
    case LocalRole::kPropInstance:
      out.append("prop_instance_no");
      break;
    case LocalRole::kPlayer:
      out.append("player_no");
      break;
  }
  if (locals.ordinals[n] > 1) append_number(out, "_", locals.ordinals[n]);
  out.push_back('"');
}

// Writes into `respelled` the text of `spelled` with the spellings of the
// locals that `locals` found replaced by what `respell(local, out)` appends
// for them.
template <typename Respell>
void respell_locals(const StatementBlock& spelled, const BlockLocals& locals,
                    Respell respell, StatementBlock& respelled) {
  respelled.count = spelled.count;
  respelled.text.clear();
  respelled.statement_ends.clear();
  size_t at = 0;
  auto local = locals.spellings.begin();
  for (const uint32_t end : spelled.statement_ends) {
    for (; local != locals.spellings.end() && local->end <= end; ++local) {
      respelled.text.append(spelled.text, at, local->begin - at);
      respell(*local, respelled.text);
      at = local->end;
    }
    respelled.text.append(spelled.text, at, end - at);
    at = end;
    // A number may be longer than the name that it replaces.
    if (respelled.text.size() > kMaxBlockText) {
      throw fatal_error(FatalKind::kBlockTooLarge, {});
    }
    respelled.end_statement();
  }
}

// Writes `spelled` into `respelled` with every local spelled as its whole
// operand, which compiles to itself.
void respell_locals_as_numbers(const StatementBlock& spelled,
                               const BlockLocals& locals,
                               StatementBlock& respelled) {
  respell_locals(
      spelled, locals,
      [](const BlockLocals::Spelling& local, std::string& out) {
        append_number(out, {}, local.operand);
      },
      respelled);
}

// Whether a local of the block is assigned but never read.
bool has_unread_local(const BlockLocals& locals) {
  for (const BlockLocals::Spelling& local : locals.spellings) {
    const uint64_t n = static_cast<uint64_t>(local.operand) & kValueMask;
    if (n < kMostNamedLocals && (n >= locals.read.size() || !locals.read[n])) {
      return true;
    }
  }
  return false;
}

// Writes `spelled` into `respelled` with every local named by
// append_local_name. The names compile to the same numbers: the build
// numbers locals by their first assignment, and each local keeps one name
// of its own.
void respell_locals_by_name(const StatementBlock& spelled, BlockLocals& locals,
                            StatementBlock& respelled) {
  number_local_names(locals);
  respell_locals(
      spelled, locals,
      [&](const BlockLocals::Spelling& local, std::string& out) {
        append_local_name(static_cast<uint64_t>(local.operand) & kValueMask,
                          locals, out);
      },
      respelled);
}

// Adds the block to the tally of its case.
void tally_block(const StatementBlock& block, uint64_t when,
                 BuildCounts::BlockTally& tally) {
  ++tally.blocks;
  if (when < tally.first) {
    tally.first = when;
    tally.first_block = &block;
  }
}

// `name` with ASCII letters lower-cased.
std::string folded(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

FatalError block_too_large() {
  return fatal_error(FatalKind::kBlockTooLarge, {});
}

}  // namespace

void mark_unreachable_names(OperandNames* names) {
  for (size_t tag = 0; tag < kOperandTagCount; ++tag) {
    const std::vector<std::string_view>& list = names->by_tag[tag];
    const bool exact = tag == kVariableTag || tag == kQuickStringTag;
    std::unordered_set<std::string> seen;
    std::vector<bool>& unreachable = names->unreachable[tag];
    unreachable.assign(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
      // The "$x" globals are never looked up: each of their reads creates
      // one.
      if (tag == kVariableTag && list[i].starts_with('$')) continue;
      unreachable[i] =
          !seen.insert(exact ? std::string(list[i]) : folded(list[i])).second;
    }
  }
}

void merge_counts(BuildCounts& counts, const BuildCounts& part) {
  for (size_t i = 0; i < counts.reads.size(); ++i) {
    counts.reads[i] += part.reads[i];
    counts.assignments[i] += part.assignments[i];
    counts.first_assignment[i] =
        std::min(counts.first_assignment[i], part.first_assignment[i]);
  }
  for (size_t i = 0; i < counts.first_use.size(); ++i) {
    counts.first_use[i] = std::min(counts.first_use[i], part.first_use[i]);
  }
  for (auto tally : {&BuildCounts::locals_unassigned,
                     &BuildCounts::locals_out_of_order}) {
    BuildCounts::BlockTally& into = counts.*tally;
    const BuildCounts::BlockTally& from = part.*tally;
    into.blocks += from.blocks;
    if (from.first < into.first) {
      into.first = from.first;
      into.first_block = from.first_block;
    }
  }
  counts.repeated_quick_strings += part.repeated_quick_strings;
  counts.untagged_script_calls += part.untagged_script_calls;
}

void spell_names_of_tag(OperandNames* names, size_t tag, RunMode mode) {
  const OperandKind* kind = operand_kind(static_cast<int64_t>(tag));
  if (kind == nullptr) return;
  std::vector<std::string>& literals = names->literals[tag];
  literals.clear();
  literals.reserve(names->by_tag[tag].size());
  for (std::string_view name : names->by_tag[tag]) {
    std::string literal;
    append_name_literal(literal, *kind, name, mode);
    literals.push_back(std::move(literal));
  }
}

void spell_names(OperandNames* names, RunMode mode) {
  for (const OperandKind& kind : operand_kinds()) {
    spell_names_of_tag(names, static_cast<size_t>(kind.tag), mode);
  }
}

namespace {

// The tokens of a statement as loaded, one after the other, with their
// values.
struct TokenWalk {
  std::string_view rest;

  bool next(std::string_view* token, int64_t* value) {
    if (rest.empty()) return false;
    const size_t blank = rest.find(' ');
    *token = rest.substr(0, blank);
    *value = parse_int64(*token);
    rest.remove_prefix(blank == std::string_view::npos ? rest.size()
                                                       : blank + 1);
    return true;
  }
};

// resolve_statement, taking the block's locals into `locals` where given.
void spell_statement(const Statement& statement, const ResolveContext& context,
                     BlockLocals* locals, StatementBlock* resolved) {
  std::string& out = resolved->text;
  const bool readable = context.mode == RunMode::kReadable;
  int64_t operation = 0;
  int64_t code = -1;  // the operation's code proper
  // The local that the statement assigns, and its second operand.
  std::optional<uint64_t> assigned_local;
  int64_t second = 0;
  TokenWalk walk{statement.text};
  std::string_view token;
  int64_t value = 0;
  for (size_t i = 0; walk.next(&token, &value); ++i) {
    if (i == 0) {
      operation = resolve_operation(value, context, out);
      code = operation >= 0 && operation <= UINT32_MAX
                 ? operation & kOperationCodeMask
                 : -1;
      continue;
    }
    out.push_back(',');
    if (i == 1 && readable &&
        (static_cast<uint32_t>(operation) & kOperationCodeMask) ==
            kCallScript &&
        spell_untagged_script(value, context, out)) {
      // The script is named; the plain number counts nothing.
      if (context.counts != nullptr) ++context.counts->sequence;
    } else {
      const size_t begin = out.size();
      const int64_t v = resolve_operand(value, code, i, context, out);
      if (context.counts != nullptr) count_operand(v, i, operation, context);
      if (locals != nullptr) {
        if (const std::optional<uint64_t> n = local_number(v)) {
          const bool assigned = i == 1 && operation_assigns_local(operation);
          // The build lists the assigned local before it reads the
          // statement's operands.
          if (assigned) {
            take_local_assignment(*n, *locals);
            assigned_local = n;
          }
          take_local_operand(v, *n, begin, out.size(), assigned, *locals);
        }
      }
    }
    if (i == 2) second = value;
    // The spellings may be much longer than the numbers they replace.
    if (out.size() > kMaxBlockText) throw block_too_large();
  }
  if (assigned_local) {
    take_local_role(*assigned_local, role_of_assignment(code, second),
                    *locals);
  }
  resolved->end_statement();
}

// Spells the statements of `block` up to its count into `resolved`, which
// is empty.
void spell_block(const StatementBlock& block, const ResolveContext& context,
                 BlockLocals* locals, StatementBlock* resolved) {
  resolved->count = block.count;
  const size_t walk = std::min(static_cast<size_t>(block.count),
                               block.statement_count());
  for (size_t i = 0; i < walk; ++i) {
    spell_statement(block.statement(i), context, locals, resolved);
  }
}

// What resolve_block spells into before the block takes an exact copy:
// one per thread, so that the blocks of a kind reuse its memory instead of
// each growing a text of its own and trimming it again.
struct Scratch {
  StatementBlock spelled;
  StatementBlock respelled;
  BlockLocals locals;
};

Scratch& scratch() {
  thread_local Scratch kept;
  return kept;
}

}  // namespace

void resolve_statement(const Statement& statement,
                       const ResolveContext& context,
                       StatementBlock* resolved) {
  spell_statement(statement, context, nullptr, resolved);
}

void resolve_block(StatementBlock& block, const ResolveContext& context) {
  if (block.count <= 0) return;
  Scratch& kept = scratch();
  StatementBlock& spelled = kept.spelled;
  spelled.text.clear();
  spelled.statement_ends.clear();
  // The locals matter to mode 3 alone, whose sources the build compiles.
  BlockLocals* locals = nullptr;
  if (context.mode == RunMode::kReadable) {
    locals = &kept.locals;
    locals->listed = 0;
    locals->found = LocalsCase::kKept;
    locals->spellings.clear();
    locals->read.clear();
    locals->roles.clear();
    locals->any_role = false;
  }
  const uint64_t when =
      context.counts == nullptr  ? 0
      : context.read_pass >= 0 ? pass_key(context, context.read_pass)
                               : context.counts->sequence;
  spell_block(block, context, locals, &spelled);
  const StatementBlock* resolved = &spelled;
  if (locals && locals->found == LocalsCase::kKept &&
      (locals->any_role || has_unread_local(*locals))) {
    respell_locals_by_name(spelled, *locals, kept.respelled);
    resolved = &kept.respelled;
  }
  if (locals && locals->found != LocalsCase::kKept) {
    respell_locals_as_numbers(spelled, *locals, kept.respelled);
    resolved = &kept.respelled;
    if (context.counts != nullptr) {
      tally_block(block, when,
                  locals->found == LocalsCase::kUnassigned
                      ? context.counts->locals_unassigned
                      : context.counts->locals_out_of_order);
    }
  }
  // The store keeps every block to the end of the run: an exact copy, the
  // statements beyond the count with their tokens.
  size_t size = resolved->text.size();
  const size_t counted = resolved->statement_count();
  for (size_t i = counted; i < block.statement_count(); ++i) {
    size += block.statement(i).text.size();
  }
  if (size > kMaxBlockText) throw block_too_large();
  StatementBlock result;
  result.count = block.count;
  result.text.reserve(size);
  result.text.append(resolved->text);
  result.statement_ends.reserve(block.statement_count());
  result.statement_ends.assign(resolved->statement_ends.begin(),
                               resolved->statement_ends.end());
  for (size_t i = counted; i < block.statement_count(); ++i) {
    result.text.append(block.statement(i).text);
    result.end_statement();
  }
  block = std::move(result);
}
