// The operand roles come from the headers' signature comments, kept where
// the authors' uses do not contradict them (header_names_table.inc); this
// file adds the few rules by which the authors spell those values.
#include "tables/operand_roles.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "tables/field_spelling.h"

namespace {

// Which multiplayer events a position takes: the client's (0 to 48) are
// sent to the server, the server's (50 on) to a player, and
// multiplayer_event_other_events (48) both ways. The "other" sub-events
// share the client's numbers and follow that event, so no position takes
// them.
enum class EventDirection : uint8_t { kAny, kToServer, kToPlayer };

constexpr std::string_view kEventFamily = "multiplayer_event_";
constexpr std::string_view kOtherEvents = "multiplayer_event_other_events";
constexpr std::string_view kOtherSubEvent = "multiplayer_event_other_";

// How the authors spell one family's values at operands, beside the rule
// that only a value of exactly one name is written.
struct FamilyRule {
  std::string_view family;
  bool zero_stays_number = false;  // a family of flags or item modifiers
  std::optional<RecordField> combinations = {};  // the row for OR-ed flags
  std::span<const std::string_view> only = {};   // the names written at all
  std::span<const std::string_view> left_out = {};
};

constexpr std::string_view kEveryone[] = {"grc_everyone"};
constexpr std::string_view kTrackParty[] = {"ai_bhvr_track_party"};

constexpr FamilyRule kFamilyRules[] = {
    {"tf_text", true, RecordField::kTextOverlayFlags},
    {"sf_sound", true, RecordField::kSoundFlags},
    {"mtf_music", true, RecordField::kMusicFlags},
    {"af_", true, RecordField::kAlterFlags},
    {"pf_", true},
    {"itp_", true},
    {"itcf_", true},
    {"imod_", true},
    {"grc_", false, {}, kEveryone},
    {"ai_bhvr_", false, {}, {}, kTrackParty},
};

// The values of one role that have exactly one name, sorted by value.
struct ValueNames {
  OperandRoleKind kind;
  std::string_view family;
  EventDirection direction;
  FamilyRule rule;
  std::vector<std::pair<uint64_t, const HeaderName*>> names;
  std::vector<std::string_view> headers;  // of `names` and `combinations`
};

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         text.substr(text.size() - end.size()) == end;
}

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// "s5" for 5 in "s", "pos1" for 1 in "pos": the registers' own names, not
// pos_belfry_begin, which the position registers' family also holds.
bool is_register_name(const HeaderName& name, std::string_view prefix) {
  return name.name == std::string(prefix) + std::to_string(name.value);
}

bool takes(const ValueNames& view, const HeaderName& name) {
  if (name.value_kind != HeaderValueKind::kWhole) return false;
  switch (view.kind) {
    case OperandRoleKind::kStringRegister:
      return is_register_name(name, "s");
    case OperandRoleKind::kPositionRegister:
      return is_register_name(name, "pos");
    case OperandRoleKind::kFamily:
      break;
    case OperandRoleKind::kNone:
      return false;
  }
  if (name.kind != HeaderNameKind::kFlag &&
      name.kind != HeaderNameKind::kEnum &&
      name.kind != HeaderNameKind::kCompound) {
    return false;
  }
  if (!view.rule.only.empty() && !contains(view.rule.only, name.name))
    return false;
  if (contains(view.rule.left_out, name.name)) return false;
  if (view.family == kEventFamily) {
    const bool sub_event =
        name.name.starts_with(kOtherSubEvent) && name.name != kOtherEvents;
    switch (view.direction) {
      case EventDirection::kToServer:
        return !sub_event && name.value <= 48;
      case EventDirection::kToPlayer:
        return name.value >= 50 || name.name == kOtherEvents;
      case EventDirection::kAny:
        break;
    }
  }
  return true;
}

