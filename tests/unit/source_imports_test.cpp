// Unit tests of the import lines that open a source.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "converters/source_imports.h"
#include "tables/header_names.h"

namespace {

// The set of `headers`, by their places among header_files().
UsedHeaders used(std::initializer_list<std::string_view> headers) {
  const std::span<const std::string_view> files = header_files();
  UsedHeaders set;
  for (std::string_view header : headers) {
    const size_t at = static_cast<size_t>(
        std::find(files.begin(), files.end(), header) - files.begin());
    set.bits |= uint64_t{1} << at;
  }
  return set;
}

TEST(SourceImports, AddTheUsedHeadersThatTheWritersLinesMissAfterThem) {
  struct Case {
    UsedHeaders used;
    std::string want;
  } cases[] = {
      {{}, "from header_common import *\nfrom module_constants import *\n"},
      // In the headers' order, none imported twice.
      {used({"header_sounds", "header_common", "header_presentations"}),
       "from header_common import *\nfrom module_constants import *\n"
       "from header_presentations import *\nfrom header_sounds import *\n"},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    append_imports(out, {"header_common", kModuleConstants},
                   ImportsEnd::kBlankLine, "items = [\n", c.used);
    EXPECT_EQ(out, "x" + c.want + "\nitems = [\n");
  }
}

}  // namespace
