// Prints the table of file kinds, for the checks of the lists outside src/.
//
// One line per kind, in loading order, six fields apart by tabs:
//   input_file  progress_name  modes  id_file  id_prefix  tag
// where modes is the numbers of the run modes that convert the kind, apart
// by commas ("0,1,3"), an empty text is "-", and tag is -1 for none.
#include <cstdio>
#include <string>
#include <string_view>

#include "driver/file_kinds.h"
#include "tables/run_mode.h"

namespace {

constexpr RunMode kModes[] = {RunMode::kCompilable, RunMode::kAnnotated,
                              RunMode::kMerge, RunMode::kReadable};

std::string field(std::string_view text) {
  return text.empty() ? std::string("-") : std::string(text);
}

std::string modes_of(const FileKind& kind) {
  std::string modes;
  for (RunMode mode : kModes) {
    if (!converts_in(kind, mode)) continue;
    if (!modes.empty()) modes += ',';
    modes += std::to_string(static_cast<int>(mode));
  }
  return field(modes);
}

}  // namespace

int main() {
  for (const FileKind& kind : file_kinds()) {
    std::printf("%s\t%s\t%s\t%s\t%s\t%d\n", field(kind.input_file).c_str(),
                field(kind.progress_name).c_str(), modes_of(kind).c_str(),
                field(kind.id_file).c_str(), field(kind.id_prefix).c_str(),
                kind.tag);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
