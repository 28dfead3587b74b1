// strings.txt -> reversed/module_strings.py
#include <string>
#include <vector>

#include "converters/converters.h"
#include "base/input.h"
#include "base/output.h"

std::vector<StringRecord> load_strings(const LoadContext& context) {
  TextFile file = open_module_file("strings.txt");
  read_header(file, false, "stringsfile version 1");
  std::vector<StringRecord> strings;
  std::string line;
  std::vector<std::string_view> tokens;
  while (next_tokens(file, &line, &tokens)) {
    if (tokens.empty()) continue;
    // Hand-edited files hold comment lines; taking them as strings would
    // move every later string reference.
    if (!tokens[0].starts_with("str_")) {
      report(*context.reporter, MessageId::kNotAStringRecord,
             {file.line_number});
      continue;
    }
    StringRecord record;
    // A line with other than two tokens keeps no text.
    record.id = tokens[0].substr(4);
    if (tokens.size() == 2) record.text = tokens[1];
    strings.push_back(std::move(record));
  }
  return strings;
}

OutputFile write_module_strings(const std::vector<StringRecord>& strings) {
  std::string out("strings = [\n");
  for (const StringRecord& record : strings) {
    out.append("\t(");
    append_quoted(out, record.id);
    out.push_back(',');
    append_quoted(out, record.text);
    out.append("),\n");
  }
  out.push_back(']');
  return {"module_strings.py", std::move(out)};
}
