// postfx.txt -> reversed/module_postfx.py
#include "converters/postfx.h"

#include "converters/layout.h"

std::vector<PostfxRecord> load_postfx(const LoadContext& /*context*/) {
  TextFile file = open_module_file("postfx.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_postfx(const std::vector<PostfxRecord>& /*records*/,
                                const WriteContext& /*context*/) {
  return {"module_postfx.py", {}};
}
