// The rows of the record fields that hold flags or packed values, as the
// headers' names split them (checked against real compiled files), and the
// one function that spells a value by its row. A row lists its parts in the
// order the authors mostly write them: an item's type before its flags, a
// dialog line's party_tpl and partner before plyr, a party's icon and goods
// before its flags.
#include "tables/field_spelling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

#include "tables/header_names.h"

namespace {

enum class PartKind : uint8_t {
  kCompounds,  // the family's compounds, each written where its bits are set
  kEnum,       // one value under `mask`: the family's enum names in it
  kFlags,      // the family's flags within `mask`, one name per set bit
  kWindow,     // bits under `mask` that the caller spells
};

// A flag name that is written only on items of some types, where it shares
// its bit with another name.
struct TypedName {
  std::string_view name;
  std::span<const std::string_view> item_types;  // itp_type_ names
};

struct PartRule {
  PartKind kind;
  std::string_view family = {};  // empty for a window
  uint64_t mask = ~uint64_t{0};
  // The header's constant for the mask, where it has one.
  std::string_view mask_name = {};
  // kWindow: the window; kEnum: the window for values that no name has;
  // kFlags: the window for bits that the flags do not all cover (the whole
  // window then goes to the caller).
  std::optional<FieldWindow> window = {};
  bool spell_zero = false;         // kWindow: handed over also when 0
  std::string_view header = {};    // only this header's names of the family
  std::string_view zero_name = {};  // kEnum: written for a window of 0
  // kCompounds: bits beside a compound's own (and the enumeration windows
  // that it touches, always) that must equal the compound's for it to stand.
  uint64_t exact = 0;
  std::span<const std::string_view> left_out = {};  // never written here
  std::span<const std::string_view> also = {};  // kFlags: flags of another kind
  std::span<const TypedName> typed = {};
};

struct RowRule {
  RecordField field;
  std::span<const PartRule> parts;
  // The bits that hold the item's type when the caller gives none.
  uint64_t item_type_mask = 0;
};

// Item flags that share a bit: armour names first in the header, the
// weapons' names written on polearms, thrown weapons, ammunition and guns,
// itp_doesnt_cover_hair on head armour.
constexpr std::string_view kWeaponTypes[] = {
    "itp_type_polearm", "itp_type_arrows", "itp_type_bolts", "itp_type_thrown",
    "itp_type_pistol",  "itp_type_musket", "itp_type_bullets"};
constexpr std::string_view kHeadArmour[] = {"itp_type_head_armor"};
constexpr TypedName kItemFlagsByType[] = {
    {"itp_doesnt_cover_hair", kHeadArmour},
    {"itp_can_penetrate_shield", kWeaponTypes},
    {"itp_next_item_as_melee", kWeaponTypes},
    {"itp_offset_lance", kWeaponTypes},
    {"itp_couchable", kWeaponTypes},
};
// Bit 63, which the header lists among its shifts.
constexpr std::string_view kForce64Bits[] = {"itcf_force_64_bits"};
// Names that share a value with the one the authors write.
constexpr std::string_view kTeamFight[] = {"mtf_team_fight"};
constexpr std::string_view kTrackParty[] = {"ai_bhvr_track_party"};

constexpr PartRule kItemFlags[] = {
    {.kind = PartKind::kEnum, .family = "itp_type_", .mask = 0xff},
    {.kind = PartKind::kEnum, .family = "itp_", .mask = 0xf00,
     .mask_name = "itp_attachment_mask"},
    {.kind = PartKind::kFlags, .family = "itp_", .typed = kItemFlagsByType},
    {.kind = PartKind::kWindow, .mask = 0x0700000000000000,
     .mask_name = "itp_kill_info_mask", .window = FieldWindow::kItemKillInfo},
};
constexpr PartRule kItemCapabilities[] = {
    {.kind = PartKind::kCompounds, .family = "itc_"},
    {.kind = PartKind::kFlags, .family = "itcf_", .also = kForce64Bits},
    {.kind = PartKind::kEnum, .family = "itcf_", .mask = 0xff000,
     .mask_name = "itcf_shoot_mask"},
    {.kind = PartKind::kEnum, .family = "itcf_", .mask = 0x7f0000000,
     .mask_name = "itcf_carry_mask"},
    {.kind = PartKind::kEnum, .family = "itcf_", .mask = 0xf000000000,
     .mask_name = "itcf_reload_mask"},
};
constexpr PartRule kItemModifierBits[] = {
    {.kind = PartKind::kFlags, .family = "imodbit_"},
};
constexpr PartRule kItemMeshBits[] = {
    {.kind = PartKind::kEnum, .family = "ixmesh_", .mask = 0xf000000000000000},
    {.kind = PartKind::kFlags, .family = "imodbit_"},
};
constexpr PartRule kTroopFlags[] = {
    {.kind = PartKind::kEnum, .family = "tf_troop", .mask = 0xf,
     .mask_name = "troop_type_mask"},
    {.kind = PartKind::kFlags, .family = "tf_troop"},
};
constexpr PartRule kTroopScene[] = {
    {.kind = PartKind::kWindow, .mask = 0xffff, .mask_name = "tsf_site_id_mask",
     .window = FieldWindow::kTroopSceneNumber},
    {.kind = PartKind::kWindow, .mask = 0xff0000, .mask_name = "tsf_entry_mask",
     .window = FieldWindow::kTroopEntryPoint},
};
constexpr PartRule kMissionTemplateFlags[] = {
    {.kind = PartKind::kFlags, .family = "mtf_mission", .left_out = kTeamFight},
};
constexpr PartRule kSpawnFlags[] = {
    {.kind = PartKind::kCompounds, .family = "mtef_"},
    {.kind = PartKind::kFlags, .family = "mtef_"},
    {.kind = PartKind::kEnum, .family = "mtef_", .mask = 0x7000},
};
constexpr PartRule kAlterFlags[] = {
    {.kind = PartKind::kCompounds, .family = "af_"},
    {.kind = PartKind::kFlags, .family = "af_"},
};
constexpr PartRule kAiFlags[] = {
    {.kind = PartKind::kFlags, .family = "aif_"},
};
constexpr PartRule kSceneFlags[] = {
    {.kind = PartKind::kFlags, .family = "sf_scene"},
};
// The hit-point window holds four flags too; they stand only where nothing
// else is in the window.
constexpr PartRule kScenePropFlags[] = {
    {.kind = PartKind::kEnum, .family = "sokf_", .mask = 0xff,
     .mask_name = "sokf_type_mask"},
    {.kind = PartKind::kFlags, .family = "sokf_", .mask = 0x000fff00},
    {.kind = PartKind::kFlags, .family = "sokf_", .mask = 0x0ff00000,
     .window = FieldWindow::kScenePropHitPoints},
    {.kind = PartKind::kWindow, .mask = 0xff0000000,
     .window = FieldWindow::kScenePropUseTime},
};
// Bits 56-63 are carries_gold's, which cannot run: they stay a number.
constexpr PartRule kPartyFlags[] = {
    {.kind = PartKind::kWindow, .mask = 0xff, .mask_name = "pf_icon_mask",
     .window = FieldWindow::kPartyIcon, .spell_zero = true},
    {.kind = PartKind::kWindow, .mask = 0x00ff000000000000,
     .mask_name = "pf_carry_goods_mask",
     .window = FieldWindow::kPartyCarriesGoods},
    {.kind = PartKind::kFlags, .family = "pf_"},
    {.kind = PartKind::kEnum, .family = "pf_", .mask = 0x3000},
};
// A personality compound stands for the whole of courage and
// aggressiveness; the parties header's spellings (not the troops header's
// "aggresiveness_", "is_bandit").
constexpr PartRule kPartyPersonality[] = {
    {.kind = PartKind::kCompounds, .family = "personality", .exact = 0xff},
    {.kind = PartKind::kEnum, .family = "courage_", .mask = 0xf,
     .header = "header_parties"},
    {.kind = PartKind::kEnum, .family = "aggressiveness_", .mask = 0xf0,
     .header = "header_parties"},
    {.kind = PartKind::kFlags, .family = "aggressiveness_", .mask = 0x100,
     .header = "header_parties"},
};
constexpr PartRule kPartyAiBehavior[] = {
    {.kind = PartKind::kEnum, .family = "ai_bhvr_", .zero_name = "ai_bhvr_hold",
     .left_out = kTrackParty},
};
constexpr PartRule kPartyMemberFlags[] = {
    {.kind = PartKind::kFlags, .family = "pmf_"},
};
constexpr PartRule kMenuFlags[] = {
    {.kind = PartKind::kWindow, .mask = 0xffffffff00000000,
     .window = FieldWindow::kMenuTextColor},
    {.kind = PartKind::kFlags, .family = "mnf_"},
};
constexpr PartRule kDialogPartner[] = {
    {.kind = PartKind::kFlags, .family = "dialog_party", .mask = 0x20000},
    {.kind = PartKind::kEnum, .family = "dialog_party", .mask = 0xfff,
     .window = FieldWindow::kDialogPartnerTroop},
    {.kind = PartKind::kFlags, .family = "dialog_party", .mask = 0x10000},
    {.kind = PartKind::kEnum, .family = "dialog_party", .mask = 0x7000},
    {.kind = PartKind::kFlags, .family = "dialog_party", .mask = 0xc0000},
    {.kind = PartKind::kWindow, .mask = 0xfff00000,
     .window = FieldWindow::kDialogOtherTroop},
};
constexpr PartRule kFactionFlags[] = {
    {.kind = PartKind::kFlags, .family = "ff_"},
    {.kind = PartKind::kWindow,
     .mask = 0xff00,
     .mask_name = "ff_max_rating_mask",
     .window = FieldWindow::kFactionMaxRating},
};
constexpr PartRule kQuestFlags[] = {
    {.kind = PartKind::kFlags, .family = "qf_"},
};
constexpr PartRule kSkillFlags[] = {
    {.kind = PartKind::kEnum, .family = "sf_skill", .mask = 0xf},
    {.kind = PartKind::kFlags, .family = "sf_skill"},
};
constexpr PartRule kPresentationFlags[] = {
    {.kind = PartKind::kFlags, .family = "prsntf_"},
};
constexpr PartRule kMapIconFlags[] = {
    {.kind = PartKind::kFlags, .family = "mcn_"},
};
constexpr PartRule kMeshFlags[] = {
    {.kind = PartKind::kFlags, .family = "render_order"},
};
constexpr PartRule kPostfxFlags[] = {
    {.kind = PartKind::kFlags, .family = "fxf_"},
};
constexpr PartRule kSoundFlags[] = {
    {.kind = PartKind::kFlags, .family = "sf_sound"},
    {.kind = PartKind::kEnum, .family = "sf_sound", .mask = 0xf0},
    {.kind = PartKind::kEnum, .family = "sf_sound", .mask = 0xf00},
};
constexpr PartRule kMusicFlags[] = {
    {.kind = PartKind::kCompounds, .family = "mtf_music"},
    {.kind = PartKind::kFlags, .family = "mtf_music"},
};
constexpr PartRule kParticleSystemFlags[] = {
    {.kind = PartKind::kEnum, .family = "psf_", .mask = 0x300},
    {.kind = PartKind::kFlags, .family = "psf_"},
};
constexpr PartRule kActionFlags[] = {
    {.kind = PartKind::kFlags, .family = "acf_"},
    {.kind = PartKind::kEnum, .family = "acf_", .mask = 0x300000,
     .mask_name = "acf_rot_vertical_mask"},
    {.kind = PartKind::kWindow, .mask = 0xff000000,
     .mask_name = "acf_anim_length_mask",
     .window = FieldWindow::kActionAnimLength},
};
constexpr PartRule kActionMasterFlags[] = {
    {.kind = PartKind::kWindow, .mask = 0xfff, .mask_name = "amf_priority_mask",
     .window = FieldWindow::kActionPriority},
    {.kind = PartKind::kEnum, .family = "amf_", .mask = 0xf000},
    {.kind = PartKind::kFlags, .family = "amf_"},
};
constexpr PartRule kActionSequenceFlags[] = {
    {.kind = PartKind::kEnum, .family = "arf_", .mask = 0xff},
    {.kind = PartKind::kFlags, .family = "arf_"},
};
constexpr PartRule kSkinFlags[] = {
    {.kind = PartKind::kEnum, .family = "skf_", .mask = 0x7},
};
constexpr PartRule kSkinVoice[] = {
    {.kind = PartKind::kEnum, .family = "voice_", .zero_name = "voice_die"},
};
constexpr PartRule kTextOverlayFlags[] = {
    {.kind = PartKind::kFlags, .family = "tf_text"},
};

// In the order of RecordField.
constexpr RowRule kRows[] = {
    {RecordField::kItemFlags, kItemFlags, 0xff},
    {RecordField::kItemCapabilities, kItemCapabilities},
    {RecordField::kItemModifierBits, kItemModifierBits},
    {RecordField::kItemMeshBits, kItemMeshBits},
    {RecordField::kTroopFlags, kTroopFlags},
    {RecordField::kTroopScene, kTroopScene},
    {RecordField::kMissionTemplateFlags, kMissionTemplateFlags},
    {RecordField::kSpawnFlags, kSpawnFlags},
    {RecordField::kAlterFlags, kAlterFlags},
    {RecordField::kAiFlags, kAiFlags},
    {RecordField::kSceneFlags, kSceneFlags},
    {RecordField::kScenePropFlags, kScenePropFlags},
    {RecordField::kPartyFlags, kPartyFlags},
    {RecordField::kPartyPersonality, kPartyPersonality},
    {RecordField::kPartyAiBehavior, kPartyAiBehavior},
    {RecordField::kPartyMemberFlags, kPartyMemberFlags},
    {RecordField::kMenuFlags, kMenuFlags},
    {RecordField::kDialogPartner, kDialogPartner},
    {RecordField::kFactionFlags, kFactionFlags},
    {RecordField::kQuestFlags, kQuestFlags},
    {RecordField::kSkillFlags, kSkillFlags},
    {RecordField::kPresentationFlags, kPresentationFlags},
    {RecordField::kMapIconFlags, kMapIconFlags},
    {RecordField::kMeshFlags, kMeshFlags},
    {RecordField::kPostfxFlags, kPostfxFlags},
    {RecordField::kSoundFlags, kSoundFlags},
    {RecordField::kMusicFlags, kMusicFlags},
    {RecordField::kMusicContinueFlags, kMusicFlags},
    {RecordField::kParticleSystemFlags, kParticleSystemFlags},
    {RecordField::kActionFlags, kActionFlags},
    {RecordField::kActionMasterFlags, kActionMasterFlags},
    {RecordField::kActionSequenceFlags, kActionSequenceFlags},
    {RecordField::kSkinFlags, kSkinFlags},
    {RecordField::kSkinVoice, kSkinVoice},
    {RecordField::kTextOverlayFlags, kTextOverlayFlags},
};

constexpr bool rows_in_field_order() {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<size_t>(kRows[i].field) != i) return false;
  }
  return true;
}
static_assert(rows_in_field_order(), "kRows must follow RecordField");

