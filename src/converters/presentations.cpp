// presentations.txt -> reversed/module_presentations.py
#include "converters/presentations.h"

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kPrefix = "prsnt_";

// Appends the mesh field: an ID constant where one names that mesh, else
// the number as compiled (which may not fit in 64 bits).
void append_mesh(std::string& out, std::string_view mesh,
                 const WriteContext& context) {
  std::optional<int64_t> value = decimal_value(mesh);
  if (value && context.ids != nullptr) {
    append_id_constant(out, context.ids->by_tag[kMeshTag], *value);
  } else {
    out.append(mesh);
  }
}

// The presentation line as the compiler lays it out,
// "prsnt_ID FLAGS MESH TRIGGER_COUNT": the id is raw and may hold blanks,
// so the line is read from its right end. Numbers must have the compiler's
// own spelling, so that a line with other spellings is read by tokens.
LineFit fit_presentation_line(std::string_view line,
                              PresentationRecord* presentation,
                              int64_t* trigger_count) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < 4 || !fields[0].starts_with(kPrefix) ||
      !is_decimal(fields[n - 3]) || !is_decimal(fields[n - 2])) {
    return LineFit::kNo;
  }
  const std::optional<int64_t> count = decimal_value(fields[n - 1]);
  if (!count || *count < 0) return LineFit::kNo;
  presentation->id =
      join_fields(std::span(fields).first(n - 3)).substr(kPrefix.size());
  presentation->flags = fields[n - 3];
  presentation->background_mesh = fields[n - 2];
  *trigger_count = *count;
  return LineFit::kYes;
}

// Reads one presentation: its line by the compiler's layout where it has
// it, else as tokens; then its triggers.
PresentationRecord read_presentation(TokenReader& reader) {
  PresentationRecord presentation;
  int64_t trigger_count = 0;
  if (!take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_presentation_line(line, &presentation, &trigger_count);
      })) {
    presentation = PresentationRecord();
    presentation.id = read_prefixed(reader, kPrefix);
    presentation.flags = read_integer(reader);
    presentation.background_mesh = read_integer(reader);
    trigger_count = read_count(reader);
  }
  presentation.triggers = read_simple_triggers(reader, trigger_count);
  return presentation;
}

}  // namespace

std::vector<PresentationRecord> load_presentations(
    const LoadContext& context) {
  return load_counted_records<PresentationRecord>(
      {.name = "presentations.txt", .header = "presentationsfile version 1"},
      *context.reporter, read_presentation);
}

void resolve_presentations(std::vector<PresentationRecord>& presentations,
                           const ResolveContext& context) {
  for (PresentationRecord& presentation : presentations) {
    resolve_simple_triggers(presentation.triggers, context);
  }
}

OutputFile write_module_presentations(
    const std::vector<PresentationRecord>& presentations,
    const WriteContext& context) {
  std::string out;
  append_imports(out,
                 {"header_common", "header_operations", "header_triggers",
                  kModuleConstants, "ID_meshes", "header_presentations"},
                 ImportsEnd::kToolConstants, "presentations = [\n",
                 context.headers);
  for (const PresentationRecord& presentation : presentations) {
    out.append("    (");
    append_quoted_bytes(out, presentation.id);
    out.append(", ");
    append_flags_by_names(out, presentation.flags,
                          RecordField::kPresentationFlags);
    out.append(", ");
    append_mesh(out, presentation.background_mesh, context);
    out.append(", ");
    write_simple_triggers(presentation.triggers, out, 1);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_presentations.py", std::move(out)};
}
