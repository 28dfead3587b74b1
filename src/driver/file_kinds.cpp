#include "driver/file_kinds.h"

namespace {

// The ids of `records`, by `field`, as texts.
template <typename Record>
std::vector<std::string> ids_of(const std::vector<Record>& records,
                                std::string Record::*field) {
  std::vector<std::string> ids;
  ids.reserve(records.size());
  for (const Record& record : records) ids.push_back(record.*field);
  return ids;
}

constexpr FileKind kFileKinds[] = {
    {.input_file = "troops.txt",
     .progress_name = "module_troops.py",
     .modes = kConversionModes,
     .resolve_step = 0,
     .write_step = 0,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.troops = load_troops(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       format_troops(s.troops, *c.reporter);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_troop_listing(s.troops);
     },
     .tag = 5,
     .id_file = "ID_troops.py",
     .id_prefix = "trp_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.troops.troops, &TroopRecord::id);
     }},
    {.input_file = "conversation.txt",
     .progress_name = "module_dialogs.py",
     .modes = kConversionModes,
     .resolve_step = 4,
     .write_step = 2,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.dialogs = load_dialogs(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_dialogs(s.dialogs, c);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_dialogs(s.dialogs);
     }},
    {.input_file = "scripts.txt",
     .progress_name = "module_scripts.py",
     .modes = kConversionModes,
     .resolve_step = 2,
     .write_step = 5,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.scripts = load_scripts(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_scripts(s.scripts, c);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_scripts(s.scripts);
     },
     .tag = 13,
     .id_file = "ID_scripts.py",
     .id_prefix = "script_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.scripts, &ScriptRecord::id);
     }},
    {.input_file = "triggers.txt",
     .progress_name = "module_triggers.py",
     .modes = kConversionModes,
     .resolve_step = 1,
     .write_step = 3,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.triggers = load_triggers(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_triggers(s.triggers, c);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_triggers(s.triggers);
     }},
    {.input_file = "mission_templates.txt",
     .progress_name = "module_mission_templates.py",
     .modes = kConversionModes,
     .resolve_step = 3,
     .write_step = 4,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.mission_templates = load_mission_templates(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_mission_templates(s.mission_templates, c);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_mission_templates(s.mission_templates);
     },
     .tag = 11,
     .id_file = "ID_mission_templates.py",
     .id_prefix = "mst_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.mission_templates, &MissionTemplateRecord::name);
     }},
    {.input_file = "menus.txt",
     .progress_name = "module_menus.py",
     .modes = kConversionModes,
     .resolve_step = 5,
     .write_step = 1,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.menus = load_menus(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_menus(s.menus, c);
     },
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_game_menus(s.menus);
     },
     .tag = 12,
     .id_file = "ID_menus.py",
     .id_prefix = "menu_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.menus, &MenuRecord::id);
     }},
    {.input_file = "strings.txt",
     .progress_name = "module_strings.py",
     .modes = kConversionModes,
     .resolve_step = -1,
     .write_step = 6,
     .errors_end_run = true,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.strings = load_strings(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_strings(s.strings);
     },
     .tag = 3,
     .id_file = "ID_strings.py",
     .id_prefix = "str_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.strings, &StringRecord::id);
     }},
    // The object files of mode 3, in the order of the Module System's build.
    {.input_file = "skills.txt",
     .progress_name = "module_skills.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 7,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.skills = load_skills(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext&) {
       return write_module_skills(s.skills);
     },
     .tag = 19,
     .id_file = "ID_skills.py",
     .id_prefix = "skl_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.skills, &SkillRecord::id);
     }},
};

}  // namespace

std::span<const FileKind> file_kinds() { return kFileKinds; }
