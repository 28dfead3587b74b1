#ifndef MSREVERSE_BASE_TEXT_H_
#define MSREVERSE_BASE_TEXT_H_

// Byte-string helpers shared by every loader and writer. Texts are bytes;
// nothing here converts between code pages.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// `text` with a backslash before every double quote and every backslash, so
// that every quoted text that a writer emits is a literal that reads back as
// exactly the input bytes.
std::string escape_quotes(std::string_view text);

// The bytes that `escape_quotes` made `escaped` from: a backslash before a
// double quote or a backslash is dropped. Loaders that escape their lines
// keep ids that way; ID files and name lookups need the file's own bytes.
std::string unescape_quotes(std::string_view escaped);

// `text` without the blanks (byte 32 only) at both ends.
std::string_view trim_blanks(std::string_view text);

// Empties `pieces`, then fills it with the non-empty pieces of `line`
// between occurrences of `separator` (which must not be empty), in order.
// Occurrences never overlap.
void split_line(std::string_view line, std::string_view separator,
                std::vector<std::string>* pieces);

// As above, but the pieces are views into `line`, which must outlive them;
// loaders split their long lines this way to copy only what they keep.
void split_line(std::string_view line, std::string_view separator,
                std::vector<std::string_view>* pieces);

// Whether `c` is white space for the C library (blank, tab, line feed,
// vertical tab, form feed, carriage return).
bool is_c_space(char c);

// The start of a C number text: skips leading white space and an optional
// sign, sets `*negative`, and returns the offset of the first byte after
// them.
size_t skip_space_and_sign(std::string_view text, bool* negative);

// `value` held to the range of a 32-bit integer.
int32_t saturate_int32(int64_t value);

// The C library's text-to-number rules: leading white space skipped, an
// optional sign, decimal digits up to the first other byte; no digits gives 0.
// Values beyond the type's range saturate at its limits.
int64_t parse_int64(std::string_view text);  // _atoi64
int32_t parse_int32(std::string_view text);  // atoi
double parse_double(std::string_view text);  // atof

// Appends the decimal text of `value` to `out`.
void append_decimal(std::string& out, int64_t value);

// Decodes the well-formed UTF-8 sequence that starts at `text[at]`: returns
// its length (1 to 4) and, when `code_point` is not null, stores its code
// point there. Returns 0, storing nothing, when no such sequence starts
// there. `at` must be below `text.size()`. Well-formed is strict, as
// Python's decoder has it: no overlong forms, no surrogates (ED A0 to
// ED BF), nothing above U+10FFFF, no sequence cut short by the end of
// `text`. A byte below 0x80 is a sequence of one.
size_t decode_utf8(std::string_view text, size_t at, uint32_t* code_point);

#endif  // MSREVERSE_BASE_TEXT_H_
