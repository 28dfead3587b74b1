// The shared pieces of the object files: lines and records read by the
// compiler's layout, fields, numbers in the compiler's spelling, ids.
#include "converters/layout.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "base/fatal_error.h"
#include "base/output.h"
#include "base/text.h"

// Splits at single blanks, so nothing is lost: a leading blank gives an empty first field, two
// blanks in a row give an empty field between them (" a  b" gives "", "a", "", "b"), and an empty
// line gives one empty field. The fields are views into `line`, which must outlive them;
// fit_item_line relies on this when it turns a field's data pointer back into an offset.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t blank = line.find(' ', start);
    if (blank == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, blank - start));
    start = blank + 1;
  }
}

// `after` is the reader as it stands behind the candidate line. Once the announced number of
// records is reached, no following record is looked for, so whatever trails the last record does
// not spoil its line.
bool ends_record_line(const TokenReader& after, std::string_view next_prefix) {
  if (after.record_count > 0 && after.record >= after.record_count) {
    return true;
  }
  Token next;
  if (!peek_token(after, &next)) return true;
  // With no prefix to look for there is no sign that a record starts here, so the answer is no.
  // The prefix must also stand first on its line, since the same text further along may belong to
  // a raw name.
  return !next_prefix.empty() && at_line_start(after) &&
         next.text.starts_with(next_prefix);
}

// Cuts at line feeds alone. Content that ends with a line feed gives no extra empty line after it,
// while a last line without one is still returned.
bool next_layout_line(LayoutLines& lines, std::string_view* line) {
  const std::string_view content = lines.content;
  if (lines.at >= content.size()) return false;
  const size_t feed = content.find('\n', lines.at);
  // The carriage returns before a line feed belong to the line end and are dropped, however many
  // there are. Without a line feed they stay, as bytes of the line.
  size_t end = feed == std::string_view::npos ? content.size() : feed;
  if (feed != std::string_view::npos) {
    while (end > lines.at && content[end - 1] == '\r') --end;
  }
  *line = content.substr(lines.at, end - lines.at);
  lines.at = feed == std::string_view::npos ? content.size() : feed + 1;
  ++lines.line;
  return true;
}

// Both peeks must succeed before `lines` is written, so a false result leaves it as it was. The
// start is kept as an offset into the reader's content, the same measure that move_to_layout_line
// hands back.
bool layout_lines_at(const TokenReader& reader, LayoutLines* lines) {
  std::string_view first;
  Token token;
  if (!peek_whole_line(reader, &first) || !peek_token(reader, &token)) {
    return false;
  }
  lines->content = reader.content;
  lines->at = static_cast<size_t>(first.data() - reader.content.data());
  lines->line = token.line;
  return true;
}

void move_to_layout_line(TokenReader& reader, const LayoutLines& lines) {
  reader.at = lines.at;
  reader.token_line = lines.line - 1;
  // After a last line without a line feed the reader stays on that line.
  reader.line_start = lines.at > 0 && lines.content[lines.at - 1] == '\n';
  reader.line = reader.line_start ? lines.line : lines.line - 1;
}

std::string join_fields(std::span<const std::string_view> fields) {
  std::string joined;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) joined.push_back(' ');
    joined.append(fields[i]);
  }
  return joined;
}

