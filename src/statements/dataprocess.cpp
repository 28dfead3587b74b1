// The resolver: spells the operations and operands of loaded statements as
// the Python sources write them. Runs on every operand of every module.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver/console.h"
#include "driver/output.h"
#include "driver/text.h"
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

// Replaces `token` by `prefix` and the decimal text of `value`, reusing the
// token's storage.
void assign_number(std::string& token, std::string_view prefix,
                   int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  token.assign(prefix);
  token.append(buffer, result.ptr);
}

// The value proper of an operand: its low 56 bits as a signed number.
int64_t value_proper(int64_t operand) {
  return static_cast<int64_t>(static_cast<uint64_t>(operand) << 8) >> 8;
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
void assign_reference(std::string& token, int64_t operand,
                      std::string_view prefix,
                      std::optional<std::string_view> (*lookup)(uint32_t),
                      int report_line) {
  std::optional<std::string_view> id =
      lookup(static_cast<uint32_t>(operand));
  if (!id) {
    report_out_of_range(report_line, value_proper(operand));
    assign_number(token, {}, operand);
    return;
  }
  // The id may live in the same store, never in `token` itself.
  token.clear();
  append_quoted(token, prefix, *id);
}

void resolve_operation(std::string& token) {
  const int64_t v = parse_int64(token);
  const uint32_t w = static_cast<uint32_t>(v);
  std::string_view name =
      operation_name(static_cast<int32_t>(w & kOperationCodeMask));
  if (name.empty()) {
    std::string report("ERROR: 未定义的OPCODE!    opcode:");
    append_decimal(report, v);
    print(report);
    assign_number(token, {}, v);
    return;
  }
  token.clear();
  if (w & kNegateFlag) token.append("neg|");
  if (w & kThisOrNextFlag) token.append("this_or_next|");
  token.append(name);
}

// In the readable mode, a value that the mod folder's names files name is
// spelled by its name; returns false when the mode or the names give none.
bool assign_readable_name(std::string& token, int tag, int64_t value) {
  if (run_state().run_mode != kReadableMode) return false;
  std::string name;
  if (!append_readable_name(name, tag, value)) return false;
  token.swap(name);
  return true;
}

void resolve_operand(std::string& token) {
  const int64_t v = parse_int64(token);
  if (v < 0) {
    assign_number(token, {}, v);
    return;
  }
  const int tag = static_cast<int>(v >> 56);
  const int64_t n = value_proper(v);
  if (assign_readable_name(token, tag, n)) return;
  switch (tag) {
    case 1: assign_number(token, "reg", n); return;
    case 2: assign_number(token, "VAR+", n); return;
    case 3:
      assign_reference(token, v, "str_", string_id_at, kStringReportLine);
      return;
    case 4: assign_number(token, "ITEM+", n); return;
    case 5:
      if (run_state().run_mode == 1 ||
          run_state().run_mode == kReadableMode) {
        assign_reference(token, v, "trp_", troop_id_at, kTroopReportLine);
      } else {
        assign_number(token, "TROOP+", n);
      }
      return;
    case 6: assign_number(token, "FACTION+", n); return;
    case 7: assign_number(token, "QUEST+", n); return;
    case 8: assign_number(token, "PARTY_TPL+", n); return;
    case 9: assign_number(token, "PARTY+", n); return;
    case 10: assign_number(token, "SCENE+", n); return;
    case 11:
      assign_reference(token, v, "mt_", mission_template_name_at,
                       kMissionTemplateReportLine);
      return;
    case 12:
      assign_reference(token, v, "mnu_", menu_id_at, kMenuReportLine);
      return;
    case 13:
      assign_reference(token, v, "script_", script_id_at, kScriptReportLine);
      return;
    case 14: assign_number(token, "PARTICLE_SYS+", n); return;
    case 15: assign_number(token, "SCENE_PROP+", n); return;
    case 16: assign_number(token, "SOUND+", n); return;
    case 17:
      assign_number(token, "\":local_", n);
      token.push_back('"');
      return;
    case 18: assign_number(token, "MICON+", n); return;
    case 19: assign_number(token, "SKILL+", n); return;
    case 20: assign_number(token, "MESH+", n); return;
    case 21: assign_number(token, "PRESENTATION+", n); return;
    case 22: assign_number(token, "QSTR+", n); return;
    case 23: assign_number(token, "MUSIC+", n); return;
    case 24: assign_number(token, "TABLEAU+", n); return;
    case 25: assign_number(token, "ACTION+", n); return;
    case 26: assign_number(token, "END_UNRECOGNIZED+", n); return;
    default: assign_number(token, {}, v); return;
  }
}

}  // namespace

void resolve_statement(Statement& statement) {
  if (statement.tokens.empty()) return;
  resolve_operation(statement.tokens[0]);
  for (size_t i = 1; i < statement.tokens.size(); ++i) {
    resolve_operand(statement.tokens[i]);
  }
}

void resolve_block(StatementBlock& block) {
  if (block.count <= 0) return;
  size_t walk = static_cast<size_t>(block.count);
  if (walk > block.statements.size()) walk = block.statements.size();
  for (size_t i = 0; i < walk; ++i) resolve_statement(block.statements[i]);
}
