// actions.txt -> reversed/module_animations.py
#include "converters/animations.h"

#include <optional>
#include <unordered_set>

#include "base/output.h"
#include "base/text.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/readable_fields.h"
#include "converters/source_imports.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kFileName = "actions.txt";

// What the compiler prints for an absent triple or blend value.
constexpr std::string_view kAbsentFloat = "0.0";

// The name and flags of the action without sequences, " none 0 0" with no
// sequence count, that some other compiler writes.
constexpr std::string_view kCountlessName = "none";

// Fewest fields of a sequence line: two empty ones before the duration, the
// resource, the frames, the flags and the pack word, the tail of four
// floats and the empty field after the closing blank.
constexpr size_t kSequenceMinFields = 13;

bool is_blend(std::string_view field) {
  return field == kAbsentFloat || is_fixed6(field);
}

// The three tails of a sequence line: the literal one of a sequence that
// ends at its flags or pack word; the triple and the blend value after two
// blanks, as this compiler writes them; and the same after one blank, as
// another compiler writes them (the game reads both alike).
enum class Tail { kLiteral, kTriple, kTripleOneBlank };

// A sequence line "  DURATION RESOURCE FIRST LAST FLAGS PACK TAIL", read
// from the right, because the resource is raw.
LineFit fit_sequence_line(std::string_view line, AnimationSequence* sequence) {
  const std::vector<std::string_view> f = split_fields(line);
  const size_t n = f.size();
  if (n < kSequenceMinFields || !f[0].empty() || !f[1].empty() ||
      !is_fixed6(f[2]) || !f[n - 1].empty()) {
    return LineFit::kNo;
  }
  Tail tail;
  if (f[n - 5] == kAbsentFloat && f[n - 4] == kAbsentFloat &&
      f[n - 3] == kAbsentFloat && f[n - 2] == kAbsentFloat) {
    tail = Tail::kLiteral;
  } else if (n > kSequenceMinFields && f[n - 3].empty() &&
             is_fixed6(f[n - 6]) && is_fixed6(f[n - 5]) &&
             is_fixed6(f[n - 4]) && is_blend(f[n - 2])) {
    tail = Tail::kTriple;
  } else if (is_fixed6(f[n - 5]) && is_fixed6(f[n - 4]) &&
             is_fixed6(f[n - 3]) && is_blend(f[n - 2])) {
    tail = Tail::kTripleOneBlank;
  } else {
    return LineFit::kNo;
  }
  // The pack word stands just before the four fields of the tail (five with
  // the empty one of the two blanks); the frames and flags before it.
  const size_t pack_at = tail == Tail::kTriple ? n - 7 : n - 6;
  for (size_t k = pack_at - 3; k <= pack_at; ++k) {
    if (!is_decimal(f[k])) return LineFit::kNo;
  }
  sequence->duration = f[2];
  sequence->resource =
      join_fields(std::span(f).subspan(3, pack_at - 6));
  sequence->first_frame = f[pack_at - 3];
  sequence->last_frame = f[pack_at - 2];
  sequence->flags = f[pack_at - 1];
  sequence->pack = f[pack_at];
  if (tail == Tail::kLiteral) {
    sequence->element_count = sequence->pack == "0" ? 5 : 6;
  } else {
    for (size_t k = 0; k < 3; ++k) sequence->position[k] = f[pack_at + 1 + k];
    sequence->blend = f[n - 2];
    sequence->element_count = sequence->blend == kAbsentFloat ? 7 : 8;
  }
  return sequence->resource.empty() ? LineFit::kWithEmptyText : LineFit::kYes;
}

// An action line " NAME FLAGS MASTER  N", read from the right, because the
// name is raw; stores N into `count`.
LineFit fit_action_line(std::string_view line, AnimationRecord* action,
                        int64_t* count) {
  const std::vector<std::string_view> f = split_fields(line);
  const size_t n = f.size();
  if (n < 6 || !f[0].empty() || !f[n - 2].empty() || !is_decimal(f[n - 4]) ||
      !is_decimal(f[n - 3])) {
    return LineFit::kNo;
  }
  std::optional<int64_t> sequences = decimal_value(f[n - 1]);
  if (!sequences || *sequences < 0) return LineFit::kNo;
  action->id = join_fields(std::span(f).subspan(1, n - 5));
  action->flags = f[n - 4];
  action->master_flags = f[n - 3];
  *count = *sequences;
  return action->id.empty() ? LineFit::kWithEmptyText : LineFit::kYes;
}

