#ifndef MSREVERSE_CONVERTERS_INFO_PAGES_H_
#define MSREVERSE_CONVERTERS_INFO_PAGES_H_

// info_pages.txt -> module_info_pages.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// A header line, a count line, then one line per page, "ip_ID NAME TEXT"
// without a trailing blank. The id is raw and may hold blanks; the name and
// the text had their blanks turned into "_" (tabs stay), so the line is read
// from its right end.

struct InfoPageRecord {
  std::string id;  // raw, without "ip_"
  std::string name;
  std::string text;
};

std::vector<InfoPageRecord> load_info_pages(const LoadContext& context);
// "info_pages = [...]" with (id, name, text) per page, the name and the
// text with blanks for their "_"; the module imports nothing.
OutputFile write_module_info_pages(const std::vector<InfoPageRecord>& pages,
                                   const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_INFO_PAGES_H_
