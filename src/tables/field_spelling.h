#ifndef MSREVERSE_TABLES_FIELD_SPELLING_H_
#define MSREVERSE_TABLES_FIELD_SPELLING_H_

// Mode 3 writes a record's flag fields with the headers' names, as their
// authors wrote them: "itp_type_one_handed_wpn|itp_primary|itp_secondary"
// for 12582914. One row per record field tells how its number splits:
//   - enumerations under a mask: the bits under the mask hold one value, the
//     one name whose value equals them ("repeat_for_troops" for 0x3000,
//     never repeat_for_factions|repeat_for_parties);
//   - flags: one name per set bit; where several names share a bit (the
//     item flags of armour and of weapons), the item's type chooses;
//   - compounds: a name for several bits ("itc_longsword",
//     "af_override_all"), written in place of its parts wherever all of them
//     are set, as the authors do;
//   - windows that a header helper or an ID constant spells ("entry(n)",
//     "carries_goods(x)", the troop number of a dialog line): handed to the
//     caller, which appends their spelling or leaves them to the number.
// The bits that no name or window spelling covers are written as one hex
// number in the same expression ("itp_primary|0x400"), so that the spelling
// always evaluates to exactly the field's value. The rows hold families and
// masks; the names and their values come from the headers' names table
// (header_names.h), so only names that a header defines are ever written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The record fields that have a row, and one that only operands use.
enum class RecordField : uint8_t {
  kItemFlags,             // item field 4 (type, attachment, kill info, flags)
  kItemCapabilities,      // item field 5
  kItemModifierBits,      // item field 8
  kItemMeshBits,          // the bits of each item mesh
  kTroopFlags,            // troop field 4
  kTroopScene,            // troop field 5: scene number and entry point
  kMissionTemplateFlags,  // mission template field 2
  kSpawnFlags,            // each spawn record's flags
  kAlterFlags,            // each spawn record's alter flags
  kAiFlags,               // each spawn record's AI flags
  kSceneFlags,
  kScenePropFlags,
  kPartyFlags,            // parties and party templates
  kPartyPersonality,      // parties and party templates
  kPartyAiBehavior,
  kPartyMemberFlags,      // parties and party templates
  kMenuFlags,
  kDialogPartner,
  kFactionFlags,
  kQuestFlags,
  kSkillFlags,
  kPresentationFlags,
  kMapIconFlags,
  kMeshFlags,
  kPostfxFlags,
  kSoundFlags,
  kMusicFlags,
  kMusicContinueFlags,
  kParticleSystemFlags,
  kActionFlags,
  kActionMasterFlags,
  kActionSequenceFlags,
  kSkinFlags,
  kSkinVoice,             // the first element of each voice
  kTextOverlayFlags,      // the text flags of overlay operations
};

// The windows of a field that the caller spells. The value handed over is
// the window's bits shifted down to bit 0.
enum class FieldWindow : uint8_t {
  kItemKillInfo,         // item flags bits 56-58: custom_kill_info(x)
  kTroopSceneNumber,     // troop scene bits 0-15: a scn_ ID constant (not
                         // handed over when 0)
  kTroopEntryPoint,      // troop scene bits 16-23: entry(n)
  kScenePropHitPoints,   // bits 20-27 unless only their flags are set:
                         // spr_hit_points(x)
  kScenePropUseTime,     // bits 28-35: spr_use_time(x)
  kPartyIcon,            // party flags bits 0-7: an icon_ ID constant
                         // (handed over also when 0)
  kPartyCarriesGoods,    // party flags bits 48-55: carries_goods(x)
  kMenuTextColor,        // menu flags bits 32-63: menu_text_color(c)
  kDialogPartnerTroop,   // dialog partner bits 0-11 other than 0xfff
                         // (anyone): a troop, or after party_tpl a party
                         // template ID constant (handed over also when 0)
  kDialogOtherTroop,     // dialog partner bits 20-31: other(t)
  kFactionMaxRating,     // faction flags bits 8-15: max_player_rating(r)
  kActionAnimLength,     // action flags bits 24-31: acf_anim_length(x)
  kActionPriority,       // action master flags bits 0-11: the priority, for
                         // which only the module has names
};

// Spells a window: appends its spelling to `out` and returns true, or
// appends nothing and returns false to leave the bits to the hex number.
// Holds a function `bool(std::string& out, FieldWindow window, uint64_t
// value)` or a reference to such a callable object, which must then outlive
// the speller (passing a lambda straight to append_field_spelling is fine).
// Copying is cheap; nothing allocates.
class WindowSpeller {
 public:
  using Function = bool (*)(std::string& out, FieldWindow window,
                            uint64_t value);

  WindowSpeller() = default;
  WindowSpeller(Function spell) : function_(spell) {}  // NOLINT: implicit

  template <typename Spell>
    requires(std::is_class_v<Spell> && !std::is_same_v<Spell, WindowSpeller>)
  WindowSpeller(const Spell& spell)  // NOLINT: implicit
      : object_(&spell),
        call_([](const void* spell, std::string& out, FieldWindow window,
                 uint64_t value) {
          return (*static_cast<const Spell*>(spell))(out, window, value);
        }) {}

  bool operator()(std::string& out, FieldWindow window, uint64_t value) const {
    if (function_ != nullptr) return function_(out, window, value);
    return call_ != nullptr && call_(object_, out, window, value);
  }

 private:
  Function function_ = nullptr;
  const void* object_ = nullptr;
  bool (*call_)(const void*, std::string&, FieldWindow, uint64_t) = nullptr;
};

struct FieldSpellOptions {
  // The item's type (the itp_type_ value, 1 to 20) where names of the item
  // flags share a bit: on head, body, foot and hand armour the armour's
  // names, on polearms, thrown weapons, ammunition and guns the weapons'
  // names, on the rest the first one the header defines (the armour's;
  // itp_civilian for 0x20000000). Below 0, the item flags take it from
  // their own bits 0-7.
  int item_type = -1;
  // No speller leaves every window to the hex number.
  WindowSpeller spell_window = {};
};

// Appends the spelling of `value` as the field holds it: its names joined
// by "|" in the order the row lists its parts (ascending bits within a
// part), the windows where the row has them, and last the bits that neither
// covers as one hex number ("0x400"). Zero appends "0", unless a window
// that the caller spells also at 0 gives it a spelling (a party's icon, a
// dialog line's troop) or the field's authors write its zero by name
// (party AI behaviour "ai_bhvr_hold", skin voice "voice_die"); an
// enumeration's zero name inside a larger value is left out (tf_male,
// sf_base_att_str, pf_label_small). Returns the bits written as the hex
// number, 0 when names and windows covered everything. `field` must be one
// of RecordField's values. Appending to `out` is the only allocation.
uint64_t append_field_spelling(std::string& out, RecordField field,
                               uint64_t value,
                               const FieldSpellOptions& options = {});

// The headers that define the names that the row of `field` may write
// ("header_items" and "header_item_modifiers" for the item mesh bits), in
// the table's order: a source that writes the field's spelling imports
// them. The windows' helpers and ID constants are the caller's.
std::span<const std::string_view> field_headers(RecordField field);

// What is wrong between the rows and the names table: a family or name that
// a row uses and the table lacks or holds with another value or kind, a
// name of a row's families that no part of the row takes, parts that
// overlap. Empty when the rows fit the table (a test checks it); a row's
// missing names are never written in any case.
std::vector<std::string> field_row_problems();

#endif  // MSREVERSE_TABLES_FIELD_SPELLING_H_