// Accepts just the spelling that "%d" gives: no empty text, no lone "-", no "+", no leading zero
// and no "-0". A first digit of 0 therefore passes only as the whole text "0". The length is not
// limited, so the number may exceed 64 bits.
bool is_decimal(std::string_view field) {
  size_t i = field.starts_with('-') ? 1 : 0;
  if (i == field.size()) return false;
  if (field[i] == '0') return field.size() == i + 1 && i == 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

// The spelling is checked first because from_chars alone would also take "007" or "-0". A number
// beyond int64_t gives no value, just as a wrong spelling does; callers that must tell the two
// apart ask is_decimal.
std::optional<int64_t> decimal_value(std::string_view field) {
  if (!is_decimal(field)) return std::nullopt;
  int64_t value;
  auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<uint64_t> unsigned_value(std::string_view field) {
  if (!is_decimal(field) || field.starts_with('-')) return std::nullopt;
  uint64_t value;
  auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

bool is_fixed6(std::string_view field) {
  size_t i = field.starts_with('-') ? 1 : 0;
  const size_t digits_start = i;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
  // Seven characters must remain after the whole part, the point and six digits: in "12.500000"
  // the scan stops at 2 and the size is 9. At least one digit is needed before the point, but
  // leading zeros pass.
  if (i == digits_start || i + 7 != field.size() || field[i] != '.') {
    return false;
  }
  for (++i; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

std::string fixed6_text(double value) {
  // The largest double has 309 digits before the point; with a sign, the point and six decimals
  // that is 317 characters, so the conversion cannot run out of room.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                              std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

void append_flags_by_names(std::string& out, std::string_view flags,
                           RecordField field,
                           const FieldSpellOptions& options) {
  const std::optional<uint64_t> value = unsigned_value(flags);
  if (value) {
    const size_t start = out.size();
    // The spelling is written first and judged afterwards. A result equal to the whole value means
    // that nothing was named, and the text is taken back; zero would meet that test too, so its
    // spelling is kept explicitly.
    if (append_field_spelling(out, field, *value, options) != *value ||
        *value == 0) {
      return;
    }
    out.resize(start);  // no name and no helper: the number as it was
  }
  out.append(flags);
}

namespace {

// Appends `value` as Python's repr writes a float: the shortest digits that
// round-trip, in fixed notation for decimal exponents from -4 to 15 (always
// with a point: "100.0"), otherwise as "1e-05" or "1.5e+16".
void append_python_repr(std::string& out, double value) {
  // Without a precision, to_chars gives the shortest digits that read back as the same double. The
  // value must be finite, since the code below relies on an "e" in the text.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                              std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  if (text.starts_with('-')) {
    out.push_back('-');
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exponent_text = text.substr(e + 1);
  // from_chars takes a "-" but no "+", so a plus left in place would leave the exponent at 0.
  if (exponent_text.starts_with('+')) exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(),
                  exponent_text.data() + exponent_text.size(), exponent);
  if (exponent >= -4 && exponent < 16) {
    // For 0.05 the digits are "5" and the exponent is -2, so one zero goes between "0." and the
    // digits.
    if (exponent < 0) {
      out.append("0.").append(static_cast<size_t>(-exponent - 1), '0');
      out.append(digits);
      return;
    }
    // The number of digits before the point. 100 has the digits "1" and exponent 2, so two zeros
    // are filled in before ".0"; 1.75 has "175" and exponent 0, so the point goes after the first
    // digit.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out.append(digits).append(whole - digits.size(), '0').append(".0");
    } else {
      out.append(digits, 0, whole).push_back('.');
      out.append(digits, whole, std::string::npos);
    }
    return;
  }
  out.push_back(digits[0]);
  if (digits.size() > 1) out.append(".").append(digits, 1, std::string::npos);
  out.append(exponent < 0 ? "e-" : "e+");
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out.push_back('0');
  out.append(std::to_string(magnitude));
}

}  // namespace

// Returns whether the double prints back as exactly `fixed6`. If not, the text itself is appended,
// so no digit changes: "9007199254740993.000000" would read back as ...992. A number too large for
// a double leaves `value` at 0 and fails the same comparison.
bool append_float_literal(std::string& out, std::string_view fixed6) {
  double value = 0;
  std::from_chars(fixed6.data(), fixed6.data() + fixed6.size(), value);
  if (fixed6_text(value) != fixed6) {
    out.append(fixed6);
    return false;
  }
  append_python_repr(out, value);
  return true;
}

void append_quoted_list(std::string& out, std::span<const std::string> texts,
                        Underscores underscores) {
  out.push_back('[');
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out.append(", ");
    if (underscores == Underscores::kAsBlanks) {
      append_quoted_bytes_with_blanks(out, texts[i]);
    } else {
      append_quoted_bytes(out, texts[i]);
    }
  }
  out.push_back(']');
}

void append_quoted_with_blanks(std::string& out, std::string_view text) {
  const size_t start = out.size();
  append_quoted(out, text);
  // No escape of the literal holds a "_", and no byte of a UTF-8 sequence
  // is one: every "_" after `start` is one of the text's.
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
               '_', ' ');
}

void append_quoted_bytes_with_blanks(std::string& out,
                                     std::string_view bytes) {
  // Marks where the literal begins, so that underscores already in `out` are not turned into
  // blanks.
  const size_t start = out.size();
  append_quoted_bytes(out, bytes);
  // As above: every "_" after `start` is one of the text's.
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
               '_', ' ');
}

// Lowers ASCII capitals, turns blanks and the listed signs into "_" and drops "," and "|": "Old
// Shield (b)" becomes "old_shield__b_". Other bytes pass unchanged, so the result need not be a
// Python name.
std::string identifier_rule(std::string_view text) {
  std::string id;
  id.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case ' ': case '\t': case '\'': case '`': case '(': case ')': case '-':
        id.push_back('_');
        break;
      case ',': case '|':
        break;
      default:
        id.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a')
                                          : c);
    }
  }
  return id;
}

