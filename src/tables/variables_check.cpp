#include <string>

#include "base/console.h"
#include "base/input.h"
#include "tables/tables.h"

void check_variables_file(std::string_view file_name) {
  TextFile file;
  if (read_text_file(file_name, &file)) return;
  std::string report("错误：打开文件 ");
  report.append(file_name).append(" 失败\n");
  report.append(
      "程序运行需要该txt，请把程序放在mod目录下，或将mod目录中的所有txt复制到程序目录下。\n");
  print(report);
  wait_for_key();
}
