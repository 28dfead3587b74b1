// info_pages.txt -> reversed/module_info_pages.py
#include "converters/info_pages.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "info_pages.txt";
constexpr std::string_view kHeader = "infopagesfile version 1";
constexpr std::string_view kPrefix = "ip_";

}  // namespace

namespace {

// An info page line as the compiler lays it out, "ip_ID NAME TEXT": the id
// is raw and may hold blanks, so the line is read from its right end.
LineFit fit_info_page_line(std::string_view line, InfoPageRecord* page) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  // At least three fields leave n - 2 at one or more, so the part rejoined below always includes
  // fields[0] with its prefix, and cutting the prefix stays in range.
  if (n < 3 || !fields[0].starts_with(kPrefix)) return LineFit::kNo;
  // Everything before the last two fields is the id: "ip_a b N T" splits into four, the first two
  // are rejoined as "ip_a b", and the id is "a b".
  page->id = join_fields(std::span(fields).first(n - 2)).substr(kPrefix.size());
  page->name = fields[n - 2];
  page->text = fields[n - 1];
  // A doubled blank yields an empty field, which is reported apart from a plain fit because the
  // field may really stand on the next line.
  return page->name.empty() || page->text.empty() ? LineFit::kWithEmptyText
                                                  : LineFit::kYes;
}

InfoPageRecord read_info_page(TokenReader& reader) {
  InfoPageRecord page;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_info_page_line(line, &page);
      })) {
    return page;
  }
  // The fit may have filled the page before its line was turned down, so the token reading starts
  // from a fresh record.
  page = InfoPageRecord();
  page.id = read_prefixed(reader, kPrefix);
  page.name = read_token(reader);
  page.text = read_token(reader);
  return page;
}

}  // namespace

std::vector<InfoPageRecord> load_info_pages(const LoadContext& context) {
  return load_counted_records<InfoPageRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter,
      read_info_page);
}

// Name and text get blanks for their "_", while the id keeps its own, since it is an identifier.
// The entries are only quoted texts, so the source needs no imports.
OutputFile write_module_info_pages(const std::vector<InfoPageRecord>& pages,
                                   const WriteContext& /*context*/) {
  std::string out("info_pages = [\n");
  for (const InfoPageRecord& page : pages) {
    out.append("    (");
    append_quoted_bytes(out, page.id);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, page.name);
    out.append(", ");
    append_quoted_bytes_with_blanks(out, page.text);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_info_pages.py", std::move(out)};
}
