// The import lines that open a written source.
#include "converters/source_imports.h"

#include <algorithm>

#include "tables/header_names.h"

namespace {

constexpr std::string_view kToolConstants = "marvek_constant";

void append_import(std::string& out, std::string_view module) {
  out.append("from ").append(module).append(" import *\n");
}

}  // namespace

// The opening is built in a string of its own, so that its full length is known before `out` has
// to grow.
void append_imports(std::string& out, std::span<const std::string_view> modules,
                    ImportsEnd end, std::string_view list_start,
                    UsedHeaders used) {
  std::string opening;
  for (std::string_view module : modules) append_import(opening, module);
  const std::span<const std::string_view> headers = header_files();
  for (size_t k = 0; k < headers.size(); ++k) {
    // The index `k` is both the position in header_files() and the number that `used` is asked
    // about, so the two must keep the same numbering. A header that `modules` already names is
    // left out here, or it would be imported twice.
    if (used.has(k) && std::find(modules.begin(), modules.end(), headers[k]) ==
                           modules.end()) {
      append_import(opening, headers[k]);
    }
  }
  opening.push_back('\n');
  if (end == ImportsEnd::kConstantsApart) {
    append_import(opening, kModuleConstants);
    opening.push_back('\n');
  }
  // kConstantsApart passes through both branches: a blank line, module_constants, a blank line,
  // the tool's module, then two blank lines.
  if (end != ImportsEnd::kBlankLine) {
    append_import(opening, kToolConstants);
    opening.append("\n\n");
  }
  opening.append(list_start);
  out.reserve(out.size() + opening.size());
  out.append(opening);
}

void append_imports(std::string& out,
                    std::initializer_list<std::string_view> modules,
                    ImportsEnd end, std::string_view list_start,
                    UsedHeaders used) {
  append_imports(out, std::span(modules.begin(), modules.size()), end,
                 list_start, used);
}
