// The names of the store's records that statements refer to, and where a
// statement block stands among the records.
#include "converters/store.h"

#include <span>
#include <string_view>

#include "base/text.h"

namespace {

// `field` is a pointer to a member, and entry k of the result names record k. The loop must bind
// each record by reference: views into a copy would dangle. For the same reason the records may
// not be moved, removed or renamed while the names are in use.
template <typename Record, typename Field>
std::vector<std::string_view> names_of(const std::vector<Record>& records,
                                       Field field) {
  std::vector<std::string_view> names;
  names.reserve(records.size());
  for (const Record& record : records) names.push_back(record.*field);
  return names;
}

}  // namespace

// Each assignment replaces the whole list under its tag, so call this again after a change to one
// of these tables.
void add_store_names(const ModuleStore& store, OperandNames* names) {
  names->by_tag[kStringTag] = names_of(store.strings, &StringRecord::id);
  names->by_tag[kTroopTag] = names_of(store.troops.troops, &TroopRecord::id);
  names->by_tag[kMissionTemplateTag] =
      names_of(store.mission_templates, &MissionTemplateRecord::name);
  names->by_tag[kMenuTag] = names_of(store.menus, &MenuRecord::id);
  names->by_tag[kScriptTag] = names_of(store.scripts, &ScriptRecord::id);
}

namespace {

// "FILE: ID", or "FILE: #K" for a record without an id.
std::string place(std::string_view file, std::string_view id, size_t k) {
  std::string text(file);
  text.append(": ");
  if (id.empty()) {
    text.push_back('#');
    text.append(std::to_string(k));
  } else {
    text.append(id);
  }
  return text;
}

// Blocks are told apart by address, not by content: a copy of a stored block is not found, and a
// null pointer matches nothing.
bool in_triggers(std::span<const SimpleTrigger> triggers,
                 const StatementBlock* block) {
  for (const SimpleTrigger& trigger : triggers) {
    if (&trigger.block == block) return true;
  }
  return false;
}

bool in_trigger(const TriggerRecord& trigger, const StatementBlock* block) {
  return &trigger.conditions == block || &trigger.consequences == block;
}

// The place of the record of `records` that `holds(record)` the block.
template <typename Record, typename Holds, typename Id>
std::string find_place(std::string_view file,
                       const std::vector<Record>& records, Holds holds,
                       Id id) {
  for (size_t k = 0; k < records.size(); ++k) {
    if (holds(records[k])) return place(file, id(records[k]), k);
  }
  // Empty can only mean that no record matched, as place() writes at least the ": ".
  return {};
}

}  // namespace

std::string block_place(const ModuleStore& store,
                        const StatementBlock* block) {
  // An empty id makes place() fall back on the number, counted from 0: the fourth record gives
  // "#3".
  const auto no_id = [](const auto&) { return std::string(); };
  // Serves every record type that keeps its blocks in a `triggers` list of simple triggers.
  const auto simple = [block](const auto& record) {
    return in_triggers(record.triggers, block);
  };
  const auto raw_id = [](const auto& record) { return record.id; };
  // The statement files' loaders escape quotes in their texts.
  const auto escaped_id = [](const auto& record) {
    // Undoes that escaping, so that the notice shows the id as the compiled file spells it.
    return unescape_quotes(record.id);
  };
  std::string found;
  // Keeps the first place found. The argument is worked out before the call, so the later tables
  // are still searched after a hit; a block has one address, so they cannot match as well.
  const auto look = [&found](std::string text) {
    if (found.empty()) found = std::move(text);
  };
  look(find_place("scripts.txt", store.scripts,
                  [block](const ScriptRecord& r) { return &r.block == block; },
                  escaped_id));
  look(find_place("triggers.txt", store.triggers,
                  [block](const TriggerRecord& r) {
                    return in_trigger(r, block);
                  },
                  no_id));
  // A hit names only the template, not which of its triggers holds the block.
  look(find_place(
      "mission_templates.txt", store.mission_templates,
      [block](const MissionTemplateRecord& r) {
        for (const TriggerRecord& trigger : r.triggers) {
          if (in_trigger(trigger, block)) return true;
        }
        return false;
      },
      [](const MissionTemplateRecord& r) { return unescape_quotes(r.name); }));
  look(find_place("conversation.txt", store.dialogs.lines,
                  [block](const DialogLineRecord& r) {
                    return &r.conditions == block || &r.consequences == block;
                  },
                  no_id));
  // The menu's own block and those of its options all give the menu's id; the option is not told.
  look(find_place("menus.txt", store.menus,
                  [block](const MenuRecord& r) {
                    if (&r.block == block) return true;
                    for (const MenuOptionRecord& option : r.options) {
                      if (&option.conditions == block ||
                          &option.consequences == block) {
                        return true;
                      }
                    }
                    return false;
                  },
                  escaped_id));
  look(find_place("map_icons.txt", store.map_icons, simple, raw_id));
  look(find_place("item_kinds1.txt", store.items, simple, raw_id));
  look(find_place("scene_props.txt", store.scene_props, simple, raw_id));
  // These records hold a single block instead of a trigger list, so `simple` does not fit them.
  look(find_place("tableau_materials.txt", store.tableau_materials,
                  [block](const TableauMaterialRecord& r) {
                    return &r.block == block;
                  },
                  raw_id));
  look(find_place("presentations.txt", store.presentations, simple, raw_id));
  look(find_place("simple_triggers.txt", store.simple_triggers,
                  [block](const SimpleTriggerRecord& r) {
                    return &r.block == block;
                  },
                  no_id));
  return found;
}
