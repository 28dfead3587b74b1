#ifndef MSREVERSE_CONVERTERS_POSTFX_H_
#define MSREVERSE_CONVERTERS_POSTFX_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// postfx.txt -> module_postfx.py (mode 3). Not converted yet: the loader refuses the
// file.

struct PostfxRecord {
  std::string id;
};

std::vector<PostfxRecord> load_postfx(const LoadContext& context);
OutputFile write_module_postfx(const std::vector<PostfxRecord>& records,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_POSTFX_H_