ValueNames make_view(OperandRoleKind kind, std::string_view family,
                     EventDirection direction) {
  ValueNames view{kind, family, direction, {family}, {}, {}};
  for (const FamilyRule& rule : kFamilyRules) {
    if (rule.family == family) view.rule = rule;
  }
  const std::string_view members = kind == OperandRoleKind::kStringRegister
                                       ? "sreg"
                                   : kind == OperandRoleKind::kPositionRegister
                                       ? "posreg"
                                       : family;
  for (const HeaderName* name : family_names(members)) {
    if (takes(view, *name)) view.names.emplace_back(name->value, name);
  }
  std::stable_sort(
      view.names.begin(), view.names.end(),
      [](const auto& a, const auto& b) { return a.first < b.first; });
  // A value of two names is written by neither.
  std::vector<std::pair<uint64_t, const HeaderName*>> unique;
  for (size_t i = 0; i < view.names.size();) {
    size_t end = i + 1;
    while (end < view.names.size() &&
           view.names[end].first == view.names[i].first) {
      ++end;
    }
    if (end == i + 1) unique.push_back(view.names[i]);
    i = end;
  }
  view.names = std::move(unique);
  std::span<const std::string_view> combined;
  if (view.rule.combinations) combined = field_headers(*view.rule.combinations);
  for (std::string_view header : header_files()) {
    const bool used = contains(combined, header) ||
                      std::any_of(view.names.begin(), view.names.end(),
                                  [&](const auto& entry) {
                                    return entry.second->header == header;
                                  });
    if (used) view.headers.push_back(header);
  }
  return view;
}

struct Lookups {
  std::vector<ValueNames> views;
  std::vector<size_t> view_of_row;  // by operand_role_rows() index
};

// Built once, on first use; the static makes that safe on any thread.
const Lookups& lookups() {
  static const Lookups built = [] {
    Lookups all;
    for (const OperandRoleRow& row : operand_role_rows()) {
      EventDirection direction = EventDirection::kAny;
      if (row.kind == OperandRoleKind::kFamily && row.family == kEventFamily) {
        if (ends_with(row.operation, "_to_server"))
          direction = EventDirection::kToServer;
        if (ends_with(row.operation, "_to_player"))
          direction = EventDirection::kToPlayer;
      }
      auto same = [&](const ValueNames& view) {
        return view.kind == row.kind && view.family == row.family &&
               view.direction == direction;
      };
      auto found = std::find_if(all.views.begin(), all.views.end(), same);
      if (found == all.views.end()) {
        all.views.push_back(make_view(row.kind, row.family, direction));
        found = all.views.end() - 1;
      }
      all.view_of_row.push_back(static_cast<size_t>(found - all.views.begin()));
    }
    return all;
  }();
  return built;
}

// The index of the row of `code` and `position` in operand_role_rows(), or
// none.
std::optional<size_t> role_row(int64_t code, int position) {
  const std::span<const OperandRoleRow> rows = operand_role_rows();
  const auto key = std::make_pair(code, static_cast<int64_t>(position));
  auto found = std::lower_bound(
      rows.begin(), rows.end(), key,
      [](const OperandRoleRow& row, const std::pair<int64_t, int64_t>& key) {
        return std::make_pair(static_cast<int64_t>(row.code),
                              static_cast<int64_t>(row.position)) < key;
      });
  if (found == rows.end() || found->code != code ||
      found->position != position) {
    return std::nullopt;
  }
  return static_cast<size_t>(found - rows.begin());
}

}  // namespace

OperandRole operand_role(int64_t code, int position) {
  const std::optional<size_t> row = role_row(code, position);
  if (!row) return {};
  const OperandRoleRow& found = operand_role_rows()[*row];
  return {found.kind, found.family};
}

bool append_operand_spelling(std::string& out, int64_t code, int position,
                             int64_t value) {
  if (value < 0) return false;
  const std::optional<size_t> row = role_row(code, position);
  if (!row) return false;
  const ValueNames& view = lookups().views[lookups().view_of_row[*row]];
  if (value == 0 && view.rule.zero_stays_number) return false;
  const uint64_t key = static_cast<uint64_t>(value);
  auto found = std::lower_bound(
      view.names.begin(), view.names.end(), key,
      [](const auto& entry, uint64_t key) { return entry.first < key; });
  if (found != view.names.end() && found->first == key) {
    out.append(found->second->name);
    return true;
  }
  if (view.rule.combinations && value != 0) {
    const size_t mark = out.size();
    if (append_field_spelling(out, *view.rule.combinations, key) == 0)
      return true;
    out.resize(mark);
  }
  return false;
}

std::span<const std::string_view> operand_headers(int64_t code, int position) {
  const std::optional<size_t> row = role_row(code, position);
  if (!row) return {};
  return lookups().views[lookups().view_of_row[*row]].headers;
}
