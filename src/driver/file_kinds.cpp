// The table of file kinds and the orders of the phases, as data.
//
// One row per compiled file names its converter's functions and its table
// in the store; one ordered list of input files per phase after loading
// gives the rows their places.
//
// Adding a kind is:
//   1. one converter: its header and its source in converters/ (load_X,
//      resolve_X when it has anything to resolve, write_module_X; the
//      source listed in CMakeLists.txt), and its table in ModuleStore;
//   2. one row in kFileKinds, at its place in the loading order;
//   3. an entry in each order list below that it takes part in: the
//      writing order always, the resolving order when it has a resolver,
//      the build's passes when the build counts its statements.
// The checks at the end of this file fail the build where the lists and the
// rows disagree.
#include "driver/file_kinds.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/text.h"

namespace {

// ---- The orders of the phases ----

constexpr std::string_view kResolvingOrder[] = {
    // The statement files, as modes 0 and 1 have always resolved them.
    "troops.txt",
    "triggers.txt",
    "scripts.txt",
    "mission_templates.txt",
    "conversation.txt",
    "menus.txt",
    // The object files of mode 3, in the order of the build.
    "map_icons.txt",
    "item_kinds1.txt",
    "scenes.txt",
    "scene_props.txt",
    "tableau_materials.txt",
    "presentations.txt",
    "simple_triggers.txt",
};

constexpr std::string_view kWritingOrder[] = {
    // The statement files, as modes 0 and 1 have always written them.
    "troops.txt",
    "menus.txt",
    "conversation.txt",
    "triggers.txt",
    "mission_templates.txt",
    "scripts.txt",
    "strings.txt",
    // The object files of mode 3, in the order of the build.
    "skills.txt",
    "music.txt",
    "actions.txt",
    "meshes.txt",
    "sounds.txt",
    "skins.txt",
    "map_icons.txt",
    "factions.txt",
    "item_kinds1.txt",
    "scenes.txt",
    "particle_systems.txt",
    "scene_props.txt",
    "tableau_materials.txt",
    "presentations.txt",
    "party_templates.txt",
    "parties.txt",
    "quests.txt",
    "info_pages.txt",
    "simple_triggers.txt",
    "postfx.txt",
};

// Mode 3: the build's pass that counts the assignments of globals, module
// by module.
constexpr std::string_view kAssignmentPass[] = {
    "triggers.txt",
    "scene_props.txt",
    "conversation.txt",
    "menus.txt",
    "mission_templates.txt",
    "presentations.txt",
    "scripts.txt",
    "simple_triggers.txt",
};

// Mode 3: the build's compiling pass, which reads the globals and makes the
// quick strings, in the order of its steps.
constexpr std::string_view kReadPass[] = {
    "map_icons.txt",
    "item_kinds1.txt",
    "scene_props.txt",
    "tableau_materials.txt",
    "presentations.txt",
    "scripts.txt",
    "mission_templates.txt",
    "menus.txt",
    "simple_triggers.txt",
    "triggers.txt",
    "conversation.txt",
};

// The place of `input_file` in `order`, or -1.
constexpr int place_in(std::span<const std::string_view> order,
                       std::string_view input_file) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == input_file) return static_cast<int>(i);
  }
  return -1;
}

// ---- Rows from the converters' functions ----

// The records of a table of the store.
template <typename Record>
std::vector<Record>& records_of(std::vector<Record>& table) {
  return table;
}
template <typename Record>
const std::vector<Record>& records_of(const std::vector<Record>& table) {
  return table;
}
std::vector<TroopRecord>& records_of(TroopTable& table) { return table.troops; }
const std::vector<TroopRecord>& records_of(const TroopTable& table) {
  return table.troops;
}

// How a record's id field holds its id: as the file has it, or escaped for
// a quoted text, as the loaders of the statement files keep their texts.
enum class IdText { kAsRead, kEscaped };