// An action as it was read, and where the line " none 0 0" of another
// compiler stood in for one without a sequence count (0 when it did not).
struct ActionRead {
  AnimationRecord action;
  int countless_line = 0;
};

// The action line and its sequence lines, each in its layout.
bool fit_action_lines(LayoutLines& lines, AnimationRecord* action) {
  std::string_view line;
  int64_t count = 0;
  if (!next_layout_line(lines, &line) ||
      fit_action_line(line, action, &count) == LineFit::kNo) {
    return false;
  }
  for (int64_t k = 0; k < count; ++k) {
    AnimationSequence sequence;
    if (!next_layout_line(lines, &line) ||
        fit_sequence_line(line, &sequence) == LineFit::kNo) {
      return false;
    }
    action->sequences.push_back(std::move(sequence));
  }
  return true;
}

// The tail of a sequence read as tokens: four numbers, all the literal
// "0.0" when the source sequence ends at its flags or pack word; otherwise
// the triple by its values and the blend value, absent when it is the
// literal.
void read_tail(TokenReader& reader, AnimationSequence* sequence) {
  std::array<std::string, 4> values;
  bool all_literal = true;
  bool blend_literal = false;
  for (size_t k = 0; k < values.size(); ++k) {
    Token token;
    if (!next_token(reader, &token)) {
      throw_ended(reader, MessageId::kExpectNumber);
    }
    if (!append_fixed6(values[k], token.text)) {
      throw_unexpected(reader, token, MessageId::kExpectNumber);
    }
    const bool literal = token.text == kAbsentFloat;
    all_literal &= literal;
    blend_literal = literal;
  }
  if (all_literal) {
    sequence->element_count = sequence->pack == "0" ? 5 : 6;
    return;
  }
  for (size_t k = 0; k < 3; ++k) sequence->position[k] = values[k];
  if (blend_literal) {
    sequence->blend = kAbsentFloat;
    sequence->element_count = 7;
  } else {
    sequence->blend = values[3];
    sequence->element_count = 8;
  }
}

AnimationSequence read_sequence_tokens(TokenReader& reader) {
  AnimationSequence sequence;
  sequence.duration = read_fixed6(reader);
  sequence.resource = read_token(reader);
  sequence.first_frame = read_integer(reader);
  sequence.last_frame = read_integer(reader);
  sequence.flags = read_integer(reader);
  sequence.pack = read_integer(reader);
  read_tail(reader, &sequence);
  return sequence;
}

// Whether the line " none 0 0" of another compiler, in any layout, stands
// here without its sequence count: the name and flags are those, and no
// whole number follows.
bool is_countless(const TokenReader& reader, const AnimationRecord& action) {
  if (action.id != kCountlessName || action.flags != "0" ||
      action.master_flags != "0") {
    return false;
  }
  Token next;
  std::string number;
  return !peek_token(reader, &next) || !append_integer(number, next.text);
}

// An action read as tokens, each of its lines by its layout where it fits.
// The action line with sequences after it and every sequence line but the
// last do not end the record.
ActionRead read_action_tokens(TokenReader& reader) {
  ActionRead read;
  AnimationRecord& action = read.action;
  int64_t count = 0;
  const bool line_fits =
      take_fitting_line(reader, {}, [&](std::string_view line) {
        const LineFit fit = fit_action_line(line, &action, &count);
        return count > 0 ? inside_record(fit) : fit;
      });
  if (!line_fits) {
    action = AnimationRecord();
    action.id = read_token(reader);
    action.flags = read_integer(reader);
    action.master_flags = read_integer(reader);
    if (is_countless(reader, action)) {
      read.countless_line = reader.token_line;
      return read;
    }
    count = read_count(reader);
  }
  for (int64_t k = 0; k < count; ++k) {
    AnimationSequence sequence;
    const bool last = k + 1 == count;
    if (!take_fitting_line(reader, {}, [&](std::string_view line) {
          const LineFit fit = fit_sequence_line(line, &sequence);
          return last ? fit : inside_record(fit);
        })) {
      sequence = read_sequence_tokens(reader);
    }
    action.sequences.push_back(std::move(sequence));
  }
  return read;
}

ActionRead read_action(TokenReader& reader) {
  ActionRead read;
  if (take_fitting_record(reader, {}, [&](LayoutLines& lines) {
        return fit_action_lines(lines, &read.action);
      })) {
    return read;
  }
  return read_action_tokens(reader);
}

