// parties.txt -> reversed/module_parties.py
#include "converters/parties.h"

#include "converters/layout.h"

std::vector<PartyRecord> load_parties(const LoadContext& /*context*/) {
  TextFile file = open_module_file("parties.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_parties(const std::vector<PartyRecord>& /*records*/,
                                 const WriteContext& /*context*/) {
  return {"module_parties.py", {}};
}
