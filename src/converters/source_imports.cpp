// The import lines that open a written source.
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kToolConstants = "marvek_constant";

void append_import(std::string& out, std::string_view module) {
  out.append("from ").append(module).append(" import *\n");
}

}  // namespace

void append_imports(std::string& out, std::span<const std::string_view> modules,
                    ImportsEnd end) {
  for (std::string_view module : modules) append_import(out, module);
  out.push_back('\n');
  if (end == ImportsEnd::kToolConstants) {
    append_import(out, kToolConstants);
    out.append("\n\n");
  }
}

void append_imports(std::string& out,
                    std::initializer_list<std::string_view> modules,
                    ImportsEnd end) {
  append_imports(out, std::span(modules.begin(), modules.size()), end);
}