// Where the length window of an action's flags starts.
constexpr int kAnimLengthShift = 24;

// The windows of the action flags and master flags: the length by the
// headers' helper; the priority, which only the module's own constants
// name, as its number.
bool spell_action_window(std::string& out, FieldWindow window, uint64_t value) {
  switch (window) {
    case FieldWindow::kActionAnimLength:
      return append_window_helper(out, WindowHelper::kAcfAnimLength,
                                  value << kAnimLengthShift) != 0;
    case FieldWindow::kActionPriority:
      append_decimal(out, static_cast<int64_t>(value));
      return true;
    default:
      return false;
  }
}

// The pack word: pack2f(a, b) or pack4f(a, b, c, d), the number itself
// where no floats give it (0, or beyond 32 bits).
void append_pack_word(std::string& out, std::string_view pack) {
  const std::optional<uint64_t> word = unsigned_value(pack);
  if (!word || !append_pack_floats(out, *word)) out.append(pack);
}

void append_sequence(std::string& out, const AnimationSequence& sequence) {
  out.push_back('[');
  append_float_literal(out, sequence.duration);
  out.append(", ");
  append_quoted_bytes(out, sequence.resource);
  out.append(", ").append(sequence.first_frame);
  out.append(", ").append(sequence.last_frame);
  out.append(", ");
  append_flag_field(out, RecordField::kActionSequenceFlags, sequence.flags);
  if (sequence.element_count >= 6) {
    out.append(", ");
    append_pack_word(out, sequence.pack);
  }
  if (sequence.element_count >= 7) {
    // A tuple: the compiler formats the triple as one argument tuple.
    out.append(", (");
    for (size_t k = 0; k < 3; ++k) {
      if (k > 0) out.append(", ");
      append_float_literal(out, sequence.position[k]);
    }
    out.push_back(')');
  }
  if (sequence.element_count >= 8) {
    out.append(", ");
    append_float_literal(out, sequence.blend);
  }
  out.push_back(']');
}

// Tells, once each, of an action without its count of sequences and of an
// action name that an earlier action has.
void tell_action_notices(const std::vector<ActionRead>& actions,
                         Reporter& reporter) {
  std::unordered_set<std::string_view> names;
  bool told_repeat = false;
  bool told_countless = false;
  for (const ActionRead& action : actions) {
    if (action.countless_line > 0 && !told_countless) {
      report_once_per_kind(reporter, MessageId::kActionWithoutSequenceCount,
                           {action.countless_line});
      told_countless = true;
    }
    if (!names.insert(action.action.id).second && !told_repeat) {
      report_once_per_kind(reporter, MessageId::kActionNameRepeated,
                           {MessageArg::input(action.action.id)});
      told_repeat = true;
    }
  }
}

}  // namespace

std::vector<AnimationRecord> load_animations(const LoadContext& context) {
  std::vector<ActionRead> read = load_counted_records<ActionRead>(
      {.name = kFileName}, *context.reporter, read_action, ReadPlainCount(),
      [&](const std::vector<ActionRead>& actions) {
        tell_action_notices(actions, *context.reporter);
      });
  std::vector<AnimationRecord> animations;
  animations.reserve(read.size());
  for (ActionRead& action : read)
    animations.push_back(std::move(action.action));
  return animations;
}

OutputFile write_module_animations(
    const std::vector<AnimationRecord>& animations,
    const WriteContext& /*context*/) {
  // Lists, not tuples: the compiler's step overwrites each record's first
  // element with its position.
  std::vector<std::string_view> headers;
  for (RecordField field :
       {RecordField::kActionFlags, RecordField::kActionMasterFlags,
        RecordField::kActionSequenceFlags}) {
    add_field_headers(headers, field);
  }
  std::string out;
  append_imports(out, headers, ImportsEnd::kBlankLine, "animations = [\n");
  for (const AnimationRecord& action : animations) {
    out.append("    [");
    append_quoted_bytes(out, action.id);
    out.append(", ");
    append_flag_field(out, RecordField::kActionFlags, action.flags,
                      {.spell_window = spell_action_window});
    out.append(", ");
    append_flag_field(out, RecordField::kActionMasterFlags, action.master_flags,
                      {.spell_window = spell_action_window});
    for (const AnimationSequence& sequence : action.sequences) {
      out.append(",\n        ");
      append_sequence(out, sequence);
    }
    out.append("],\n");
  }
  out.append("]\n");
  return {"module_animations.py", std::move(out)};
}
