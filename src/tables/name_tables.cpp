// The names of operations and of trigger timings, looked up by their values:
// tables built from the rows on first use.
#include <map>
#include <vector>

#include "tables/operation_names.h"
#include "tables/tables.h"

namespace {

struct TriggerIntervalRow {
  int value;
  const char* name;
};

// trigger_interval_names() turns these whole values into double keys, which hold every int
// exactly, so -5 here is found as -5.0.
constexpr TriggerIntervalRow kTriggerIntervalRows[] = {
    {-5, "ti_simulate_battle"},
    {-6, "ti_on_party_encounter"},
    {-8, "ti_question_answered"},
    {-15, "ti_server_player_joined"},
    {-16, "ti_on_multiplayer_mission_end"},
    {-19, "ti_before_mission_start"},
    {-20, "ti_after_mission_start"},
    {-21, "ti_tab_pressed"},
    {-22, "ti_inventory_key_pressed"},
    {-23, "ti_escape_pressed"},
    {-24, "ti_battle_window_opened"},
    {-25, "ti_on_agent_spawn"},
    {-26, "ti_on_agent_killed_or_wounded"},
    {-27, "ti_on_agent_knocked_down"},
    {-28, "ti_on_agent_hit"},
    {-29, "ti_on_player_exit"},
    {-30, "ti_on_leave_area"},
    {-40, "ti_on_scene_prop_init"},
    {-42, "ti_on_scene_prop_hit"},
    {-43, "ti_on_scene_prop_destroy"},
    {-44, "ti_on_scene_prop_use"},
    {-45, "ti_on_scene_prop_is_animating"},
    {-46, "ti_on_scene_prop_animation_finished"},
    {-47, "ti_on_scene_prop_start_use"},
    {-48, "ti_on_scene_prop_cancel_use"},
    {-50, "ti_on_init_item"},
    {-51, "ti_on_weapon_attack"},
    {-52, "ti_on_missile_hit"},
    {-53, "ti_on_item_picked_up"},
    {-54, "ti_on_item_dropped"},
    {-55, "ti_on_agent_mount"},
    {-56, "ti_on_agent_dismount"},
    {-57, "ti_on_item_wielded"},
    {-58, "ti_on_item_unwielded"},
    {-60, "ti_on_presentation_load"},
    {-61, "ti_on_presentation_run"},
    {-62, "ti_on_presentation_event_state_change"},
    {-63, "ti_on_presentation_mouse_enter_leave"},
    {-64, "ti_on_presentation_mouse_press"},
    {-70, "ti_on_init_map_icon"},
    {-71, "ti_on_order_issued"},
    {100000000, "ti_once"},
};

// Indexed by operation code: the resolver looks up every statement. Built
// once, on the first lookup, by whichever thread makes it (a function-local
// static is initialised once and thread-safely).
const std::vector<std::string_view>& operation_names() {
  static const std::vector<std::string_view> names = [] {
    // The last row's code sizes the vector, so the rows must end with their highest code, and
    // there must be at least one row.
    const int32_t highest = kOperationNameRows[kOperationNameRowCount - 1].code;
    // One slot more than the highest code, so that code is itself a valid index: a highest code of
    // 9 would need 10 slots. Codes without a row keep an empty view.
    std::vector<std::string_view> made(static_cast<size_t>(highest) + 1);
    for (size_t i = 0; i < kOperationNameRowCount; ++i) {
      // The index is not checked, so no row may have a negative code or one above the last row's.
      // When two rows share a code, the later one's name stays.
      made[static_cast<size_t>(kOperationNameRows[i].code)] =
          kOperationNameRows[i].name;
    }
    return made;
  }();
  return names;
}

const std::map<double, std::string_view>& trigger_interval_names() {
  static const std::map<double, std::string_view> names = [] {
    std::map<double, std::string_view> made;
    for (const TriggerIntervalRow& row : kTriggerIntervalRows) {
      // emplace leaves an existing key alone, so if a value were listed twice the first row's name
      // would be kept, unlike in operation_names().
      made.emplace(static_cast<double>(row.value), row.name);
    }
    return made;
  }();
  return names;
}

}  // namespace

std::string_view operation_name(int32_t code) {
  const std::vector<std::string_view>& names = operation_names();
  // A code outside the vector gives an empty view, just as a gap inside it does, so callers cannot
  // tell the two apart.
  if (code < 0 || static_cast<size_t>(code) >= names.size()) return {};
  return names[code];
}

std::string_view trigger_interval_name(double value) {
  const auto& names = trigger_interval_names();
  // The match is exact, with no tolerance: -5.0 gives "ti_simulate_battle", while -5.5 or an
  // ordinary interval such as 1.0 gives an empty view.
  auto found = names.find(value);
  return found == names.end() ? std::string_view() : found->second;
}

// Counts rows, not distinct codes or the slots of operation_names(), so it is no bound for codes.
size_t operation_name_count() { return kOperationNameRowCount; }
