// item_kinds1.txt -> reversed/module_items.py
#include "converters/items.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/output.h"
#include "base/reporter.h"
#include "base/text.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "tables/field_spelling.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kFileName = "item_kinds1.txt";
constexpr std::string_view kHeader = "itemsfile version 3";
constexpr std::string_view kPrefix = "itm_";
constexpr size_t kNumbers = 17;  // flags to swing damage, at the line's end
constexpr size_t kStats = 13;    // weight to swing damage
constexpr size_t kHitPoints = 10;  // among the seventeen

// The hit points hold bits 40 to 55 of the packed number, the swing damage
// bits 50 to 59: six bits are both.
constexpr int kSharedShift = 10;
constexpr int kSharedMask = 0x3f;
// Below this the shared bits of a swing damage without a damage type read
// as hit points from 1024 up.
constexpr int kHitPointsSwingBelow = 8;

// The weight in quarters, the window of bits 24 to 31, of the "%f" text
// `text`; `exact` tells whether the compiler prints exactly `text` for it.
std::optional<int> weight_quarters(std::string_view text, bool* exact) {
  if (!is_fixed6(text)) return std::nullopt;
  double weight = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), weight);
  if (error == std::errc::result_out_of_range) {
    // Huge when a digit before the point is not 0, else tiny.
    const std::string_view whole = text.substr(0, text.find('.'));
    const bool huge =
        whole.find_first_of("123456789") != std::string_view::npos;
    weight = huge && !text.starts_with('-') ? 1e300 : 0;
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  // Beyond the window the weight is held to it, which reads better than
  // the bits that a mask would leave.
  const double quarters = std::trunc(weight * 4);
  const int kept = quarters < 0     ? 0
                   : quarters > 255 ? 255
                                    : static_cast<int>(quarters);
  *exact = fixed6_text(kept / 4.0) == text;
  return kept;
}

// Reads an integer stat of `width` bits into `value`; a value beyond the
// window keeps the bits that the window holds and sets `*beyond`.
bool read_window(std::string_view text, int width, int* value, bool* beyond) {
  const std::optional<int64_t> read = decimal_value(text);
  if (!read) return false;
  const uint64_t mask = (uint64_t{1} << width) - 1;
  if (*read < 0 || static_cast<uint64_t>(*read) > mask) *beyond = true;
  *value = static_cast<int>(static_cast<uint64_t>(*read) & mask);
  return true;
}

// Reads `count` groups " NAME BITS " that make up `groups` exactly. A mesh
// name is raw and may hold blanks, so each group but the last ends at the
// first " BITS " that the next group's blank follows, and the last takes
// everything up to the final " BITS ". Every reading gives the same bytes
// back, and this one is found whenever one exists: the earliest end of a
// group leaves the most room for the groups after it. Each group takes four
// bytes at least, so a count beyond the groups present stops early.
bool read_mesh_groups(std::string_view groups, int64_t count,
                      std::vector<ItemMesh>* meshes) {
  constexpr size_t npos = std::string_view::npos;
  size_t at = 0;
  for (int64_t k = 0; k < count; ++k) {
    if (at >= groups.size() || groups[at] != ' ') return false;
    size_t name_end = npos;
    size_t group_end = npos;
    if (k + 1 == count) {
      if (groups.size() - at < 4 || groups.back() != ' ') return false;
      const size_t blank = groups.rfind(' ', groups.size() - 2);
      if (blank <= at ||
          !is_decimal(groups.substr(blank + 1, groups.size() - 2 - blank))) {
        return false;
      }
      name_end = blank;
      group_end = groups.size();
    } else {
      for (size_t blank = groups.find(' ', at + 1); blank != npos;
           blank = groups.find(' ', blank + 1)) {
        const size_t bits_end = groups.find(' ', blank + 1);
        if (bits_end == npos || bits_end + 1 >= groups.size()) return false;
        if (groups[bits_end + 1] == ' ' &&
            is_decimal(groups.substr(blank + 1, bits_end - blank - 1))) {
          name_end = blank;
          group_end = bits_end + 1;
          break;
        }
      }
      if (name_end == npos) return false;
    }
    meshes->push_back(
        {std::string(groups.substr(at + 1, name_end - at - 1)),
         std::string(groups.substr(name_end + 1, group_end - name_end - 2))});
    at = group_end;
  }
  return at == groups.size();
}

// Items that share one kind of report: the first one's texts and how many.
struct Finding {
  int64_t count = 0;
  std::string id;
  std::string first;
  std::string second;

  void add(std::string_view item_id, std::string_view a = {},
           std::string_view b = {}) {
    if (count++ == 0) {
      id = item_id;
      first = a;
      second = b;
    }
  }
};

struct Findings {
  Finding names_differ;
  Finding id_changes;
  Finding hit_points;
  Finding range;
};

