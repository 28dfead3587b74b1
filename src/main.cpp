// The program: hands the command line to the driver and returns its status.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/platform.h"
#include "driver/driver.h"

// Started in a mod folder, by double click or from a console; see
// `msreverse --help` for the command line.
int main(int argc, char** argv) {
  init_console();
  const std::vector<std::string> args = command_line_arguments(argc, argv);
  const std::vector<std::string_view> views(args.begin(), args.end());
  return run_tool(views, stdin);
}
