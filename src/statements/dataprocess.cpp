// The resolver: spells the operations and operands of loaded statements as
// the Python sources write them. Runs on every operand of every module.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/output.h"
#include "base/text.h"
#include "statements/statements.h"
#include "tables/readable_names.h"
#include "tables/tables.h"

namespace {

constexpr uint32_t kNegateFlag = 0x80000000u;
constexpr uint32_t kThisOrNextFlag = 0x40000000u;
constexpr uint32_t kOperationCodeMask = 0x3FFFFFFFu;

// The line numbers that the out-of-range report gives for each lookup.
constexpr int kTroopReportLine = 586;
constexpr int kStringReportLine = 610;
constexpr int kMissionTemplateReportLine = 614;
constexpr int kMenuReportLine = 618;
constexpr int kScriptReportLine = 622;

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

FatalError block_too_large() {
  FatalError error;
  error.message = "error: a statement block is too large to be written.\n";
  return error;
}

void report_out_of_range(int line, int64_t value) {
  print("Vector越界，字符串或TroopID等某种ID无法找到\n");
  std::string report("invalid vector<T> subscript\n Line:");
  append_decimal(report, line);
  report.append("\n File:dataprocess\n下标值:");
  append_decimal(report, value);
  report.push_back('\n');
  print_error(report);
  wait_for_key();
}

// Spells a reference to a record of another table as a quoted identifier.
// An index beyond the table is reported and the operand keeps its full
// number, which compiles back to the same value.
void append_reference(std::string& out, int64_t operand,
                      std::string_view prefix,
                      std::optional<std::string_view> (*lookup)(uint32_t),
                      int report_line) {
  std::optional<std::string_view> id =
      lookup(static_cast<uint32_t>(operand));
  if (!id) {
    report_out_of_range(report_line, value_proper(operand));
    append_number(out, {}, operand);
    return;
  }
  append_quoted(out, prefix, *id);
}

void resolve_operation(std::string_view token, std::string& out) {
  const int64_t v = parse_int64(token);
  const uint32_t w = static_cast<uint32_t>(v);
  std::string_view name =
      operation_name(static_cast<int32_t>(w & kOperationCodeMask));
  if (name.empty()) {
    std::string report("ERROR: 未定义的OPCODE!    opcode:");
    append_decimal(report, v);
    print(report);
    append_number(out, {}, v);
    return;
  }
  if (w & kNegateFlag) out.append("neg|");
  if (w & kThisOrNextFlag) out.append("this_or_next|");
  out.append(name);
}

// In the readable mode, a value that the mod folder's names files name is
// spelled by its name; returns false when the mode or the names give none.
bool append_readable(std::string& out, int tag, int64_t value) {
  if (run_state().run_mode != kReadableMode) return false;
  return append_readable_name(out, tag, value);
}

void resolve_operand(std::string_view token, std::string& out) {
  const int64_t v = parse_int64(token);
  if (v < 0) {
    append_number(out, {}, v);
    return;
  }
  const int tag = static_cast<int>(v >> 56);
  const int64_t n = value_proper(v);
  if (append_readable(out, tag, n)) return;
  switch (tag) {
    case 1:
      // The headers name reg0 to reg63 and reg65; any other register is
      // written as its number, which compiles to the same value.
      if ((n >= 0 && n < 64) || n == 65) {
        append_number(out, "reg", n);
      } else {
        append_number(out, {}, v);
      }
      return;
    case 2: append_number(out, "VAR+", n); return;
    case 3:
      append_reference(out, v, "str_", string_id_at, kStringReportLine);
      return;
    case 4: append_number(out, "ITEM+", n); return;
    case 5:
      if (run_state().run_mode == 1 ||
          run_state().run_mode == kReadableMode) {
        append_reference(out, v, "trp_", troop_id_at, kTroopReportLine);
      } else {
        append_number(out, "TROOP+", n);
      }
      return;
    case 6: append_number(out, "FACTION+", n); return;
    case 7: append_number(out, "QUEST+", n); return;
    case 8: append_number(out, "PARTY_TPL+", n); return;
    case 9: append_number(out, "PARTY+", n); return;
    case 10: append_number(out, "SCENE+", n); return;
    case 11:
      append_reference(out, v, "mt_", mission_template_name_at,
                       kMissionTemplateReportLine);
      return;
    case 12:
      append_reference(out, v, "mnu_", menu_id_at, kMenuReportLine);
      return;
    case 13:
      append_reference(out, v, "script_", script_id_at, kScriptReportLine);
      return;
    case 14: append_number(out, "PARTICLE_SYS+", n); return;
    case 15: append_number(out, "SCENE_PROP+", n); return;
    case 16: append_number(out, "SOUND+", n); return;
    case 17:
      append_number(out, "\":local_", n);
      out.push_back('"');
      return;
    case 18: append_number(out, "MICON+", n); return;
    case 19: append_number(out, "SKILL+", n); return;
    case 20: append_number(out, "MESH+", n); return;
    case 21: append_number(out, "PRESENTATION+", n); return;
    case 22: append_number(out, "QSTR+", n); return;
    case 23: append_number(out, "MUSIC+", n); return;
    case 24: append_number(out, "TABLEAU+", n); return;
    case 25: append_number(out, "ACTION+", n); return;
    case 26: append_number(out, "END_UNRECOGNIZED+", n); return;
    default: append_number(out, {}, v); return;
  }
}

}  // namespace

void resolve_statement(const Statement& statement, StatementBlock* resolved) {
  std::string& out = resolved->text;
  for (size_t i = 0; i < statement.size(); ++i) {
    if (i == 0) {
      resolve_operation(statement.token(0), out);
    } else {
      resolve_operand(statement.token(i), out);
    }
    resolved->token_ends.push_back(static_cast<uint32_t>(out.size()));
    // The spellings may be much longer than the numbers they replace.
    if (out.size() > kMaxBlockText) throw block_too_large();
  }
  resolved->end_statement();
}

void resolve_block(StatementBlock& block) {
  if (block.count <= 0) return;
  size_t walk = static_cast<size_t>(block.count);
  if (walk > block.statement_count()) walk = block.statement_count();
  StatementBlock resolved;
  resolved.count = block.count;
  // Most spellings are no longer than their numbers; operation names are.
  resolved.text.reserve(block.text.size() + 16 * block.statement_count());
  resolved.token_ends.reserve(block.token_ends.size());
  resolved.statement_ends.reserve(block.statement_count());
  for (size_t i = 0; i < walk; ++i) {
    resolve_statement(block.statement(i), &resolved);
  }
  for (size_t i = walk; i < block.statement_count(); ++i) {
    const Statement statement = block.statement(i);
    for (size_t k = 0; k < statement.size(); ++k) {
      resolved.add_token(statement.token(k));
    }
    if (resolved.text.size() > kMaxBlockText) throw block_too_large();
    resolved.end_statement();
  }
  // The store keeps every block to the end of the run: no spare capacity.
  resolved.text.shrink_to_fit();
  block = std::move(resolved);
}
