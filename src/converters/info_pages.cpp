// info_pages.txt -> reversed/module_info_pages.py
#include "converters/info_pages.h"

#include "converters/layout.h"

std::vector<InfoPageRecord> load_info_pages(const LoadContext& /*context*/) {
  TextFile file = open_module_file("info_pages.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_info_pages(const std::vector<InfoPageRecord>& /*records*/,
                                    const WriteContext& /*context*/) {
  return {"module_info_pages.py", {}};
}
