// The table of operand kinds, one row per tag.

#include "tables/operand_kinds.h"

#include <array>

namespace {

using enum OperandSpelling;
using enum NameUse;
using enum NamesRule;

// A kind whose values are spelled by its constant and, in mode 3, by the
// names of `file`.
constexpr OperandKind named(int tag, std::string_view constant,
                            std::string_view prefix, std::string_view file,
                            NamesRule rule, int order,
                            size_t token_position = 0,
                            std::string_view compiled_prefix = {},
                            bool or_next_token = false) {
  return {tag,      kConstant, constant, true,           kReadable,
          prefix,   0,         file,     rule,           order,
          token_position,      or_next_token,            compiled_prefix};
}

// A kind that always refers to a record of a table that the tool loads.
constexpr OperandKind reference(int tag, std::string_view constant,
                                std::string_view prefix, int report_line,
                                NameUse use = kAlways) {
  return {tag, kConstant, constant, true, use, prefix, report_line, {},
          kNone, -1, 0, false, {}};
}

// A kind without a name of its own.
constexpr OperandKind plain(int tag, OperandSpelling spelling,
                            std::string_view constant = {},
                            bool in_module = false) {
  return {tag, spelling, constant, in_module, kNever, {}, 0, {},
          kNone, -1, 0, false, {}};
}

// The report lines are those that users of the tool know from its
// out-of-range report.
constexpr std::array<OperandKind, kOperandTagCount> kOperandKinds = {{
    plain(kNumberTag, kNumber),
    plain(kRegisterTag, kRegister),
    named(kVariableTag, "VAR", "$", "variables.txt", kVariables, 0),
    reference(kStringTag, "STRING", "str_", 610),
    named(kItemTag, "ITEM", "itm_", "item_kinds1.txt", kObjects, 2, 0, "itm_"),
    reference(kTroopTag, "TROOP", "trp_", 586, kTroop),
    named(kFactionTag, "FACTION", "fac_", "factions.txt", kObjects, 3, 0,
          "fac_", true),
    named(kQuestTag, "QUEST", "qst_", "quests.txt", kObjects, 4, 0, "qst_"),
    named(kPartyTemplateTag, "PARTY_TPL", "pt_", "party_templates.txt",
          kObjects, 5, 0, "pt_"),
    named(kPartyTag, "PARTY", "p_", "parties.txt", kObjects, 6, 3, "p_"),
    named(kSceneTag, "SCENE", "scn_", "scenes.txt", kObjects, 7, 0, "scn_"),
    reference(kMissionTemplateTag, "MISSION_TPL", "mt_", 614),
    reference(kMenuTag, "MENU", "mnu_", 618),
    reference(kScriptTag, "SCRIPT", "script_", 622),
    named(kParticleSystemTag, "PARTICLE_SYS", "psys_", "particle_systems.txt",
          kObjects, 8, 0, "psys_"),
    named(kScenePropTag, "SCENE_PROP", "spr_", "scene_props.txt", kObjects, 9,
          0, "spr_"),
    named(kSoundTag, "SOUND", "snd_", "sounds.txt", kObjects, 10, 0, "snd_"),
    plain(kLocalTag, kLocal),
    named(kMapIconTag, "MICON", "icon_", {}, kNone, -1),
    named(kSkillTag, "SKILL", "skl_", "skills.txt", kObjects, 11, 0, "skl_"),
    named(kMeshTag, "MESH", "mesh_", "meshes.txt", kObjects, 12, 0, "mesh_"),
    named(kPresentationTag, "PRESENTATION", "prsnt_", "presentations.txt",
          kObjects, 13, 0, "prsnt_"),
    named(kQuickStringTag, "QSTR", "@", "quick_strings.txt", kQuickStrings, 1),
    named(kMusicTag, "MUSIC", "track_", {}, kNone, -1),
    // Compiled tableau ids start with "tab_"; references spell "tableau_".
    named(kTableauTag, "TABLEAU", "tableau_", "tableau_materials.txt", kObjects,
          14, 0, "tab_"),
    named(kActionTag, "ACTION", "anim_", {}, kNone, -1),
    // Spelled like the others, but the constants module has never defined
    // it: compilers never write the tag.
    plain(kUnrecognizedTag, kConstant, "END_UNRECOGNIZED"),
}};

constexpr bool rows_follow_tags() {
  for (size_t i = 0; i < kOperandKinds.size(); ++i) {
    if (kOperandKinds[i].tag != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(rows_follow_tags(), "one row per tag, in tag order");

}  // namespace

const OperandKind* operand_kind(int64_t tag) {
  if (tag < 0 || static_cast<uint64_t>(tag) >= kOperandKinds.size()) {
    return nullptr;
  }
  return &kOperandKinds[static_cast<size_t>(tag)];
}

std::span<const OperandKind> operand_kinds() { return kOperandKinds; }
