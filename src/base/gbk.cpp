// UTF-8 to GBK for the tool's own messages on a Chinese console.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/console.h"
#include "base/text.h"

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

}  // namespace

std::string utf8_to_gbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    uint32_t code_point;
    size_t length = decode_utf8(utf8, i, &code_point);
    if (length <= 1) {
      out.push_back(utf8[i]);
      ++i;
      continue;
    }
    i += length;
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