// What an item line holds besides its record's fields, for the reports.
struct ItemLine {
  std::string name_copy;
  std::string hit_points;  // as printed
  ItemStatsLoss loss;
};

// The item line as the compiler lays it out, " itm_ID NAME NAME COUNT ",
// the groups " MESH BITS " and " FLAGS ... SWING": the mesh names are raw
// and may hold blanks, so the seventeen numbers are taken from the right,
// the fixed fields from the left and the mesh groups from what lies
// between. Numbers must have the compiler's own spelling (the weight "%f"
// text), so that a line with other spellings is read by tokens. An empty
// text never stands for a moved line end here, since the line ends with
// numbers: every fit is the compiler's own line.
LineFit fit_item_line(std::string_view line, ItemRecord* item,
                      ItemLine* extra) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  // The five fields before the meshes, an empty one where the meshes (or
  // the blank after the count) end, and the seventeen numbers.
  if (n < 5 + 1 + kNumbers || !fields[0].empty() ||
      !fields[1].starts_with(kPrefix)) {
    return LineFit::kNo;
  }
  const std::optional<int64_t> mesh_count = decimal_value(fields[4]);
  if (!mesh_count || *mesh_count < 0) return LineFit::kNo;
  std::span<const std::string_view> numbers =
      std::span(fields).last(kNumbers);
  for (size_t k = 0; k < kNumbers - kStats; ++k) {
    if (!is_decimal(numbers[k])) return LineFit::kNo;
  }
  std::span<const std::string_view> stats = numbers.last(kStats);
  if (!is_fixed6(stats[0]) ||
      !read_item_stats(stats, &item->stats, &extra->loss)) {
    return LineFit::kNo;
  }
  // The mesh groups lie between the blank after the count and the blank
  // before the flags.
  const size_t begin = static_cast<size_t>(fields[4].data() - line.data()) +
                       fields[4].size() + 1;
  const size_t end = static_cast<size_t>(numbers[0].data() - line.data()) - 1;
  if (!read_mesh_groups(line.substr(begin, end - begin), *mesh_count,
                        &item->meshes)) {
    return LineFit::kNo;
  }
  item->id = fields[1].substr(kPrefix.size());
  item->name = fields[2];
  extra->name_copy = fields[3];
  item->flags = numbers[0];
  item->capabilities = numbers[1];
  item->value = numbers[2];
  item->modifiers = numbers[3];
  extra->hit_points = numbers[kHitPoints];
  return LineFit::kYes;
}

// The same fields read as tokens, each mesh name one token.
void read_item_tokens(TokenReader& reader, ItemRecord* item,
                      ItemLine* extra) {
  item->id = read_prefixed(reader, kPrefix);
  item->name = read_token(reader);
  extra->name_copy = read_token(reader);
  const int64_t mesh_count = read_count(reader);
  item->meshes.reserve(most_records(reader, mesh_count));
  for (int64_t k = 0; k < mesh_count; ++k) {
    ItemMesh mesh;
    mesh.name = read_token(reader);
    mesh.bits = read_integer(reader);
    item->meshes.push_back(std::move(mesh));
  }
  item->flags = read_integer(reader);
  item->capabilities = read_integer(reader);
  item->value = read_integer(reader);
  item->modifiers = read_integer(reader);
  // The weight in its "%f" text, the other stats as "%d" prints them and
  // within 64 bits: what read_item_stats reads.
  std::string printed[kStats];
  printed[0] = read_fixed6(reader);
  for (size_t k = 1; k < kStats; ++k) {
    printed[k] = std::to_string(read_int64(reader));
  }
  const std::vector<std::string_view> views(std::begin(printed),
                                            std::end(printed));
  read_item_stats(views, &item->stats, &extra->loss);
  extra->hit_points = printed[kHitPoints - (kNumbers - kStats)];
}

// Whether the compiler's layout shows an empty factions line: the count
// " 0" stood alone on its line (which `reader` has just read), and an empty
// line follows it. Without the list the trigger count follows at once. The
// tokens alone cannot tell an empty list from none, so only an item whose
// line kept the compiler's layout is read by this: the same tokens laid out
// otherwise give the shorter record, which the game reads alike.
bool empty_factions_line_follows(const TokenReader& reader) {
  const std::string_view content = reader.content;
  const size_t count_end = reader.at;
  const size_t line_start = content.rfind('\n', count_end - 1);
  if (line_start == std::string_view::npos ||
      content.substr(line_start + 1, count_end - line_start - 1) != " 0") {
    return false;
  }
  std::string_view rest = content.substr(count_end);
  for (int line = 0; line < 2; ++line) {
    while (rest.starts_with('\r')) rest.remove_prefix(1);
    if (!rest.starts_with('\n')) return false;
    rest.remove_prefix(1);
  }
  return true;
}

