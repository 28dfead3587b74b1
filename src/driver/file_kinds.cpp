#include "driver/file_kinds.h"

namespace {

constexpr uint8_t kConversionModes = mode_bit(RunMode::kCompilable) |
                                     mode_bit(RunMode::kAnnotated) |
                                     mode_bit(RunMode::kReadable);

constexpr FileKind kFileKinds[] = {
    {"troops.txt", "module_troops.py", kConversionModes, 0, 0, true,
     [](ModuleStore& s, const LoadContext& c) { s.troops = load_troops(c); },
     [](ModuleStore& s, const ResolveContext& c) {
       format_troops(s.troops, *c.reporter);
     },
     [](const ModuleStore& s, RunMode) { return write_troop_listing(s.troops); }},
    {"conversation.txt", "module_dialogs.py", kConversionModes, 4, 2, true,
     [](ModuleStore& s, const LoadContext& c) { s.dialogs = load_dialogs(c); },
     [](ModuleStore& s, const ResolveContext& c) {
       resolve_dialogs(s.dialogs, c);
     },
     [](const ModuleStore& s, RunMode) {
       return write_module_dialogs(s.dialogs);
     }},
    {"scripts.txt", "module_scripts.py", kConversionModes, 2, 5, true,
     [](ModuleStore& s, const LoadContext& c) { s.scripts = load_scripts(c); },
     [](ModuleStore& s, const ResolveContext& c) {
       resolve_scripts(s.scripts, c);
     },
     [](const ModuleStore& s, RunMode) {
       return write_module_scripts(s.scripts);
     }},
    {"triggers.txt", "module_triggers.py", kConversionModes, 1, 3, true,
     [](ModuleStore& s, const LoadContext& c) { s.triggers = load_triggers(c); },
     [](ModuleStore& s, const ResolveContext& c) {
       resolve_triggers(s.triggers, c);
     },
     [](const ModuleStore& s, RunMode) {
       return write_module_triggers(s.triggers);
     }},
    {"mission_templates.txt", "module_mission_templates.py", kConversionModes,
     3, 4, true,
     [](ModuleStore& s, const LoadContext& c) {
       s.mission_templates = load_mission_templates(c);
     },
     [](ModuleStore& s, const ResolveContext& c) {
       resolve_mission_templates(s.mission_templates, c);
     },
     [](const ModuleStore& s, RunMode) {
       return write_module_mission_templates(s.mission_templates);
     }},
    {"menus.txt", "module_menus.py", kConversionModes, 5, 1, true,
     [](ModuleStore& s, const LoadContext& c) { s.menus = load_menus(c); },
     [](ModuleStore& s, const ResolveContext& c) { resolve_menus(s.menus, c); },
     [](const ModuleStore& s, RunMode) {
       return write_module_game_menus(s.menus);
     }},
    {"strings.txt", "module_strings.py", kConversionModes, -1, 6, true,
     [](ModuleStore& s, const LoadContext& c) { s.strings = load_strings(c); },
     nullptr,
     [](const ModuleStore& s, RunMode) {
       return write_module_strings(s.strings);
     }},
};

}  // namespace

std::span<const FileKind> file_kinds() { return kFileKinds; }
