#ifndef MSREVERSE_CONVERTERS_PRESENTATIONS_H_
#define MSREVERSE_CONVERTERS_PRESENTATIONS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// presentations.txt -> module_presentations.py (mode 3). Not converted yet: the loader refuses the
// file.

struct PresentationRecord {
  std::string id;
};

std::vector<PresentationRecord> load_presentations(const LoadContext& context);
void resolve_presentations(std::vector<PresentationRecord>& records,
                            const ResolveContext& context);
OutputFile write_module_presentations(const std::vector<PresentationRecord>& records,
                                       const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PRESENTATIONS_H_