// How mode 3 renames a record whose id is no Python name: by setting its id
// field, or never (the kind's ids always are such names). A function
// `void(Record&, const std::string& id)` in its place sets a record whose
// id stands in more than one field.
enum class Rename { kField, kNever };

template <auto SetId>
constexpr bool renames() {
  if constexpr (std::is_same_v<decltype(SetId), Rename>) {
    return SetId == Rename::kField;
  } else {
    return true;
  }
}

// How a kind names its records in mode 3: by the field `Field` of each
// record, held as `Text` says, renamed as `SetId` says; `WriteIds`, a
// function of the records, writes an ID file that holds more than the
// constants of the ids (nullptr: the constants alone).
template <auto Field, IdText Text = IdText::kAsRead,
          auto SetId = Rename::kField, auto WriteIds = nullptr>
struct IdsBy {};

// A kind without ids.
struct NoIds {};

// The type of the store's table `Table`.
template <auto Table>
using TableOf =
    std::remove_reference_t<decltype(std::declval<ModuleStore&>().*Table)>;

// Fills the ids, set_id and write_ids of `row` as `Ids` says.
template <auto Table, typename Ids>
struct IdFunctions;

template <auto Table>
struct IdFunctions<Table, NoIds> {
  static constexpr void fill(FileKind&) {}
};

template <auto Table, auto Field, IdText Text, auto SetId, auto WriteIds>
struct IdFunctions<Table, IdsBy<Field, Text, SetId, WriteIds>> {
  static std::vector<std::string> ids(const ModuleStore& store) {
    const auto& records = records_of(store.*Table);
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const auto& record : records) {
      if constexpr (Text == IdText::kEscaped) {
        ids.push_back(unescape_quotes(record.*Field));
      } else {
        ids.push_back(record.*Field);
      }
    }
    return ids;
  }

  static void set_id(ModuleStore& store, size_t index, const std::string& id) {
    auto& record = records_of(store.*Table)[index];
    if constexpr (std::is_same_v<decltype(SetId), Rename>) {
      record.*Field = id;
    } else {
      SetId(record, id);
    }
  }

  static OutputFile write_ids(const ModuleStore& store) {
    return WriteIds(records_of(store.*Table));
  }

  static constexpr void fill(FileKind& row) {
    // Lambdas for the reason that `kind` gives for its release.
    row.ids = [](const ModuleStore& store) { return ids(store); };
    if constexpr (renames<SetId>()) {
      row.set_id = [](ModuleStore& store, size_t index,
                      const std::string& id) { set_id(store, index, id); };
    }
    if constexpr (!std::is_null_pointer_v<decltype(WriteIds)>) {
      row.write_ids = [](const ModuleStore& store) {
        return write_ids(store);
      };
    }
  }
};

// A row of the table: `row` (its names, modes and ID constants) with the
// phases of the converter whose functions it names over the store's table
// `Table`, and its places in the orders. `Resolve` is nullptr for a kind
// without a resolver, or takes the whole store where it reads another
// kind's records; `Write` takes the WriteContext or not.
template <auto Table, auto Load, auto Resolve, auto Write,
          typename Ids = NoIds>
constexpr FileKind kind(FileKind row) {
  using Records = TableOf<Table>;
  row.load = [](ModuleStore& store, const LoadContext& context) {
    store.*Table = Load(context);
  };
  if constexpr (std::is_invocable_v<decltype(Resolve), ModuleStore&,
                                    const ResolveContext&>) {
    row.resolve = Resolve;
  } else if constexpr (!std::is_null_pointer_v<decltype(Resolve)>) {
    row.resolve = [](ModuleStore& store, const ResolveContext& context) {
      Resolve(store.*Table, context);
    };
  }
  row.write = [](const ModuleStore& store, const WriteContext& context) {
    if constexpr (std::is_invocable_v<decltype(Write), const Records&,
                                      const WriteContext&>) {
      return Write(store.*Table, context);
    } else {
      return Write(store.*Table);
    }
  };
  // Moved from a new table, the old one gives its memory back. (A lambda,
  // not a function template: the address of a template's instance is not
  // a constant that the checks below may compare under every build.)
  row.release = [](ModuleStore& store) { store.*Table = Records(); };
  IdFunctions<Table, Ids>::fill(row);
  row.resolve_step = place_in(kResolvingOrder, row.input_file);
  row.write_step = place_in(kWritingOrder, row.input_file);
  row.assignment_pass = place_in(kAssignmentPass, row.input_file);
  row.read_pass = place_in(kReadPass, row.input_file);
  return row;
}