// A name of a part with what its use needs: the bits that must match for a
// compound, the item types for a typed flag (bit t for type t; 0 = any).
struct PartName {
  const HeaderName* name;
  uint64_t cover;
  uint32_t item_types;
};

struct Part {
  const PartRule* rule;
  // kEnum and kFlags: sorted by value, definition order within a value;
  // kCompounds: the most bits first.
  std::vector<PartName> names;
  uint64_t named_bits = 0;  // kFlags: the bits some name covers
  const HeaderName* zero_name = nullptr;
};

struct Row {
  std::vector<Part> parts;
  uint64_t item_type_mask = 0;
  std::vector<std::string_view> headers;  // of the parts' names
};

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether `name` is one that `rule` takes, apart from typed names.
bool takes(const PartRule& rule, const HeaderName& name) {
  if (name.value_kind != HeaderValueKind::kWhole) return false;
  if (!rule.header.empty() && name.header != rule.header) return false;
  if (contains(rule.left_out, name.name)) return false;
  if ((name.value & ~rule.mask) != 0) return false;
  switch (rule.kind) {
    case PartKind::kCompounds:
      return name.kind == HeaderNameKind::kCompound;
    case PartKind::kEnum:
      return name.kind == HeaderNameKind::kEnum;
    case PartKind::kFlags:
      return name.kind == HeaderNameKind::kFlag ||
             contains(rule.also, name.name);
    case PartKind::kWindow:
      return false;
  }
  return false;
}

