#include "driver/file_kinds.h"

#include <type_traits>

#include "base/text.h"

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

// Frees the records of one kind once its source is written.
template <auto Field>
void release_records(ModuleStore& store) {
  // Moved from a new table, the old one gives its memory back.
  store.*Field = std::remove_reference_t<decltype(store.*Field)>();
}

// As ids_of, for the kinds whose loaders escape quotes and backslashes in
// their lines: the ids as the file has them.
template <typename Record>
std::vector<std::string> raw_ids_of(const std::vector<Record>& records,
                                    std::string Record::*field) {
  std::vector<std::string> ids;
  ids.reserve(records.size());
  for (const Record& record : records) {
    ids.push_back(unescape_quotes(record.*field));
  }
  return ids;
}

// Sets the id of record `index` of the table `Table`, by `Field`.
template <auto Table, auto Field>
void set_id_of(ModuleStore& store, size_t index, const std::string& id) {
  ((store.*Table)[index]).*Field = id;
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
       resolve_troops(s.troops, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_troops(s.troops, c);
     },
     .release = release_records<&ModuleStore::troops>,
     .tag = kTroopTag,
     .id_file = "ID_troops.py",
     .id_prefix = "trp_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return raw_ids_of(s.troops.troops, &TroopRecord::id);
     },
     .set_id = [](ModuleStore& s, size_t i, const std::string& id) {
       s.troops.troops[i].id = id;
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
     },
     .release = release_records<&ModuleStore::dialogs>,
     .assignment_pass = 2,
     .read_pass = 10},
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
     .release = release_records<&ModuleStore::scripts>,
     .tag = kScriptTag,
     .id_file = "ID_scripts.py",
     .id_prefix = "script_",
     .ids = [](const ModuleStore& s) {
       return raw_ids_of(s.scripts, &ScriptRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::scripts, &ScriptRecord::id>,
     .assignment_pass = 6,
     .read_pass = 5},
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
     },
     .release = release_records<&ModuleStore::triggers>,
     .assignment_pass = 0,
     .read_pass = 9},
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
     .release = release_records<&ModuleStore::mission_templates>,
     .tag = kMissionTemplateTag,
     .id_file = "ID_mission_templates.py",
     .id_prefix = "mst_",
     .ids = [](const ModuleStore& s) {
       return raw_ids_of(s.mission_templates, &MissionTemplateRecord::name);
     },
     .set_id = [](ModuleStore& s, size_t i, const std::string& id) {
       s.mission_templates[i].name = id;
       s.mission_templates[i].id = "mst_" + id;
     },
     .assignment_pass = 4,
     .read_pass = 6},
    {.input_file = "menus.txt",
     .progress_name = "module_game_menus.py",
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
     .release = release_records<&ModuleStore::menus>,
     .tag = kMenuTag,
     .id_file = "ID_menus.py",
     .id_prefix = "menu_",
     .ids = [](const ModuleStore& s) {
       return raw_ids_of(s.menus, &MenuRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::menus, &MenuRecord::id>,
     .assignment_pass = 3,
     .read_pass = 7},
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
     .release = release_records<&ModuleStore::strings>,
     .tag = kStringTag,
     .id_file = "ID_strings.py",
     .id_prefix = "str_",
     .ids = [](const ModuleStore& s) {
       return raw_ids_of(s.strings, &StringRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::strings, &StringRecord::id>},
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
     .release = release_records<&ModuleStore::skills>,
     .tag = kSkillTag,
     .id_file = "ID_skills.py",
     .id_prefix = "skl_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.skills, &SkillRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::skills, &SkillRecord::id>},
    {.input_file = "music.txt",
     .progress_name = "module_music.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 8,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.music = load_music(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_music(s.music, c);
     },
     .release = release_records<&ModuleStore::music>,
     .tag = kMusicTag,
     .id_file = "ID_music.py",
     .id_prefix = "track_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.music, &TrackRecord::id);
     }},
    {.input_file = "actions.txt",
     .progress_name = "module_animations.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 9,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.animations = load_animations(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_animations(s.animations, c);
     },
     .release = release_records<&ModuleStore::animations>,
     .tag = kActionTag,
     .id_file = "ID_animations.py",
     .id_prefix = "anim_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.animations, &AnimationRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::animations, &AnimationRecord::id>},
    {.input_file = "meshes.txt",
     .progress_name = "module_meshes.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 10,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.meshes = load_meshes(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_meshes(s.meshes, c);
     },
     .release = release_records<&ModuleStore::meshes>,
     .tag = kMeshTag,
     .id_file = "ID_meshes.py",
     .id_prefix = "mesh_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.meshes, &MeshRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::meshes, &MeshRecord::id>},
    {.input_file = "sounds.txt",
     .progress_name = "module_sounds.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 11,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.sounds = load_sounds(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_sounds(s.sounds, c);
     },
     .release = release_records<&ModuleStore::sounds>,
     .tag = kSoundTag,
     .id_file = "ID_sounds.py",
     .id_prefix = "snd_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.sounds, &SoundRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::sounds, &SoundRecord::id>},
    {.input_file = "skins.txt",
     .progress_name = "module_skins.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 12,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.skins = load_skins(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_skins(s.skins, c);
     },
     .release = release_records<&ModuleStore::skins>},
    {.input_file = "map_icons.txt",
     .progress_name = "module_map_icons.py",
     .modes = kReadableModeOnly,
     .resolve_step = 11,
     .write_step = 13,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.map_icons = load_map_icons(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_map_icons(s.map_icons, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_map_icons(s.map_icons, c);
     },
     .release = release_records<&ModuleStore::map_icons>,
     .tag = kMapIconTag,
     .id_file = "ID_map_icons.py",
     .id_prefix = "icon_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.map_icons, &MapIconRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::map_icons, &MapIconRecord::id>,
     .read_pass = 0},
    {.input_file = "factions.txt",
     .progress_name = "module_factions.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 14,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.factions = load_factions(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_factions(s.factions, c);
     },
     .release = release_records<&ModuleStore::factions>,
     .tag = kFactionTag,
     .id_file = "ID_factions.py",
     .id_prefix = "fac_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return ids_of(s.factions, &FactionRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::factions, &FactionRecord::id>},
    {.input_file = "item_kinds1.txt",
     .progress_name = "module_items.py",
     .modes = kReadableModeOnly,
     .resolve_step = 13,
     .write_step = 15,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.items = load_items(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_items(s.items, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_items(s.items, c);
     },
     .release = release_records<&ModuleStore::items>,
     .tag = kItemTag,
     .id_file = "ID_items.py",
     .id_prefix = "itm_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return ids_of(s.items, &ItemRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::items, &ItemRecord::id>,
     .read_pass = 1},
    {.input_file = "scenes.txt",
     .progress_name = "module_scenes.py",
     .modes = kReadableModeOnly,
     .resolve_step = 14,
     .write_step = 16,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.scenes = load_scenes(c);
     },
     // Chest troops are named by the ids of troops.txt, loaded first.
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_scenes(s.scenes, raw_ids_of(s.troops.troops, &TroopRecord::id),
                      *c.reporter);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_scenes(s.scenes, c);
     },
     .release = release_records<&ModuleStore::scenes>,
     .tag = kSceneTag,
     .id_file = "ID_scenes.py",
     .id_prefix = "scn_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return ids_of(s.scenes, &SceneRecord::id);
     },
     // The source writes the source id; the rule of it is the id.
     .set_id = [](ModuleStore& s, size_t i, const std::string& id) {
       s.scenes[i].source_id = id;
       s.scenes[i].id = identifier_rule(id);
     }},
    {.input_file = "particle_systems.txt",
     .progress_name = "module_particle_systems.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 17,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.particle_systems = load_particle_systems(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_particle_systems(s.particle_systems, c);
     },
     .release = release_records<&ModuleStore::particle_systems>,
     .tag = kParticleSystemTag,
     .id_file = "ID_particle_systems.py",
     .id_prefix = "psys_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.particle_systems, &ParticleSystemRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::particle_systems,
                         &ParticleSystemRecord::id>},
    {.input_file = "scene_props.txt",
     .progress_name = "module_scene_props.py",
     .modes = kReadableModeOnly,
     .resolve_step = 16,
     .write_step = 18,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.scene_props = load_scene_props(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_scene_props(s.scene_props, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_scene_props(s.scene_props, c);
     },
     .release = release_records<&ModuleStore::scene_props>,
     .tag = kScenePropTag,
     .id_file = "ID_scene_props.py",
     .id_prefix = "spr_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.scene_props, &ScenePropRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::scene_props, &ScenePropRecord::id>,
     .assignment_pass = 1,
     .read_pass = 2},
    {.input_file = "tableau_materials.txt",
     .progress_name = "module_tableau_materials.py",
     .modes = kReadableModeOnly,
     .resolve_step = 17,
     .write_step = 19,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.tableau_materials = load_tableau_materials(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_tableau_materials(s.tableau_materials, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_tableau_materials(s.tableau_materials, c);
     },
     .release = release_records<&ModuleStore::tableau_materials>,
     .tag = kTableauTag,
     .id_file = "ID_tableau_materials.py",
     .id_prefix = "tableau_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.tableau_materials, &TableauMaterialRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::tableau_materials,
                         &TableauMaterialRecord::id>,
     .read_pass = 3},
    {.input_file = "presentations.txt",
     .progress_name = "module_presentations.py",
     .modes = kReadableModeOnly,
     .resolve_step = 18,
     .write_step = 20,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.presentations = load_presentations(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_presentations(s.presentations, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_presentations(s.presentations, c);
     },
     .release = release_records<&ModuleStore::presentations>,
     .tag = kPresentationTag,
     .id_file = "ID_presentations.py",
     .id_prefix = "prsnt_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.presentations, &PresentationRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::presentations,
                         &PresentationRecord::id>,
     .assignment_pass = 5,
     .read_pass = 4},
    {.input_file = "party_templates.txt",
     .progress_name = "module_party_templates.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 21,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.party_templates = load_party_templates(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_party_templates(s.party_templates, c);
     },
     .release = release_records<&ModuleStore::party_templates>,
     .tag = kPartyTemplateTag,
     .id_file = "ID_party_templates.py",
     .id_prefix = "pt_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return ids_of(s.party_templates, &PartyTemplateRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::party_templates,
                         &PartyTemplateRecord::id>},
    {.input_file = "parties.txt",
     .progress_name = "module_parties.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 22,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.parties = load_parties(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_parties(s.parties, c);
     },
     .release = release_records<&ModuleStore::parties>,
     .tag = kPartyTag,
     .id_file = "ID_parties.py",
     .id_prefix = "p_",
     .id_spelling = IdSpelling::kRuled,
     .ids = [](const ModuleStore& s) {
       return ids_of(s.parties, &PartyRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::parties, &PartyRecord::id>},
    {.input_file = "quests.txt",
     .progress_name = "module_quests.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 23,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.quests = load_quests(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_quests(s.quests, c);
     },
     .release = release_records<&ModuleStore::quests>,
     .tag = kQuestTag,
     .id_file = "ID_quests.py",
     .id_prefix = "qst_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.quests, &QuestRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::quests, &QuestRecord::id>,
     .write_ids = [](const ModuleStore& s) {
       return write_quest_id_file(s.quests);
     }},
    {.input_file = "info_pages.txt",
     .progress_name = "module_info_pages.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 24,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.info_pages = load_info_pages(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_info_pages(s.info_pages, c);
     },
     .release = release_records<&ModuleStore::info_pages>,
     .tag = -1,
     .id_file = "ID_info_pages.py",
     .id_prefix = "ip_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.info_pages, &InfoPageRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::info_pages, &InfoPageRecord::id>},
    {.input_file = "simple_triggers.txt",
     .progress_name = "module_simple_triggers.py",
     .modes = kReadableModeOnly,
     .resolve_step = 23,
     .write_step = 25,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.simple_triggers = load_simple_triggers(c);
     },
     .resolve = [](ModuleStore& s, const ResolveContext& c) {
       resolve_simple_triggers(s.simple_triggers, c);
     },
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_simple_triggers(s.simple_triggers, c);
     },
     .release = release_records<&ModuleStore::simple_triggers>,
     .assignment_pass = 7,
     .read_pass = 8},
    {.input_file = "postfx.txt",
     .progress_name = "module_postfx.py",
     .modes = kReadableModeOnly,
     .resolve_step = -1,
     .write_step = 26,
     .errors_end_run = false,
     .load = [](ModuleStore& s, const LoadContext& c) {
       s.postfx = load_postfx(c);
     },
     .resolve = nullptr,
     .write = [](const ModuleStore& s, const WriteContext& c) {
       return write_module_postfx(s.postfx, c);
     },
     .release = release_records<&ModuleStore::postfx>,
     .tag = -1,
     .id_file = "ID_postfx_params.py",
     .id_prefix = "pfx_",
     .ids = [](const ModuleStore& s) {
       return ids_of(s.postfx, &PostfxRecord::id);
     },
     .set_id = set_id_of<&ModuleStore::postfx, &PostfxRecord::id>},
};

}  // namespace

std::span<const FileKind> file_kinds() { return kFileKinds; }