// ---- What the converters' own signatures do not give ----

// Chest troops are named by the ids of troops.txt, loaded first.
void resolve_scenes_by_troop_ids(ModuleStore& store,
                                 const ResolveContext& context) {
  std::vector<std::string> troop_ids;
  troop_ids.reserve(store.troops.troops.size());
  for (const TroopRecord& troop : store.troops.troops) {
    troop_ids.push_back(unescape_quotes(troop.id));
  }
  resolve_scenes(store.scenes, troop_ids, *context.reporter);
}

// References spell a mission template by its name; its id is "mst_" and
// the name.
void rename_mission_template(MissionTemplateRecord& record,
                             const std::string& id) {
  record.name = id;
  record.id = "mst_" + id;
}

// The source writes a scene's source id; the rule of it is the id.
void rename_scene(SceneRecord& record, const std::string& id) {
  record.source_id = id;
  record.id = identifier_rule(id);
}

// ---- The table ----

using enum IdText;

constexpr FileKind kFileKinds[] = {
    // Modes 0 and 1 write a listing of the troops for reading, mode 3 a
    // source that compiles.
    kind<&ModuleStore::troops, load_troops, resolve_troops, write_troops,
         IdsBy<&TroopRecord::id, kEscaped>>({
        .input_file = "troops.txt",
        .progress_name = "module_troops.py",
        .modes = kConversionModes,
        .errors_end_run = true,
        .tag = kTroopTag,
        .id_file = "ID_troops.py",
        .id_prefix = "trp_",
        .id_spelling = IdSpelling::kRuled,
    }),
    kind<&ModuleStore::dialogs, load_dialogs, resolve_dialogs,
         write_module_dialogs>({
        .input_file = "conversation.txt",
        .progress_name = "module_dialogs.py",
        .modes = kConversionModes,
        .errors_end_run = true,
    }),
    kind<&ModuleStore::scripts, load_scripts, resolve_scripts,
         write_module_scripts, IdsBy<&ScriptRecord::id, kEscaped>>({
        .input_file = "scripts.txt",
        .progress_name = "module_scripts.py",
        .modes = kConversionModes,
        .errors_end_run = true,
        .tag = kScriptTag,
        .id_file = "ID_scripts.py",
        .id_prefix = "script_",
    }),
    kind<&ModuleStore::triggers, load_triggers, resolve_triggers,
         write_module_triggers>({
        .input_file = "triggers.txt",
        .progress_name = "module_triggers.py",
        .modes = kConversionModes,
        .errors_end_run = true,
    }),
    kind<&ModuleStore::mission_templates, load_mission_templates,
         resolve_mission_templates, write_module_mission_templates,
         IdsBy<&MissionTemplateRecord::name, kEscaped,
               rename_mission_template>>({
        .input_file = "mission_templates.txt",
        .progress_name = "module_mission_templates.py",
        .modes = kConversionModes,
        .errors_end_run = true,
        .tag = kMissionTemplateTag,
        .id_file = "ID_mission_templates.py",
        .id_prefix = "mst_",
    }),
    kind<&ModuleStore::menus, load_menus, resolve_menus,
         write_module_game_menus, IdsBy<&MenuRecord::id, kEscaped>>({
        .input_file = "menus.txt",
        .progress_name = "module_game_menus.py",
        .modes = kConversionModes,
        .errors_end_run = true,
        .tag = kMenuTag,
        .id_file = "ID_menus.py",
        .id_prefix = "menu_",
    }),
    kind<&ModuleStore::strings, load_strings, nullptr, write_module_strings,
         IdsBy<&StringRecord::id, kEscaped>>({
        .input_file = "strings.txt",
        .progress_name = "module_strings.py",
        .modes = kConversionModes,
        .errors_end_run = true,
        .tag = kStringTag,
        .id_file = "ID_strings.py",
        .id_prefix = "str_",
    }),
    // The object files of mode 3, in the order of the Module System's build.
    kind<&ModuleStore::skills, load_skills, nullptr, write_module_skills,
         IdsBy<&SkillRecord::id>>({
        .input_file = "skills.txt",
        .progress_name = "module_skills.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kSkillTag,
        .id_file = "ID_skills.py",
        .id_prefix = "skl_",
    }),
    // The loader makes every track id a Python name.
    kind<&ModuleStore::music, load_music, nullptr, write_module_music,
         IdsBy<&TrackRecord::id, kAsRead, Rename::kNever>>({
        .input_file = "music.txt",
        .progress_name = "module_music.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kMusicTag,
        .id_file = "ID_music.py",
        .id_prefix = "track_",
    }),
    kind<&ModuleStore::animations, load_animations, nullptr,
         write_module_animations, IdsBy<&AnimationRecord::id>>({
        .input_file = "actions.txt",
        .progress_name = "module_animations.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kActionTag,
        .id_file = "ID_animations.py",
        .id_prefix = "anim_",
    }),
    kind<&ModuleStore::meshes, load_meshes, nullptr, write_module_meshes,
         IdsBy<&MeshRecord::id>>({
        .input_file = "meshes.txt",
        .progress_name = "module_meshes.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kMeshTag,
        .id_file = "ID_meshes.py",
        .id_prefix = "mesh_",
    }),
    kind<&ModuleStore::sounds, load_sounds, nullptr, write_module_sounds,
         IdsBy<&SoundRecord::id>>({
        .input_file = "sounds.txt",
        .progress_name = "module_sounds.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kSoundTag,
        .id_file = "ID_sounds.py",
        .id_prefix = "snd_",
    }),
    kind<&ModuleStore::skins, load_skins, nullptr, write_module_skins>({
        .input_file = "skins.txt",
        .progress_name = "module_skins.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
    }),
    kind<&ModuleStore::map_icons, load_map_icons, resolve_map_icons,
         write_module_map_icons, IdsBy<&MapIconRecord::id>>({
        .input_file = "map_icons.txt",
        .progress_name = "module_map_icons.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kMapIconTag,
        .id_file = "ID_map_icons.py",
        .id_prefix = "icon_",
    }),
    kind<&ModuleStore::factions, load_factions, nullptr,
         write_module_factions, IdsBy<&FactionRecord::id>>({
        .input_file = "factions.txt",
        .progress_name = "module_factions.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kFactionTag,
        .id_file = "ID_factions.py",
        .id_prefix = "fac_",
        .id_spelling = IdSpelling::kRuled,
    }),
    kind<&ModuleStore::items, load_items, resolve_items, write_module_items,
         IdsBy<&ItemRecord::id>>({
        .input_file = "item_kinds1.txt",
        .progress_name = "module_items.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kItemTag,
        .id_file = "ID_items.py",
        .id_prefix = "itm_",
        .id_spelling = IdSpelling::kRuled,
    }),
    kind<&ModuleStore::scenes, load_scenes, resolve_scenes_by_troop_ids,
         write_module_scenes, IdsBy<&SceneRecord::id, kAsRead, rename_scene>>({
        .input_file = "scenes.txt",
        .progress_name = "module_scenes.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kSceneTag,
        .id_file = "ID_scenes.py",
        .id_prefix = "scn_",
        .id_spelling = IdSpelling::kRuled,
    }),
    kind<&ModuleStore::particle_systems, load_particle_systems, nullptr,
         write_module_particle_systems, IdsBy<&ParticleSystemRecord::id>>({
        .input_file = "particle_systems.txt",
        .progress_name = "module_particle_systems.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kParticleSystemTag,
        .id_file = "ID_particle_systems.py",
        .id_prefix = "psys_",
    }),
    kind<&ModuleStore::scene_props, load_scene_props, resolve_scene_props,
         write_module_scene_props, IdsBy<&ScenePropRecord::id>>({
        .input_file = "scene_props.txt",
        .progress_name = "module_scene_props.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kScenePropTag,
        .id_file = "ID_scene_props.py",
        .id_prefix = "spr_",
    }),
    kind<&ModuleStore::tableau_materials, load_tableau_materials,
         resolve_tableau_materials, write_module_tableau_materials,
         IdsBy<&TableauMaterialRecord::id>>({
        .input_file = "tableau_materials.txt",
        .progress_name = "module_tableau_materials.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kTableauTag,
        .id_file = "ID_tableau_materials.py",
        .id_prefix = "tableau_",
    }),
    kind<&ModuleStore::presentations, load_presentations,
         resolve_presentations, write_module_presentations,
         IdsBy<&PresentationRecord::id>>({
        .input_file = "presentations.txt",
        .progress_name = "module_presentations.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kPresentationTag,
        .id_file = "ID_presentations.py",
        .id_prefix = "prsnt_",
    }),
    kind<&ModuleStore::party_templates, load_party_templates, nullptr,
         write_module_party_templates, IdsBy<&PartyTemplateRecord::id>>({
        .input_file = "party_templates.txt",
        .progress_name = "module_party_templates.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kPartyTemplateTag,
        .id_file = "ID_party_templates.py",
        .id_prefix = "pt_",
        .id_spelling = IdSpelling::kRuled,
    }),
    kind<&ModuleStore::parties, load_parties, nullptr, write_module_parties,
         IdsBy<&PartyRecord::id>>({
        .input_file = "parties.txt",
        .progress_name = "module_parties.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kPartyTag,
        .id_file = "ID_parties.py",
        .id_prefix = "p_",
        .id_spelling = IdSpelling::kRuled,
    }),
    // Each quest's ID file line comes with the line of its tag.
    kind<&ModuleStore::quests, load_quests, nullptr, write_module_quests,
         IdsBy<&QuestRecord::id, kAsRead, Rename::kField,
               write_quest_id_file>>({
        .input_file = "quests.txt",
        .progress_name = "module_quests.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .tag = kQuestTag,
        .id_file = "ID_quests.py",
        .id_prefix = "qst_",
    }),
    kind<&ModuleStore::info_pages, load_info_pages, nullptr,
         write_module_info_pages, IdsBy<&InfoPageRecord::id>>({
        .input_file = "info_pages.txt",
        .progress_name = "module_info_pages.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .id_file = "ID_info_pages.py",
        .id_prefix = "ip_",
    }),
    kind<&ModuleStore::simple_triggers, load_simple_triggers,
         resolve_simple_triggers, write_module_simple_triggers>({
        .input_file = "simple_triggers.txt",
        .progress_name = "module_simple_triggers.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
    }),
    kind<&ModuleStore::postfx, load_postfx, nullptr, write_module_postfx,
         IdsBy<&PostfxRecord::id>>({
        .input_file = "postfx.txt",
        .progress_name = "module_postfx.py",
        .modes = kReadableModeOnly,
        .errors_end_run = false,
        .id_file = "ID_postfx_params.py",
        .id_prefix = "pfx_",
    }),
};

