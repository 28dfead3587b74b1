// The texts of the constants modules that the written sources import.

#include "tables/operand_kinds.h"
#include "tables/tables.h"

std::string constants_module_text(bool complete) {
  std::string text;
  for (const OperandKind& kind : operand_kinds()) {
    if (!kind.in_constants_module &&
        !(complete && kind.spelling == OperandSpelling::kConstant)) {
      continue;
    }
    text.append(kind.constant);
    // The MUSIC line has a tab after its name, as the files that modders
    // already have do; the others are padded to 16 characters, with one blank
    // at least.
    if (kind.constant == "MUSIC") {
      text.append("\t       ");
    } else {
      text.append(kind.constant.size() < 16 ? 16 - kind.constant.size() : 1,
                  ' ');
    }
    text.append("= ");
    if (kind.tag < 10) text.push_back(' ');
    text.append(std::to_string(kind.tag)).append("<<56\n");
  }
  text.append("\n\n");
  return text;
}

std::string module_constants_text(const std::set<int64_t>& registers) {
  std::string text(
      "# The registers that the headers do not name, as the sources use "
      "them.\n");
  for (int64_t number : registers) {
    text.append("reg").append(std::to_string(number)).append(" = ");
    const int64_t value = (int64_t{kRegisterTag} << kTagShift) + number;
    text.append(std::to_string(value)).append("\n");
  }
  return text;
}