uint32_t item_type_bits(std::span<const std::string_view> type_names) {
  uint32_t bits = 0;
  for (std::string_view type_name : type_names) {
    const HeaderName* type = find_header_name(type_name);
    if (type != nullptr && type->family == "itp_type_" && type->value < 32) {
      bits |= uint32_t{1} << type->value;
    }
  }
  return bits;
}

Part resolve_part(const PartRule& rule) {
  Part part{&rule, {}, 0, nullptr};
  if (rule.family.empty()) return part;
  for (const HeaderName* name : family_names(rule.family)) {
    if (!takes(rule, *name)) continue;
    uint32_t types = 0;
    for (const TypedName& typed : rule.typed) {
      if (typed.name == name->name) types = item_type_bits(typed.item_types);
    }
    part.names.push_back({name, name->value, types});
    if (rule.kind == PartKind::kFlags) part.named_bits |= name->value;
  }
  if (rule.kind == PartKind::kCompounds) {
    std::stable_sort(part.names.begin(), part.names.end(),
                     [](const PartName& a, const PartName& b) {
                       return std::popcount(a.name->value) >
                              std::popcount(b.name->value);
                     });
  } else {
    std::stable_sort(part.names.begin(), part.names.end(),
                     [](const PartName& a, const PartName& b) {
                       return a.name->value < b.name->value;
                     });
  }
  if (!rule.zero_name.empty()) {
    const HeaderName* zero = find_header_name(rule.zero_name);
    if (zero != nullptr && zero->family == rule.family &&
        zero->value_kind == HeaderValueKind::kWhole && zero->value == 0) {
      part.zero_name = zero;
    }
  }
  return part;
}