// Reads the faction count and the factions. The compiler writes the
// factions line only where the source has the factions field (even an
// empty one), so a count of 0 stands for an empty field where an item in
// the compiler's layout (`laid_out`) shows the empty factions line, and for
// no field otherwise.
void read_factions(TokenReader& reader, bool laid_out, ItemRecord* item) {
  const int64_t count = read_count(reader);
  if (count == 0) {
    item->has_factions = laid_out && empty_factions_line_follows(reader);
    return;
  }
  item->has_factions = true;
  item->factions.reserve(most_records(reader, count));
  for (int64_t k = 0; k < count; ++k) {
    item->factions.push_back(read_integer(reader));
  }
}

void note_findings(const ItemRecord& item, const ItemLine& line,
                   Findings* findings) {
  if (line.name_copy != item.name) {
    findings->names_differ.add(item.id, item.name, line.name_copy);
  }
  if (identifier_rule(item.id) != item.id) findings->id_changes.add(item.id);
  if (line.loss.hit_points) findings->hit_points.add(item.id, line.hit_points);
  if (line.loss.range) findings->range.add(item.id);
}

// Reads one item: its line by the compiler's layout where it has it, else
// as tokens; then its factions and its triggers.
ItemRecord read_item(TokenReader& reader, Findings* findings) {
  ItemRecord item;
  ItemLine line;
  const bool laid_out =
      take_fitting_line(reader, kPrefix, [&](std::string_view text) {
        return fit_item_line(text, &item, &line);
      });
  if (!laid_out) {
    item = ItemRecord();
    line = ItemLine();
    read_item_tokens(reader, &item, &line);
  }
  note_findings(item, line, findings);
  read_factions(reader, laid_out, &item);
  item.triggers = read_simple_triggers(reader, read_count(reader));
  return item;
}

void report_findings(Reporter& reporter, const Findings& findings) {
  const Finding& names = findings.names_differ;
  if (names.count > 0) {
    report(reporter, MessageId::kItemNamesDiffer,
           {MessageArg::input(names.id), MessageArg::input(names.first),
            MessageArg::input(names.second), names.count});
  }
  if (findings.id_changes.count > 0) {
    report(reporter, MessageId::kItemIdChanges,
           {MessageArg::input(findings.id_changes.id),
            findings.id_changes.count});
  }
  const Finding& hit_points = findings.hit_points;
  if (hit_points.count > 0) {
    report(reporter, MessageId::kItemHitPointsLost,
           {MessageArg::input(hit_points.id),
            MessageArg::input(hit_points.first), hit_points.count});
  }
  if (findings.range.count > 0) {
    report(reporter, MessageId::kItemStatsBeyondRange,
           {MessageArg::input(findings.range.id), findings.range.count});
  }
}

// A field of flags or packed bits, a "%d" text: by the names of `field`
// where it holds a value of 64 bits, as every field that this compiler
// prints does, else as the number it is.
void append_bits_field(std::string& out, RecordField field,
                       std::string_view number) {
  if (const std::optional<uint64_t> value = unsigned_value(number)) {
    append_field_spelling(out, field, *value);
  } else {
    out.append(number);
  }
}

// The stats by the helpers of the item's type, which the low byte of its
// flags holds (an item whose flags are no 64-bit number takes the base
// helpers, which give the same bits). The loader leaves every stat within
// its window, where the helpers always have a spelling.
void append_stats(std::string& out, const ItemRecord& item) {
  const uint64_t flags = unsigned_value(item.flags).value_or(0);
  append_item_stat_helpers(out, item.stats, flags);
}

// Where the ixmesh_ value of a mesh's bits starts; the imodbit_ flags lie
// below it.
constexpr int kMeshKindShift = 60;

// Whether a modifier-bits field or a mesh's bits hold a modifier bit, which
// the source writes by its imodbit_ name (a bit that no name covers is
// written as a number and needs no import; importing for it does no harm).
bool writes_modifier_names(const std::vector<ItemRecord>& items) {
  constexpr uint64_t kModifierBits = (uint64_t{1} << kMeshKindShift) - 1;
  for (const ItemRecord& item : items) {
    if (unsigned_value(item.modifiers).value_or(0) != 0) return true;
    for (const ItemMesh& mesh : item.meshes) {
      if ((unsigned_value(mesh.bits).value_or(0) & kModifierBits) != 0) {
        return true;
      }
    }
  }
  return false;
}

void append_faction(std::string& out, const WriteContext& context,
                    std::string_view faction) {
  const std::optional<int64_t> position = decimal_value(faction);
  if (context.ids != nullptr && position) {
    append_id_constant(out, context.ids->by_tag[kFactionTag], *position);
  } else {
    out.append(faction);
  }
}

}  // namespace

