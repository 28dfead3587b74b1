// The names of the store's records that statements refer to.
#include "converters/store.h"

namespace {

template <typename Record, typename Field>
std::vector<std::string_view> names_of(const std::vector<Record>& records,
                                       Field field) {
  std::vector<std::string_view> names;
  names.reserve(records.size());
  for (const Record& record : records) names.push_back(record.*field);
  return names;
}

}  // namespace

void add_store_names(const ModuleStore& store, OperandNames* names) {
  names->by_tag[3] = names_of(store.strings, &StringRecord::id);
  names->by_tag[5] = names_of(store.troops.troops, &TroopRecord::id);
  names->by_tag[11] =
      names_of(store.mission_templates, &MissionTemplateRecord::name);
  names->by_tag[12] = names_of(store.menus, &MenuRecord::id);
  names->by_tag[13] = names_of(store.scripts, &ScriptRecord::id);
}
