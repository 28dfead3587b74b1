// info_pages.txt -> reversed/module_info_pages.py
#include "converters/info_pages.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "info_pages.txt";
constexpr std::string_view kHeader = "infopagesfile version 1";

}  // namespace

std::vector<InfoPageRecord> load_info_pages(const LoadContext& /*context*/) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, kHeader);
  const int64_t count = read_count_line(file);
  std::vector<InfoPageRecord> pages;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    const size_t n = fields.size();
    if (n < 3 || !fields[0].starts_with("ip_")) throw_malformed(file);
    InfoPageRecord page;
    page.id = join_fields(std::span(fields).first(n - 2)).substr(3);
    page.name = fields[n - 2];
    page.text = fields[n - 1];
    pages.push_back(std::move(page));
  }
  expect_end_of_file(file);
  return pages;
}

OutputFile write_module_info_pages(const std::vector<InfoPageRecord>& pages,
                                   const WriteContext& /*context*/) {
  std::string out("info_pages = [\n");
  for (const InfoPageRecord& page : pages) {
    out.append("  (");
    append_quoted_bytes(out, page.id);
    out.append(", ");
    append_quoted_bytes(out, page.name);
    out.append(", ");
    append_quoted_bytes(out, page.text);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_info_pages.py", std::move(out)};
}
