// party_templates.txt -> reversed/module_party_templates.py
#include "converters/party_templates.h"

#include "converters/layout.h"

std::vector<PartyTemplateRecord> load_party_templates(const LoadContext& /*context*/) {
  TextFile file = open_module_file("party_templates.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_party_templates(const std::vector<PartyTemplateRecord>& /*records*/,
                                         const WriteContext& /*context*/) {
  return {"module_party_templates.py", {}};
}
