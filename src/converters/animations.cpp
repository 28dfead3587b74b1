// actions.txt -> reversed/module_animations.py
#include "converters/animations.h"

#include <unordered_set>

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "actions.txt";

// What the compiler prints for an absent triple or blend value.
constexpr std::string_view kAbsentFloat = "0.0";

// A line that some other compiler writes for an action without sequences.
constexpr std::string_view kCountlessAction = " none 0 0";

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
// another compiler writes them.
enum class Tail { kLiteral, kTriple, kTripleOneBlank };

// Reads a sequence line into `sequence`; false when it fits no reading. The
// line is read from the right, because the resource is raw. `one_blank` is
// set for the tail of another compiler.
bool read_sequence(std::span<const std::string_view> f,
                   AnimationSequence* sequence, bool* one_blank) {
  const size_t n = f.size();
  if (n < kSequenceMinFields || !f[0].empty() || !f[1].empty() ||
      !is_fixed6(f[2]) || !f[n - 1].empty()) {
    return false;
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
    return false;
  }
  // The pack word stands just before the four fields of the tail (five with
  // the empty one of the two blanks); the frames and flags before it.
  const size_t pack_at = tail == Tail::kTriple ? n - 7 : n - 6;
  for (size_t k = pack_at - 3; k <= pack_at; ++k) {
    if (!is_decimal(f[k])) return false;
  }
  sequence->duration = f[2];
  sequence->resource = join_fields(f.subspan(3, pack_at - 6));
  sequence->first_frame = f[pack_at - 3];
  sequence->last_frame = f[pack_at - 2];
  sequence->flags = f[pack_at - 1];
  sequence->pack = f[pack_at];
  if (tail == Tail::kLiteral) {
    sequence->element_count = sequence->pack == "0" ? 5 : 6;
    return true;
  }
  for (size_t k = 0; k < 3; ++k) sequence->position[k] = f[pack_at + 1 + k];
  sequence->blend = f[n - 2];
  sequence->element_count = sequence->blend == kAbsentFloat ? 7 : 8;
  *one_blank = tail == Tail::kTripleOneBlank;
  return true;
}

// Reads an action line " NAME FLAGS MASTER  N" into `action` and returns N;
// nothing when the line fits no reading.
std::optional<int64_t> read_action_line(std::span<const std::string_view> f,
                                        AnimationRecord* action) {
  const size_t n = f.size();
  if (n < 6 || !f[0].empty() || !f[n - 2].empty() || !is_decimal(f[n - 4]) ||
      !is_decimal(f[n - 3])) {
    return std::nullopt;
  }
  std::optional<int64_t> count = decimal_value(f[n - 1]);
  if (!count || *count < 0) return std::nullopt;
  action->id = join_fields(f.subspan(1, n - 5));
  action->flags = f[n - 4];
  action->master_flags = f[n - 3];
  return count;
}

void append_sequence(std::string& out, const AnimationSequence& sequence) {
  out.push_back('[');
  append_float_literal(out, sequence.duration);
  out.append(", ");
  append_quoted_bytes(out, sequence.resource);
  out.append(", ").append(sequence.first_frame);
  out.append(", ").append(sequence.last_frame);
  out.append(", ").append(sequence.flags);
  if (sequence.element_count >= 6) out.append(", ").append(sequence.pack);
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

}  // namespace

std::vector<AnimationRecord> load_animations(const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  const int64_t count = read_count_line(file);
  std::vector<AnimationRecord> animations;
  std::unordered_set<std::string> names;
  bool told_repeat = false;
  bool told_spacing = false;
  bool told_countless = false;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    AnimationRecord action;
    std::vector<std::string_view> fields = read_fields(file, &line);
    std::optional<int64_t> sequences;
    if (line == kCountlessAction) {
      if (!told_countless) {
        report(*context.reporter, MessageId::kActionWithoutSequenceCount,
               {file.line_number});
        told_countless = true;
      }
      action.id = fields[1];
      action.flags = fields[2];
      action.master_flags = fields[3];
      sequences = 0;
    } else {
      sequences = read_action_line(fields, &action);
      if (!sequences) throw_malformed(file);
    }
    if (!names.insert(action.id).second && !told_repeat) {
      report(*context.reporter, MessageId::kActionNameRepeated,
             {MessageArg::input(action.id)});
      told_repeat = true;
    }
    for (int64_t k = 0; k < *sequences; ++k) {
      AnimationSequence sequence;
      bool one_blank = false;
      if (!read_sequence(read_fields(file, &line), &sequence, &one_blank)) {
        throw_malformed(file);
      }
      if (one_blank && !told_spacing) {
        report(*context.reporter, MessageId::kActionBlendSpacing,
               {file.line_number});
        told_spacing = true;
      }
      action.sequences.push_back(std::move(sequence));
    }
    animations.push_back(std::move(action));
  }
  expect_end_of_file(file);
  return animations;
}

OutputFile write_module_animations(
    const std::vector<AnimationRecord>& animations,
    const WriteContext& /*context*/) {
  // Lists, not tuples: the compiler's step overwrites each record's first
  // element with its position.
  std::string out("animations = [\n");
  for (const AnimationRecord& action : animations) {
    out.append("  [");
    append_quoted_bytes(out, action.id);
    out.append(", ").append(action.flags);
    out.append(", ").append(action.master_flags);
    for (const AnimationSequence& sequence : action.sequences) {
      out.append(",\n   ");
      append_sequence(out, sequence);
    }
    out.append("],\n");
  }
  out.append("]\n");
  return {"module_animations.py", std::move(out)};
}
