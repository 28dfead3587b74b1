// presentations.txt -> reversed/module_presentations.py
#include "converters/presentations.h"

#include "converters/layout.h"

std::vector<PresentationRecord> load_presentations(const LoadContext& /*context*/) {
  TextFile file = open_module_file("presentations.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

void resolve_presentations(std::vector<PresentationRecord>& /*records*/,
                            const ResolveContext& /*context*/) {}

OutputFile write_module_presentations(const std::vector<PresentationRecord>& /*records*/,
                                       const WriteContext& /*context*/) {
  return {"module_presentations.py", {}};
}