Row resolve_row(const RowRule& rule) {
  Row row;
  row.item_type_mask = rule.item_type_mask;
  for (const PartRule& part : rule.parts)
    row.parts.push_back(resolve_part(part));
  for (std::string_view header : header_files()) {
    for (const Part& part : row.parts) {
      const bool used = std::any_of(
          part.names.begin(), part.names.end(),
          [&](const PartName& name) { return name.name->header == header; });
      if (used) {
        row.headers.push_back(header);
        break;
      }
    }
  }
  // A compound that sets bits of an enumeration window stands for that
  // window's whole value.
  for (Part& part : row.parts) {
    if (part.rule->kind != PartKind::kCompounds) continue;
    for (PartName& compound : part.names) {
      compound.cover |= part.rule->exact;
      for (const Part& other : row.parts) {
        if (other.rule->kind == PartKind::kEnum &&
            (other.rule->mask & compound.name->value) != 0) {
          compound.cover |= other.rule->mask;
        }
      }
    }
  }
  return row;
}

// Resolved once, on first use; the statics make that safe on any thread.
const std::vector<Row>& rows() {
  static const std::vector<Row> resolved = [] {
    std::vector<Row> all;
    for (const RowRule& rule : kRows) all.push_back(resolve_row(rule));
    return all;
  }();
  return resolved;
}

