// The GBK table covers every character of the tool's messages.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/console.h"

namespace {

// Every character of the tool's own messages must have its GBK bytes, or a
// Chinese console would show "?" in their place.
TEST(Gbk, CoversEveryCharacterOfTheSources) {
  namespace fs = std::filesystem;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(MSR_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    for (size_t i = 0; i < text.size();) {
      unsigned char lead = static_cast<unsigned char>(text[i]);
      size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      if (length > 1) {
        std::string character = text.substr(i, length);
        EXPECT_NE(utf8_to_gbk(character), "?")
            << character << " in " << entry.path();
      }
      i += length;
    }
  }
}

}  // namespace
