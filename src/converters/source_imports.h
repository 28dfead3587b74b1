#ifndef MSREVERSE_CONVERTERS_SOURCE_IMPORTS_H_
#define MSREVERSE_CONVERTERS_SOURCE_IMPORTS_H_

// The import lines that open a written source, spelled in one place for
// every writer.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "statements/used_headers.h"

// The module of the mod's own constants ("module_constants.py"), which most
// sources import among their header modules.
inline constexpr std::string_view kModuleConstants = "module_constants";

// What follows the import lines of a source.
enum class ImportsEnd {
  kBlankLine,
  // A blank line, the import of the tool's constants module
  // ("marvek_constant.py", the operand kinds' constants that statement
  // blocks spell; see tables/tables.h) and two blank lines: what every
  // source with statement blocks imports last.
  kToolConstants,
  // A blank line and the import of the module constants, then what
  // kToolConstants gives: both constants modules apart from the headers.
  kConstantsApart,
};

// Appends the opening of a source: "from MODULE import *" and a line end
// for each of `modules`, in the order given (a module given twice is
// imported twice), then one for each header of `used` that `modules` lacks,
// in the order of header_files(), what `end` gives, then `list_start`, the
// line that opens the source's list ("items = [\n"; may be empty). Room is
// made for exactly these bytes first, so that a writer's text grows from
// there by the same steps as a text made from them at once. The names are
// the writers' own and the headers', never bytes of the input.
void append_imports(std::string& out, std::span<const std::string_view> modules,
                    ImportsEnd end, std::string_view list_start,
                    UsedHeaders used = {});
void append_imports(std::string& out,
                    std::initializer_list<std::string_view> modules,
                    ImportsEnd end, std::string_view list_start,
                    UsedHeaders used = {});

#endif  // MSREVERSE_CONVERTERS_SOURCE_IMPORTS_H_