// The first name of `part` with exactly `value`, or null.
const HeaderName* enum_name(const Part& part, uint64_t value) {
  auto found = std::lower_bound(part.names.begin(), part.names.end(), value,
                                [](const PartName& name, uint64_t key) {
                                  return name.name->value < key;
                                });
  if (found == part.names.end() || found->name->value != value) return nullptr;
  return found->name;
}

// The name of flag `bit` for an item of `item_type`: the typed name for
// that type, else the first untyped one; null when the bit has none.
const HeaderName* flag_name(const Part& part, uint64_t bit, int item_type) {
  auto first = std::lower_bound(part.names.begin(), part.names.end(), bit,
                                [](const PartName& name, uint64_t key) {
                                  return name.name->value < key;
                                });
  const HeaderName* fallback = nullptr;
  for (auto it = first; it != part.names.end() && it->name->value == bit;
       ++it) {
    if (it->item_types == 0) {
      if (fallback == nullptr) fallback = it->name;
    } else if (item_type >= 0 && item_type < 32 &&
               ((it->item_types >> item_type) & 1) != 0) {
      return it->name;
    }
  }
  return fallback;
}

void append_hex(std::string& out, uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.append("0x");
  int shift = 60;
  while (shift > 0 && (value >> shift) == 0) shift -= 4;
  for (; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xf]);
}

