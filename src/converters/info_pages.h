#ifndef MSREVERSE_CONVERTERS_INFO_PAGES_H_
#define MSREVERSE_CONVERTERS_INFO_PAGES_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// info_pages.txt -> module_info_pages.py (mode 3). Not converted yet: the loader refuses the
// file.

struct InfoPageRecord {
  std::string id;
};

std::vector<InfoPageRecord> load_info_pages(const LoadContext& context);
OutputFile write_module_info_pages(const std::vector<InfoPageRecord>& records,
                                    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_INFO_PAGES_H_
