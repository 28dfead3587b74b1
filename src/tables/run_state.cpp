#include "tables/tables.h"

namespace {

// Never destroyed: freeing a store of millions of texts at exit would cost a
// tenth of the run for nothing, since the process ends right after.
// `reset_run_state` still frees everything between runs of one process.
RunState& state_instance() {
  static RunState* state = new RunState;
  return *state;
}

template <typename Table, typename Field>
std::optional<std::string_view> field_at(const Table& table, uint32_t index,
                                         Field field) {
  if (index >= table.size()) return std::nullopt;
  return std::string_view(table[index].*field);
}

}  // namespace

RunState& run_state() { return state_instance(); }

void reset_run_state() { state_instance() = RunState(); }

std::optional<std::string_view> troop_id_at(uint32_t index) {
  return field_at(run_state().store.troops, index, &TroopRecord::id);
}

std::optional<std::string_view> script_id_at(uint32_t index) {
  return field_at(run_state().store.scripts, index, &ScriptRecord::id);
}

std::optional<std::string_view> mission_template_name_at(uint32_t index) {
  return field_at(run_state().store.mission_templates, index,
                  &MissionTemplateRecord::name);
}

std::optional<std::string_view> menu_id_at(uint32_t index) {
  return field_at(run_state().store.menus, index, &MenuRecord::id);
}

std::optional<std::string_view> string_id_at(uint32_t index) {
  return field_at(run_state().store.strings, index, &StringRecord::id);
}
