#ifndef MSREVERSE_CONVERTERS_FACTIONS_H_
#define MSREVERSE_CONVERTERS_FACTIONS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// factions.txt -> module_factions.py (mode 3). Not converted yet: the loader refuses the
// file.

struct FactionRecord {
  std::string id;
};

std::vector<FactionRecord> load_factions(const LoadContext& context);
OutputFile write_module_factions(const std::vector<FactionRecord>& records,
                                  const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_FACTIONS_H_