bool read_item_stats(std::span<const std::string_view> printed,
                     ItemStats* stats, ItemStatsLoss* loss) {
  if (printed.size() != kStats) return false;
  bool exact = false;
  const std::optional<int> quarters = weight_quarters(printed[0], &exact);
  if (!quarters) return false;
  stats->weight_quarters = *quarters;
  bool beyond = !exact;
  struct Window {
    int* value;
    int width;
  } const windows[] = {
      {&stats->abundance, 8},     {&stats->head_armor, 8},
      {&stats->body_armor, 8},    {&stats->leg_armor, 8},
      {&stats->difficulty, 8},    {&stats->hit_points, 16},
      {&stats->speed_rating, 8},  {&stats->missile_speed, 10},
      {&stats->weapon_length, 10}, {&stats->max_ammo, 8},
      {&stats->thrust_damage, 10}, {&stats->swing_damage, 10},
  };
  for (size_t k = 0; k < std::size(windows); ++k) {
    if (!read_window(printed[k + 1], windows[k].width, windows[k].value,
                     &beyond)) {
      return false;
    }
  }
  // An abundance of 0 is printed as 100; 0 itself comes from no compiler.
  if (stats->abundance == 0) beyond = true;
  if (stats->abundance == 0 || stats->abundance == 100) stats->abundance = 0;
  // The shared bits are the swing damage's: hit points printed without them
  // keep their low ten bits. Where the two agree, the shared bits read as
  // hit points when the hit points have low bits of their own and the swing
  // damage is below 8 points of cutting damage (a shield of 1200 hit
  // points), else as swing damage (a weapon's 14 points of blunt damage).
  const int low_bits = stats->hit_points & ((1 << kSharedShift) - 1);
  if ((stats->hit_points >> kSharedShift) !=
      (stats->swing_damage & kSharedMask)) {
    loss->hit_points = true;
    stats->hit_points = low_bits;
  } else if (stats->swing_damage < kHitPointsSwingBelow && low_bits != 0) {
    stats->swing_damage = 0;
  } else {
    stats->hit_points = low_bits;
  }
  loss->range = beyond;
  return true;
}

std::vector<ItemRecord> load_items(const LoadContext& context) {
  Findings findings;
  std::vector<ItemRecord> items = load_counted_records<ItemRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter,
      [&](TokenReader& r) { return read_item(r, &findings); });
  report_findings(*context.reporter, findings);
  return items;
}

void resolve_items(std::vector<ItemRecord>& items,
                   const ResolveContext& context) {
  for (ItemRecord& item : items) {
    resolve_simple_triggers(item.triggers, context);
  }
}

OutputFile write_module_items(const std::vector<ItemRecord>& items,
                              const WriteContext& context) {
  std::string out;
  // Every name that the fields write is header_items', but for the
  // modifier bits' names, which only a source that writes one imports.
  constexpr std::string_view kHeaders[] = {
      "header_common", "header_operations", "header_triggers",
      "header_items",  kModuleConstants,    "ID_factions",
      "header_item_modifiers"};
  const std::span<const std::string_view> headers(kHeaders);
  append_imports(out,
                 writes_modifier_names(items)
                     ? headers
                     : headers.first(headers.size() - 1),
                 ImportsEnd::kToolConstants, "items = [\n", context.headers);
  for (const ItemRecord& item : items) {
    out.append("    [");
    append_quoted_bytes(out, item.id);
    out.append(", ");
    // The compiler writes the name's blanks as "_"; the id keeps its own.
    append_quoted_bytes_with_blanks(out, item.name);
    out.append(", [");
    for (size_t k = 0; k < item.meshes.size(); ++k) {
      if (k > 0) out.append(", ");
      out.push_back('(');
      append_quoted_bytes(out, item.meshes[k].name);
      out.append(", ");
      append_bits_field(out, RecordField::kItemMeshBits, item.meshes[k].bits);
      out.push_back(')');
    }
    out.append("], ");
    append_bits_field(out, RecordField::kItemFlags, item.flags);
    out.append(", ");
    append_bits_field(out, RecordField::kItemCapabilities, item.capabilities);
    out.append(", ").append(item.value).append(",\n        ");
    append_stats(out, item);
    out.append(", ");
    append_bits_field(out, RecordField::kItemModifierBits, item.modifiers);
    if (!item.triggers.empty() || item.has_factions) {
      out.append(",\n        ");
      write_simple_triggers(item.triggers, out, 2);
    }
    if (item.has_factions) {
      out.append(", [");
      for (size_t k = 0; k < item.factions.size(); ++k) {
        if (k > 0) out.append(", ");
        append_faction(out, context, item.factions[k]);
      }
      out.push_back(']');
    }
    out.append("],\n");
  }
  out.append("]\n");
  return {"module_items.py", std::move(out)};
}
