#include "driver/driver.h"

#include <cctype>
#include <limits>

#include "converters/converters.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "base/platform.h"
#include "merge/merge.h"
#include "tables/readable_names.h"
#include "tables/tables.h"

namespace {

void show_mode_dialogue() {
  print("选择一个模式\n");
  print("0.反编译模式，此模式生成的py文件可以直接丢Module System编译\n");
  print("1.注释模式，此模式会将TROOP+xxx解析为trp_xxx字符串，但不可以直接编译\n");
  print("2.合并conversation.txt，用于修正不规范修改的txt\n");
  print(
      "3.可读模式，此模式用mod文件夹中的txt把VAR+xxx、QSTR+xxx、ITEM+xxx等解析为"
      "$变量、@字符串和itm_xxx等名字，生成的py文件可以直接丢Module System编译\n");
  print("请选择模式(输入0/1/2/3)：");
}

void convert_mod_folder() {
  make_directory("reversed");
  build_name_tables();
  write_constants_module();
  check_variables_file("variables.txt");

  load_troops();
  load_dialogs();
  load_scripts();
  load_triggers();
  load_mission_templates();
  load_menus();
  load_strings();
  // The resolver reads the names, so they are in place before its first
  // pass; other modes never read them.
  if (run_state().run_mode == kReadableMode) load_readable_names();

  format_troops();
  resolve_triggers();
  resolve_scripts();
  resolve_mission_templates();
  resolve_dialogs();
  resolve_menus();

  write_module_troops();
  write_module_game_menus();
  write_module_dialogs();
  write_module_triggers();
  write_module_mission_templates();
  write_module_scripts();
  write_module_strings();

  print("\n  *********ALL DONE*********\n\n");
  print("反编译后的文件存放在reversed文件夹下\n");
  print("marvek_constant.py里定义了一些常量\n");
  print("反编译出的module_troops.py不可以拖入ms进行编译，只可以阅读，因为关联太多\n");
  print("使用方法：将0模式和1模式（类似注释）生成的文件同时打开对照阅读\n");
}

// Returns whether the new csv was written.
bool merge_mode() {
  if (!merge_conversation()) return false;
  print("\n  *********ALL DONE*********\n\n\n");
  print("  *******生成新的csv文件放在reversed文件夹下*******\n\n");
  return true;
}

}  // namespace

int run_mode(int mode) {
  run_state().run_mode = mode;
  bool completed;
  try {
    if (mode == 2) {
      completed = merge_mode();
    } else {
      convert_mod_folder();
      completed = true;
    }
  } catch (const FatalError& error) {
    print(error.message);
    if (error.wait_for_key) wait_for_key();
    return 1;
  }
  wait_for_key();
  return completed && !run_state().output_failed ? 0 : 1;
}

int read_mode_number(std::FILE* input) {
  int c = std::fgetc(input);
  while (c != EOF && std::isspace(c)) c = std::fgetc(input);
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(input);
  }
  if (c == EOF || !std::isdigit(c)) return 0;
  int64_t value = 0;
  while (c != EOF && std::isdigit(c)) {
    if (value <= std::numeric_limits<int32_t>::max()) {
      value = value * 10 + (c - '0');
    }
    c = std::fgetc(input);
  }
  if (c != EOF) std::ungetc(c, input);
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int>(value);
}

int run_tool(std::FILE* input) {
  show_mode_dialogue();
  int mode = read_mode_number(input);
  return run_mode(mode);
}