// ---- Checks of the table, when the program is built ----

constexpr std::span<const FileKind> kRows(kFileKinds);

// Whether `field` of two rows is never the same, leaving out those where
// it is `none`.
template <typename Field>
constexpr bool distinct(Field FileKind::*field, Field none) {
  for (size_t i = 0; i < kRows.size(); ++i) {
    for (size_t j = i + 1; j < kRows.size(); ++j) {
      if (kRows[i].*field != none && kRows[i].*field == kRows[j].*field) {
        return false;
      }
    }
  }
  return true;
}

// Whether every entry of `order` is the input file of a row, each once.
constexpr bool names_rows_once(std::span<const std::string_view> order) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (place_in(order, order[i]) != static_cast<int>(i)) return false;
    bool found = false;
    for (const FileKind& row : kRows) {
      found = found || row.input_file == order[i];
    }
    if (!found) return false;
  }
  return true;
}

// Whether the rows that take part in an order (their place in it not -1)
// are exactly those that `takes_part` says.
template <typename TakesPart>
constexpr bool takes_part_exactly(int FileKind::*place, TakesPart takes_part) {
  for (const FileKind& row : kRows) {
    if ((row.*place >= 0) != takes_part(row)) return false;
  }
  return true;
}

// Whether only rows with a resolver take part in the order `place`.
constexpr bool only_with_resolver(int FileKind::*place) {
  for (const FileKind& row : kRows) {
    if (row.*place >= 0 && row.resolve == nullptr) return false;
  }
  return true;
}

