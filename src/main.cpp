#include <cstdio>

#include "base/console.h"
#include "driver/driver.h"

// Started in a mod folder: arguments are ignored, the mode comes from the
// console.
int main() {
  init_console();
  return run_tool(stdin);
}
