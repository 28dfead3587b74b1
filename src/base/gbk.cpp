#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/console.h"

namespace {

struct GbkEntry {
  uint32_t code_point;
  uint16_t gbk;
};

// Only the characters of the tool's own messages are needed: input bytes are
// never converted.
constexpr GbkEntry kGbkTable[] = {
#include "base/gbk_table.inc"
};

// Decodes one UTF-8 sequence at `text[*i]`; returns false (leaving `*i`)
// when the bytes there are not a valid sequence.
bool decode_utf8(std::string_view text, size_t* i, uint32_t* code_point) {
  unsigned char lead = static_cast<unsigned char>(text[*i]);
  size_t length;
  uint32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return false;
  }
  if (*i + length > text.size()) return false;
  for (size_t k = 1; k < length; ++k) {
    unsigned char c = static_cast<unsigned char>(text[*i + k]);
    if ((c & 0xC0) != 0x80) return false;
    value = (value << 6) | (c & 0x3F);
  }
  if ((length == 3 && value < 0x800) || (length == 4 && value < 0x10000) ||
      value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return false;
  }
  *i += length;
  *code_point = value;
  return true;
}

}  // namespace

std::string utf8_to_gbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    uint32_t code_point;
    if (c < 0x80 || !decode_utf8(utf8, &i, &code_point)) {
      out.push_back(utf8[i]);
      ++i;
      continue;
    }
    const GbkEntry* entry = std::lower_bound(
        std::begin(kGbkTable), std::end(kGbkTable), code_point,
        [](const GbkEntry& e, uint32_t cp) { return e.code_point < cp; });
    if (entry != std::end(kGbkTable) && entry->code_point == code_point) {
      out.push_back(static_cast<char>(entry->gbk >> 8));
      out.push_back(static_cast<char>(entry->gbk & 0xFF));
    } else {
      out.push_back('?');
    }
  }
  return out;
}
