// strings.txt -> reversed/module_strings.py
#include <string>
#include <vector>

#include "converters/converters.h"
#include "base/console.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"

void load_strings() {
  TextFile file = open_module_file("strings.txt");
  read_header(file, false, "stringsfile version 1");
  std::vector<StringRecord>& strings = run_state().store.strings;
  std::string line;
  std::vector<std::string> tokens;
  while (next_line(file, &line)) {
    normalize_line(line);
    if (line.empty()) continue;
    split_line(line, " ", &tokens);
    // Hand-edited files hold comment lines; taking them as strings would
    // move every later string reference.
    if (!tokens[0].starts_with("str_")) {
      std::string warning("注意：strings.txt第");
      append_decimal(warning, file.line_number);
      warning.append("行不是字符串记录，已跳过\n");
      print(warning);
      continue;
    }
    StringRecord record;
    // A line with other than two tokens keeps no text.
    record.id = tokens[0].substr(4);
    if (tokens.size() == 2) record.text = std::move(tokens[1]);
    strings.push_back(std::move(record));
  }
  finish_loading();
}

void write_module_strings() {
  begin_writing("module_strings.py");
  std::string out("strings = [\n");
  for (const StringRecord& record : run_state().store.strings) {
    out.append("\t(");
    append_quoted(out, record.id);
    out.push_back(',');
    append_quoted(out, record.text);
    out.append("),\n");
  }
  out.push_back(']');
  write_output_file(output_path("module_strings.py"), out, true);
}