// Builds the spelling: names and windows joined by "|" from `start` on.
class Spelling {
 public:
  Spelling(std::string& out, const WindowSpeller& speller)
      : out_(out), start_(out.size()), speller_(speller) {}

  void name(const HeaderName& name) {
    separate();
    out_.append(name.name);
  }

  // Hands the bits of `value` under `mask` to the caller; true when it
  // spelled them.
  bool window(FieldWindow window, uint64_t value, uint64_t mask) {
    const size_t before = out_.size();
    separate();
    const size_t after = out_.size();
    if (speller_(out_, window, (value & mask) >> std::countr_zero(mask)) &&
        out_.size() > after) {
      return true;
    }
    out_.resize(before);
    return false;
  }

  void hex(uint64_t value) {
    separate();
    append_hex(out_, value);
  }

  bool empty() const { return out_.size() == start_; }

 private:
  void separate() {
    if (!empty()) out_.push_back('|');
  }

  std::string& out_;
  const size_t start_;
  const WindowSpeller& speller_;
};

}  // namespace

uint64_t append_field_spelling(std::string& out, RecordField field,
                               uint64_t value,
                               const FieldSpellOptions& options) {
  const Row& row = rows()[static_cast<size_t>(field)];
  const int item_type =
      options.item_type >= 0 || row.item_type_mask == 0
          ? options.item_type
          : static_cast<int>(value & row.item_type_mask);
  Spelling spelling(out, options.spell_window);
  uint64_t spelled = 0;  // the bits of `value` that the spelling covers
  uint64_t decided = 0;  // the bits that a compound stands for
  for (const Part& part : row.parts) {
    const PartRule& rule = *part.rule;
    switch (rule.kind) {
      case PartKind::kCompounds:
        for (const PartName& compound : part.names) {
          if ((value & compound.cover) == compound.name->value &&
              (compound.cover & decided) == 0) {
            spelling.name(*compound.name);
            decided |= compound.cover;
          }
        }
        break;
      case PartKind::kEnum: {
        if ((rule.mask & decided) != 0) break;
        // A window of 0 is written only by its zero name or, where the part
        // has a window, by the caller (the partner of a dialog line is a
        // troop even when it is troop 0).
        const uint64_t bits = value & rule.mask;
        const HeaderName* name =
            bits != 0 ? enum_name(part, bits) : part.zero_name;
        if (name != nullptr) {
          spelling.name(*name);
          spelled |= rule.mask;
        } else if (rule.window &&
                   spelling.window(*rule.window, value, rule.mask)) {
          spelled |= rule.mask;
        }
        break;
      }
      case PartKind::kFlags: {
        const uint64_t bits = value & rule.mask & ~decided;
        if (bits == 0) break;
        if (rule.window && (bits & ~part.named_bits) != 0) {
          if (spelling.window(*rule.window, bits, rule.mask))
            spelled |= rule.mask;
          break;
        }
        for (uint64_t rest = bits; rest != 0; rest &= rest - 1) {
          const uint64_t bit = rest & (~rest + 1);
          if (const HeaderName* name = flag_name(part, bit, item_type)) {
            spelling.name(*name);
            spelled |= bit;
          }
        }
        break;
      }
      case PartKind::kWindow: {
        const uint64_t bits = value & rule.mask & ~decided;
        if ((bits != 0 || rule.spell_zero) &&
            spelling.window(*rule.window, bits, rule.mask)) {
          spelled |= rule.mask;
        }
        break;
      }
    }
  }
  const uint64_t left = value & ~(spelled | decided);
  if (left != 0) spelling.hex(left);
  if (spelling.empty()) out.push_back('0');
  return left;
}

