#ifndef MSREVERSE_CONVERTERS_PARTIES_H_
#define MSREVERSE_CONVERTERS_PARTIES_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// parties.txt -> module_parties.py (mode 3). Not converted yet: the loader refuses the
// file.

struct PartyRecord {
  std::string id;
};

std::vector<PartyRecord> load_parties(const LoadContext& context);
OutputFile write_module_parties(const std::vector<PartyRecord>& records,
                                 const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTIES_H_
