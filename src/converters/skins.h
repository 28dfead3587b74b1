#ifndef MSREVERSE_CONVERTERS_SKINS_H_
#define MSREVERSE_CONVERTERS_SKINS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// skins.txt -> module_skins.py (mode 3). Not converted yet: the loader refuses the
// file.

struct SkinRecord {
  std::string id;
};

std::vector<SkinRecord> load_skins(const LoadContext& context);
OutputFile write_module_skins(const std::vector<SkinRecord>& records,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SKINS_H_