constexpr bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         text.substr(text.size() - end.size()) == end;
}

// Whether a row's ID constants hang together: an ID file "ID_*.py" with a
// prefix "*_" and the ids to write, or none of them; a tag, a renaming
// and an ID file of its own only with ids.
constexpr bool ids_consistent(const FileKind& row) {
  const bool has_ids = row.ids != nullptr;
  if (row.id_file.empty() == has_ids || row.id_prefix.empty() == has_ids) {
    return false;
  }
  if (has_ids && (!row.id_file.starts_with("ID_") ||
                  !ends_with(row.id_file, ".py") ||
                  !ends_with(row.id_prefix, "_"))) {
    return false;
  }
  if (!has_ids && (row.tag >= 0 || row.set_id != nullptr ||
                   row.write_ids != nullptr)) {
    return false;
  }
  return row.tag < static_cast<int>(kOperandTagCount);
}

constexpr bool rows_complete() {
  for (const FileKind& row : kRows) {
    if (row.load == nullptr || row.write == nullptr ||
        row.release == nullptr || row.modes == 0 || !ids_consistent(row)) {
      return false;
    }
  }
  return true;
}

static_assert(rows_complete(), "every row loads, writes and frees its "
                               "records, and its ID constants hang together");
static_assert(distinct(&FileKind::input_file, std::string_view()) &&
                  distinct(&FileKind::progress_name, std::string_view()) &&
                  distinct(&FileKind::id_file, std::string_view()) &&
                  distinct(&FileKind::id_prefix, std::string_view()) &&
                  distinct(&FileKind::tag, -1),
              "no two rows share an input file, a source, an ID file, a "
              "prefix or a tag");
static_assert(names_rows_once(kResolvingOrder) &&
                  names_rows_once(kWritingOrder) &&
                  names_rows_once(kAssignmentPass) &&
                  names_rows_once(kReadPass),
              "each order names input files of the table, each once");
static_assert(takes_part_exactly(&FileKind::resolve_step,
                                 [](const FileKind& row) {
                                   return row.resolve != nullptr;
                                 }),
              "the resolving order holds every kind with a resolver");
static_assert(takes_part_exactly(&FileKind::write_step,
                                 [](const FileKind&) { return true; }),
              "the writing order holds every kind");
// The resolver counts for the build's passes what the build counts.
static_assert(only_with_resolver(&FileKind::assignment_pass) &&
                  only_with_resolver(&FileKind::read_pass),
              "the build's passes hold kinds with a resolver only");

}  // namespace

std::span<const FileKind> file_kinds() { return kFileKinds; }