bool is_python_name(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool is_id_constant_name(std::string_view prefix, std::string_view id) {
  // A prefix such as "itm_" is a Python name by itself, so an empty id has to be refused before
  // the two are joined.
  if (id.empty()) return false;
  std::string name(prefix);
  name.append(id);
  return is_python_name(name);
}

OutputFile write_id_file(std::string_view file_name, std::string_view prefix,
                         std::span<const std::string> ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (is_id_constant_name(prefix, ids[i])) {
      out.append(prefix).append(ids[i]);
    } else {
      // Input bytes never stand bare here: quoted, a line end or a NUL
      // cannot end the comment.
      out.append("# not a Python name: ");
      append_quoted_bytes(out, prefix, ids[i]);
    }
    out.append(" = ");
    // The value is the id's position in the list. Ids that are no Python name still use up their
    // number, so the constants after them keep the right positions.
    append_decimal(out, static_cast<int64_t>(i));
    out.push_back('\n');
  }
  return {std::string(file_name), std::move(out)};
}

namespace {

std::string folded_ascii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// `id` with every byte that a Python name cannot hold turned into "_".
std::string python_name_bytes(std::string_view id) {
  // Works byte by byte, so a character of two UTF-8 bytes becomes two underscores.
  std::string name(id);
  for (char& c : name) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      (c >= '0' && c <= '9') || c == '_';
    if (!kept) c = '_';
  }
  return name;
}

}  // namespace

// Changes only the ids whose spelling is no Python name once prefixed; the others come back as
// they were given, not in their ruled spelling. A new name that meets a taken one gets a number:
// beside "a_b", the id "a+b" becomes "a_b_2", or "a_b_3" if that is taken too.
std::vector<std::string> ids_as_python_names(std::string_view prefix,
                                             std::span<const std::string> ids,
                                             IdSpelling spelling) {
  // What the ID file and the quoted references spell: lookups compare
  // these ignoring case.
  std::vector<std::string> spelled;
  spelled.reserve(ids.size());
  for (const std::string& id : ids) {
    spelled.push_back(spelling == IdSpelling::kRuled ? identifier_rule(id)
                                                     : id);
  }
  const auto is_name = [prefix](std::string_view id) {
    std::string name(prefix);
    name.append(id);
    return is_python_name(name);
  };
  std::unordered_set<std::string> taken;
  // The ids that are names already are collected before anything is renamed, so a changed id gives
  // way even to a name that stands later in the list.
  for (const std::string& id : spelled) {
    if (is_name(id)) taken.insert(folded_ascii(id));
  }
  // Ids that meet ignoring case share their suffix, and so still meet.
  std::unordered_map<std::string, std::string> suffixes;
  std::vector<std::string> named(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i) {
    if (is_name(spelled[i])) continue;
    const std::string base = python_name_bytes(spelled[i]);
    // The suffix starts empty, so the plain base is tried first and numbering begins at 2. A
    // second id with the same folded spelling finds the entry and reuses its suffix without
    // another search.
    auto [at, added] = suffixes.try_emplace(folded_ascii(spelled[i]));
    if (added) {
      const std::string key = folded_ascii(base);
      for (int64_t n = 2; taken.count(key + at->second) > 0; ++n) {
        at->second.assign(1, '_').append(std::to_string(n));
      }
      taken.insert(key + at->second);
    }
    named[i] = base + at->second;
  }
  return named;
}

IdConstants id_constants(std::string_view prefix,
                         std::vector<std::string> ids, IdSpelling spelling) {
  IdConstants constants;
  constants.prefix = prefix;
  constants.named.assign(ids.size(), false);
  std::vector<std::string> built;  // the ids of the build's own ID file
  if (spelling == IdSpelling::kRuled) {
    built.reserve(ids.size());
    for (const std::string& id : ids) built.push_back(identifier_rule(id));
  }
  const std::vector<std::string>& names =
      spelling == IdSpelling::kRuled ? built : ids;
  // The keys are views into `names`, which may be `ids` itself, so `ids` must not be moved from
  // until the loops below are done.
  std::unordered_map<std::string_view, size_t> last;
  for (size_t i = 0; i < names.size(); ++i) last[names[i]] = i;
  for (size_t i = 0; i < ids.size(); ++i) {
    // When an id repeats, the later assignment in the ID file wins, so only the last position may
    // use the constant: for "a", "b", "a" position 0 is written as a number and position 2 by
    // name. An id that the rule would change is also written as a number.
    constants.named[i] = last[names[i]] == i && names[i] == ids[i] &&
                         is_id_constant_name(constants.prefix, ids[i]);
  }
  constants.ids = std::move(ids);
  return constants;
}

void append_id_constant(std::string& out, const IdConstants& constants,
                        int64_t index) {
  // The sign is tested before the cast, which would turn -1 into a huge index. Negative or too
  // large positions are legal input here and come out as plain numbers.
  if (index >= 0 && static_cast<uint64_t>(index) < constants.named.size() &&
      constants.named[static_cast<size_t>(index)]) {
    out.append(constants.prefix)
        .append(constants.ids[static_cast<size_t>(index)]);
    return;
  }
  append_decimal(out, index);
}
