// strings.txt -> reversed/module_strings.py
#include <string>
#include <vector>

#include "converters/converters.h"
#include "driver/input.h"
#include "driver/output.h"
#include "driver/text.h"

void load_strings() {
  TextFile file = open_module_file("strings.txt");
  read_header(file, false);
  std::vector<StringRecord>& strings = run_state().store.strings;
  std::string line;
  std::vector<std::string> tokens;
  while (next_line(file, &line)) {
    normalize_line(line);
    if (line.empty()) continue;
    split_line(line, " ", &tokens);
    StringRecord record;
    // The first four characters (the "str_" prefix) are cut whatever they
    // are; a line with other than two tokens keeps no text.
    if (tokens[0].size() > 4) record.id = tokens[0].substr(4);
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