std::span<const std::string_view> field_headers(RecordField field) {
  return rows()[static_cast<size_t>(field)].headers;
}

std::vector<std::string> field_row_problems() {
  std::vector<std::string> problems;
  auto problem = [&](const RowRule& row, std::string text) {
    problems.push_back("row " + std::to_string(static_cast<int>(row.field)) +
                       ": " + std::move(text));
  };
  auto check_name = [&](const RowRule& row, std::string_view name,
                        std::string_view family) {
    const HeaderName* found = find_header_name(name);
    if (found == nullptr) {
      problem(row, std::string(name) + " is no header name");
    } else if (!family.empty() && found->family != family) {
      problem(row, std::string(name) + " is not of " + std::string(family));
    }
    return found;
  };
  for (const RowRule& row : kRows) {
    const Row resolved = resolve_row(row);
    uint64_t taken = 0;
    for (size_t i = 0; i < row.parts.size(); ++i) {
      const PartRule& rule = row.parts[i];
      const Part& part = resolved.parts[i];
      if ((rule.kind == PartKind::kWindow) != rule.family.empty()) {
        problem(row, "a window with a family, or names without one");
      }
      if (rule.kind == PartKind::kWindow && !rule.window) {
        problem(row, "a window part without its window");
      }
      if (!rule.family.empty() && part.names.empty()) {
        problem(row, "no names of " + std::string(rule.family));
      }
      if (!rule.mask_name.empty()) {
        const HeaderName* mask = check_name(row, rule.mask_name, {});
        if (mask != nullptr && (mask->kind != HeaderNameKind::kMask ||
                                mask->value != rule.mask)) {
          problem(row, std::string(rule.mask_name) + " is not the part's mask");
        }
      }
      if (!rule.zero_name.empty()) {
        const HeaderName* zero = check_name(row, rule.zero_name, rule.family);
        if (zero != nullptr && zero->value != 0) {
          problem(row, std::string(rule.zero_name) + " is not 0");
        }
      }
      for (std::string_view name : rule.left_out)
        check_name(row, name, rule.family);
      for (std::string_view name : rule.also) {
        const HeaderName* flag = check_name(row, name, rule.family);
        if (flag != nullptr && !std::has_single_bit(flag->value)) {
          problem(row, std::string(name) + " is not one bit");
        }
      }
      for (const TypedName& typed : rule.typed) {
        check_name(row, typed.name, rule.family);
        for (std::string_view type : typed.item_types)
          check_name(row, type, "itp_type_");
      }
      // The parts but compounds take bits of their own.
      if (rule.kind == PartKind::kCompounds) continue;
      const uint64_t bits = rule.kind == PartKind::kFlags && !rule.window
                                ? part.named_bits
                                : rule.mask;
      if ((bits & taken) != 0) problem(row, "parts overlap");
      taken |= bits;
    }
    // Every name of the row's families is one part's, unless left out: a
    // name that the data adds outside every part is not lost unnoticed.
    for (size_t i = 0; i < row.parts.size(); ++i) {
      const PartRule& rule = row.parts[i];
      if (rule.family.empty()) continue;
      for (const HeaderName* name : family_names(rule.family)) {
        if (!rule.header.empty() && name->header != rule.header) continue;
        if (name->kind != HeaderNameKind::kFlag &&
            name->kind != HeaderNameKind::kEnum &&
            name->kind != HeaderNameKind::kCompound &&
            !contains(rule.also, name->name)) {
          continue;
        }
        if (contains(rule.left_out, name->name)) continue;
        size_t owners = 0;
        for (const Part& part : resolved.parts) {
          if (part.rule->family != rule.family ||
              part.rule->header != rule.header) {
            continue;
          }
          for (const PartName& taken_name : part.names) {
            if (taken_name.name == name) ++owners;
          }
        }
        if (owners != 1) {
          problem(row, std::string(name->name) + " is in " +
                           std::to_string(owners) + " parts");
        }
      }
    }
  }
  return problems;
}
