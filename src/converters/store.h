#ifndef MSREVERSE_CONVERTERS_STORE_H_
#define MSREVERSE_CONVERTERS_STORE_H_

// The records of every loaded file, which the phases of a run share.

#include <string>
#include <vector>

#include "converters/animations.h"
#include "converters/dialogs.h"
#include "converters/factions.h"
#include "converters/info_pages.h"
#include "converters/items.h"
#include "converters/map_icons.h"
#include "converters/menus.h"
#include "converters/meshes.h"
#include "converters/mission_templates.h"
#include "converters/music.h"
#include "converters/particle_systems.h"
#include "converters/parties.h"
#include "converters/party_templates.h"
#include "converters/postfx.h"
#include "converters/presentations.h"
#include "converters/quests.h"
#include "converters/scene_props.h"
#include "converters/scenes.h"
#include "converters/scripts.h"
#include "converters/simple_triggers.h"
#include "converters/skills.h"
#include "converters/skins.h"
#include "converters/sounds.h"
#include "converters/strings.h"
#include "converters/tableau_materials.h"
#include "converters/triggers.h"
#include "converters/troops.h"
#include "statements/statements.h"

// Every loaded record, by value, in file order: a record's number is its
// position in its table, counted from 0.
struct ModuleStore {
  TroopTable troops;
  DialogTable dialogs;
  std::vector<ScriptRecord> scripts;
  std::vector<TriggerRecord> triggers;
  std::vector<MissionTemplateRecord> mission_templates;
  std::vector<MenuRecord> menus;
  std::vector<StringRecord> strings;
  // The object files of mode 3.
  std::vector<SkillRecord> skills;
  std::vector<TrackRecord> music;
  std::vector<AnimationRecord> animations;
  std::vector<MeshRecord> meshes;
  std::vector<SoundRecord> sounds;
  std::vector<SkinRecord> skins;
  std::vector<MapIconRecord> map_icons;
  std::vector<FactionRecord> factions;
  std::vector<ItemRecord> items;
  std::vector<SceneRecord> scenes;
  std::vector<ParticleSystemRecord> particle_systems;
  std::vector<ScenePropRecord> scene_props;
  std::vector<TableauMaterialRecord> tableau_materials;
  std::vector<PresentationRecord> presentations;
  std::vector<PartyTemplateRecord> party_templates;
  std::vector<PartyRecord> parties;
  std::vector<QuestRecord> quests;
  std::vector<InfoPageRecord> info_pages;
  std::vector<SimpleTriggerRecord> simple_triggers;
  std::vector<PostfxRecord> postfx;
};

// The names that statements refer to records of the store by: string ids
// (tag 3), troop ids (5), mission template names (11), menu ids (12) and
// script ids (13). The lists view the store's texts.
void add_store_names(const ModuleStore& store, OperandNames* names);

// Where `block` stands in the store, for a notice that names it: the
// compiled file and the record that holds the block, by the record's id as
// the file has it ("scripts.txt: game_start"), or by "#" and its number
// where the records have no ids ("triggers.txt: #3"). The text holds input
// bytes. Empty when no record of the store holds `block`.
std::string block_place(const ModuleStore& store, const StatementBlock* block);

#endif  // MSREVERSE_CONVERTERS_STORE_H_
