// The check that variables.txt is there, which modes 0 and 1 make.

#include "base/input.h"
#include "tables/tables.h"

void check_variables_file(Reporter& reporter) {
  constexpr std::string_view kFileName = "variables.txt";
  TextFile file;
  if (read_text_file(kFileName, &file)) return;
  report_and_wait(reporter, MessageId::kVariablesMissing, {kFileName});
}
