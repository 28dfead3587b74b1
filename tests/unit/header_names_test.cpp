// Unit tests of the headers' names, the fields spelled by them and the operand
// roles.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tables/field_spelling.h"
#include "tables/header_names.h"
#include "tables/operand_roles.h"

namespace {

// Checks three layers that build on each other: the table of header names, the spelling of a
// record field's number as an expression of those names, and the choice of names for operation
// operands. The spelling tests make a round trip: append_field_spelling turns a number into text,
// the text is compared with the expected one where there is one, and evaluate must read the same
// number back. spell_window writes the calls for windows and evaluate undoes them, so a change to
// one needs the same change in the other. evaluate looks names up in the table under test, which
// is why the first test pins some values, kinds and texts on their own.
TEST(HeaderNames, NamesByHeaderFamilyAndKindOfValue) {
  const HeaderName* primary = find_header_name("itp_primary");
  // ASSERT stops the test on a null pointer, because the lines below dereference it.
  ASSERT_NE(primary, nullptr);
  EXPECT_EQ(primary->header, "header_items");
  EXPECT_EQ(primary->family, "itp_");
  EXPECT_EQ(primary->kind, HeaderNameKind::kFlag);
  EXPECT_EQ(primary->value, 0x400000u);
  EXPECT_EQ(header_of("s5"), "header_common");
  EXPECT_EQ(header_of("lt"), "header_operations");
  // Kept in the parties header, where the troops header defines it again.
  EXPECT_EQ(header_of("courage_4"), "header_parties");
  // Module-defined names and the module's helpers are no header's.
  for (std::string_view module_name : {"imodbits_cloth", "tf_guarantee_all",
                                       "wp", "knows_common", "pf_town", ""}) {
    // The empty string is in the list too: looking up nothing must give a null pointer, not some
    // first row, and header_of must answer with an empty view.
    EXPECT_EQ(find_header_name(module_name), nullptr) << module_name;
    EXPECT_EQ(header_of(module_name), "") << module_name;
  }

  // value holds the number as 64 bits in two's complement, so -1 is all ones, while text holds the
  // decimal as it is written. A kWide number does not fit: 18446744073709551616 is 2 to the 64th,
  // so value is 0 and only text carries it.
  struct ValueCase {
    std::string_view name;
    HeaderValueKind kind;
    uint64_t value;
    std::string_view text;
  };
  const ValueCase values[] = {
      {"no_faction", HeaderValueKind::kNegative, ~uint64_t{0}, "-1"},
      {"ti_simulate_battle", HeaderValueKind::kFloat, static_cast<uint64_t>(-5),
       "-5.0"},
      {"ti_once", HeaderValueKind::kFloat, 100000000, "100000000.0"},
      {"bignum", HeaderValueKind::kWide, 0,
       "85070591730234615865843651857942052864"},
      {"knows_tracking_1", HeaderValueKind::kWide, 0, "18446744073709551616"},
      {"itcf_force_64_bits", HeaderValueKind::kWhole, uint64_t{1} << 63,
       "9223372036854775808"},
      {"spf_is_horseman", HeaderValueKind::kTuple, 2, "2"},
  };
  for (const ValueCase& c : values) {
    const HeaderName* name = find_header_name(c.name);
    ASSERT_NE(name, nullptr) << c.name;
    EXPECT_EQ(name->value_kind, c.kind) << c.name;
    EXPECT_EQ(name->value, c.value) << c.name;
    EXPECT_EQ(name->text, c.text) << c.name;
  }

  // Whole vectors are compared, so the order of the rows is fixed here as well as the names.
  std::vector<std::string_view> operations;
  for (const HeaderName& name : header_names("header_operations")) {
    operations.push_back(name.name);
  }
  EXPECT_EQ(operations, (std::vector<std::string_view>{"neg", "this_or_next",
                                                       "lt", "neq", "le"}));
  EXPECT_TRUE(header_names("header_unknown").empty());
  EXPECT_EQ(header_files().front(), "header_common");
  // Tuples follow their header's numeric names.
  EXPECT_EQ(header_names("header_common").back().name,
            "spf_care_agent_to_agent_distances_less");

  // A family need not be a common prefix: these names share none, so they can only be grouped by
  // what the table says of them.
  std::vector<std::string_view> partner;
  for (const HeaderName* name : family_names("dialog_party"))
    partner.push_back(name->name);
  EXPECT_EQ(partner, (std::vector<std::string_view>{
                         "anyone", "repeat_for_factions", "repeat_for_parties",
                         "repeat_for_troops", "repeat_for_100",
                         "repeat_for_1000", "plyr", "party_tpl", "auto_proceed",
                         "multi_line", "suf_other_bits"}));
  EXPECT_TRUE(family_names("tf_").empty());  // split into tf_troop and tf_text
  // The rows are counted by walking the table, so adding or removing a row also means changing the
  // matching term of the sum below.
  size_t rows = 0;
  for (const HeaderName& name : all_header_names()) {
    // Comparing addresses and not contents shows that a name leads back to its own row. Were a
    // name in the table twice, one of its two rows would get the other's address and fail.
    EXPECT_EQ(find_header_name(name.name), &name);
    ++rows;
  }
  EXPECT_EQ(rows, 2169u + 13u);  // the numeric names and the tuples
}

TEST(HeaderNames, OperationAliasesAndSharedCodes) {
  EXPECT_EQ(negated_alias(30), "lt");
  EXPECT_EQ(negated_alias(31), "neq");
  EXPECT_EQ(negated_alias(32), "le");
  // Zero, a code past the three aliases, a negative number and 30 with bit 31 already set all give
  // an empty name. A caller therefore has to pass the bare operation code, without that bit.
  for (int64_t none :
       {int64_t{0}, int64_t{33}, int64_t{-1}, int64_t{0x80000000} | 30}) {
    EXPECT_EQ(negated_alias(none), "") << none;
  }
  // The answer is the other name of the same code; a name that shares its code with none gives an
  // empty view.
  EXPECT_EQ(shared_code_name("end_try"), "try_end");
  EXPECT_EQ(shared_code_name("store_faction_of_troop"), "store_troop_faction");
  EXPECT_EQ(shared_code_name("eq"), "");
}

TEST(FieldSpelling, RowsFitTheNamesTable) {
  // ADD_FAILURE does not end the loop, so one run lists all the problems.
  for (const std::string& problem : field_row_problems())
    ADD_FAILURE() << problem;
}

// The test's own spellings of the windows, as calls that `evaluate` knows.
bool spell_window(std::string& out, FieldWindow window, uint64_t value) {
  struct Call {
    FieldWindow window;
    std::string_view name;
  };
  // A window added here also needs a row in kHelpers with its shift, or a branch of its own in
  // evaluate as the rating has. Without it the text is written but reading it back fails as an
  // unknown call.
  static constexpr Call kCalls[] = {
      {FieldWindow::kItemKillInfo, "custom_kill_info"},
      {FieldWindow::kTroopSceneNumber, "scene"},
      {FieldWindow::kTroopEntryPoint, "entry"},
      {FieldWindow::kScenePropHitPoints, "spr_hit_points"},
      {FieldWindow::kScenePropUseTime, "spr_use_time"},
      {FieldWindow::kPartyIcon, "icon"},
      {FieldWindow::kPartyCarriesGoods, "carries_goods"},
      {FieldWindow::kMenuTextColor, "menu_text_color"},
      {FieldWindow::kDialogPartnerTroop, "troop"},
      {FieldWindow::kDialogOtherTroop, "other"},
      {FieldWindow::kFactionMaxRating, "max_player_rating"},
      {FieldWindow::kActionAnimLength, "acf_anim_length"},
      {FieldWindow::kActionPriority, "priority"},
  };
  for (const Call& call : kCalls) {
    if (call.window != window) continue;
    out.append(call.name);
    out.push_back('(');
    // The window holds 100 minus the rating, so a window value of 130 is written as
    // max_player_rating(-30). The signed casts let the result go below zero.
    out.append(std::to_string(window == FieldWindow::kFactionMaxRating
                                  ? 100 - static_cast<int64_t>(value)
                                  : static_cast<int64_t>(value)));
    out.push_back(')');
    return true;
  }
  // out has not been touched at this point, so a window without a call leaves no half-written text
  // behind.
  return false;
}

// What Python gives for a spelling: names by the table, "0x" and decimal
// numbers, the window calls above by the helpers' formulas. Fails the test
// on anything else.
uint64_t evaluate(std::string_view spelling) {
  // shift is the lowest bit of the helper's window. entry(9) is 9 << 16, or 589824, and with
  // scene(110), whose shift is 0, the sum is 589934.
  struct Helper {
    std::string_view name;
    int shift;
  };
  static constexpr Helper kHelpers[] = {
      {"custom_kill_info", 56}, {"scene", 0},          {"entry", 16},
      {"spr_hit_points", 20},   {"spr_use_time", 28},  {"icon", 0},
      {"carries_goods", 48},    {"menu_text_color", 32}, {"troop", 0},
      {"other", 20},            {"acf_anim_length", 24}, {"priority", 0},
  };
  uint64_t value = 0;
  size_t start = 0;
  // The comparison is <= so that an empty term is seen as well. An empty spelling, or one that
  // ends in '|', yields a last term "" that matches no branch and fails the test; after it start
  // is past the size and the loop ends.
  while (start <= spelling.size()) {
    size_t end = spelling.find('|', start);
    if (end == std::string_view::npos) end = spelling.size();
    const std::string term(spelling.substr(start, end - start));
    start = end + 1;
    const size_t open = term.find('(');
    if (const HeaderName* name = find_header_name(term)) {
      // Only whole numbers may stand in a spelling. The row of a wide number holds 0 as its value,
      // so without this check such a name would add nothing and pass unnoticed.
      EXPECT_EQ(name->value_kind, HeaderValueKind::kWhole) << term;
      // Terms are joined by OR, so a bit set by two terms makes no difference to the result. A
      // needless extra name is caught by comparing the text, not here.
      value |= name->value;
    } else if (term.starts_with("0x")) {
      value |= std::stoull(term.substr(2), nullptr, 16);
    } else if (!term.empty() &&
               term.find_first_not_of("0123456789") == std::string::npos) {
      value |= std::stoull(term);
    } else if (open != std::string::npos && term.back() == ')') {
      const std::string call = term.substr(0, open);
      // stoll stops at the first character that is no digit, so the closing bracket need not be
      // cut off, and it accepts the minus sign of a negative rating.
      const int64_t argument = std::stoll(term.substr(open + 1));
      if (call == "max_player_rating") {
        // Undoes the reversal in spell_window: for -30, 100 + 30 is 130 or 0x82, which moves up to
        // 0x8200, the 33280 of the faction example. The mask keeps the result inside its eight
        // bits. The continue is needed because this call has no row in kHelpers and would be
        // reported as unknown.
        value |= static_cast<uint64_t>((100 - argument) << 8) & 0xff00;
        continue;
      }
      bool known = false;
      for (const Helper& helper : kHelpers) {
        if (helper.name == call) {
          value |= static_cast<uint64_t>(argument) << helper.shift;
          known = true;
        }
      }
      EXPECT_TRUE(known) << term;
    } else {
      ADD_FAILURE() << "no name: " << term << " in " << spelling;
    }
  }
  return value;
}

// spelling is compared as text before it is evaluated, so the order of its terms counts too.
struct SpellingCase {
  RecordField field;
  uint64_t value;
  std::string_view spelling;
};

// The examples that were checked against real compiled files, each spelled
// as the row gives it and read back to its number.
TEST(FieldSpelling, CheckedExamplesSpellAndReadBack) {
  // To add a row, take the windows out first and name the rest. 2533274790658057 is 9 << 48 plus
  // 0x40009: the top part gives carries_goods(9), the low 9 gives icon(9), and the remaining
  // 0x40000 is pf_quest_party.
  const SpellingCase cases[] = {
      {RecordField::kItemFlags, 34144267,
       "itp_type_goods|itp_merchandise|itp_food|itp_consumable"},
      {RecordField::kItemFlags, 274882428930,
       "itp_type_one_handed_wpn|itp_merchandise|itp_wooden_parry|itp_primary|"
       "itp_can_knock_down"},
      {RecordField::kItemCapabilities, 9223388530091229198u,
       "itc_scimitar|itcf_carry_axe_left_hip"},
      {RecordField::kItemCapabilities, 4222124851990272, "itc_staff"},
      {RecordField::kItemCapabilities, 9223388529554358287u, "itc_longsword"},
      {RecordField::kItemModifierBits, 123731968,
       "imodbit_tattered|imodbit_ragged|imodbit_sturdy|imodbit_thick|imodbit_"
       "hardened"},
      {RecordField::kTroopFlags, 268435473,
       "tf_female|tf_hero|tf_unmoveable_in_party_window"},
      {RecordField::kTroopScene, 589934, "scene(110)|entry(9)"},
      {RecordField::kSpawnFlags, 12304, "mtef_visitor_source|mtef_team_2"},
      {RecordField::kSpawnFlags, 4100, "mtef_scene_source|mtef_team_0"},
      {RecordField::kSpawnFlags, 8208, "mtef_visitor_source|mtef_team_1"},
      {RecordField::kAlterFlags, 268435727,
       "af_override_weapons|af_override_horse|af_require_civilian"},
      {RecordField::kAlterFlags, 447, "af_override_all"},
      {RecordField::kAiFlags, 16, "aif_start_alarmed"},
      {RecordField::kSceneFlags, 1792,
       "sf_generate|sf_randomize|sf_auto_entry_points"},
      {RecordField::kScenePropFlags, 536971264,
       "sokf_show_hit_point_bar|sokf_destructible|sokf_moveable|spr_use_time("
       "2)"},
      {RecordField::kPartyFlags, 4215838,
       "icon(30)|pf_is_static|pf_always_visible|pf_show_faction|pf_label_"
       "medium"},
      {RecordField::kPartyFlags, 2533274790658057,
       "icon(9)|carries_goods(9)|pf_quest_party"},
      {RecordField::kPartyFlags, 1407374887747586,
       "icon(2)|carries_goods(5)|pf_show_faction"},
      {RecordField::kPartyPersonality, 312, "bandit_personality"},
      {RecordField::kPartyPersonality, 137, "soldier_personality"},
      {RecordField::kMenuFlags, 18374686479671624192u,
       "menu_text_color(4278190080)|mnf_disable_all_keys"},
      {RecordField::kDialogPartner, 81919, "anyone|plyr|repeat_for_troops"},
      {RecordField::kDialogPartner, 65685, "troop(149)|plyr"},
      {RecordField::kDialogPartner, 393222, "party_tpl|troop(6)|auto_proceed"},
      {RecordField::kDialogPartner, 86015, "anyone|plyr|repeat_for_100"},
      {RecordField::kDialogPartner, 77823, "anyone|plyr|repeat_for_parties"},
      {RecordField::kFactionFlags, 33280, "max_player_rating(-30)"},
      {RecordField::kQuestFlags, 2, "qf_random_quest"},
      {RecordField::kSkillFlags, 257, "sf_base_att_agi|sf_inactive"},
      {RecordField::kSkillFlags, 19, "sf_base_att_cha|sf_effects_party"},
      {RecordField::kPresentationFlags, 3,
       "prsntf_read_only|prsntf_manual_end_only"},
      {RecordField::kSoundFlags, 2384, "sf_priority_5|sf_vol_9"},
      {RecordField::kSoundFlags, 769, "sf_2d|sf_vol_3"},
      {RecordField::kSoundFlags, 1056, "sf_priority_2|sf_vol_4"},
      {RecordField::kMusicFlags, 7168,
       "mtf_sit_fight|mtf_sit_multiplayer_fight|mtf_sit_ambushed"},
      {RecordField::kMusicFlags, 65544, "mtf_culture_4|mtf_sit_travel"},
      {RecordField::kParticleSystemFlags, 12818,
       "psf_billboard_3d|psf_always_emit|psf_global_emit_dir|"
       "psf_randomize_rotation|psf_randomize_size"},
      {RecordField::kActionFlags, 1024, "acf_enforce_all"},
      {RecordField::kActionMasterFlags, 176160848,
       "priority(80)|amf_accurate_body|amf_play|amf_restart"},
      {RecordField::kActionSequenceFlags, 2415919364,
       "arf_blend_in_3|arf_make_walk_sound|arf_cyclic|arf_use_inv_walk_"
       "progress"},
      {RecordField::kSkinFlags, 1, "skf_use_morph_key_10"},
  };
  for (const SpellingCase& c : cases) {
    // The bracket stands for text already in the output: the spelling has to be appended after it,
    // and substr(1) takes it off again.
    std::string out = "(";
    // The return value is the set of bits that neither a name nor a window covered. Zero means
    // that the expression has no hex remainder.
    EXPECT_EQ(append_field_spelling(out, c.field, c.value,
                                    {.spell_window = spell_window}),
              0u)
        << c.spelling;
    EXPECT_EQ(out.substr(1), c.spelling);
    EXPECT_EQ(evaluate(out.substr(1)), c.value) << out;
  }
}

// Enumerations take their window as one value, shared bits follow the item's
// type, zero is 0 or the name the authors write for it, and what no name
// covers stays one hex number in the expression.
TEST(FieldSpelling, EnumerationsAliasesZeroAndUnnamedBits) {
  // item_type is handed on as an option, and -1 is used where the value has to speak for itself;
  // the row with 6 has no type in its own low bits. unnamed is the expected return value, the same
  // bits that stand as the hex term.
  struct Case {
    RecordField field;
    uint64_t value;
    int item_type;
    std::string_view spelling;
    uint64_t unnamed;
  };
  // 0x3000 contains 0x2000, the value of repeat_for_parties, yet must come out as
  // repeat_for_troops alone, because the window is matched as a whole. 0x8000 equals no value of
  // that window, so it stays a hex term and is returned as unnamed.
  const Case cases[] = {
      {RecordField::kDialogPartner, 0x3000, -1, "repeat_for_troops", 0},
      {RecordField::kDialogPartner, 0x5fff, -1, "anyone|repeat_for_1000", 0},
      {RecordField::kDialogPartner, 0x8fff, -1, "anyone|0x8000", 0x8000},
      {RecordField::kSpawnFlags, 0x3000, -1, "mtef_team_2", 0},
      {RecordField::kSpawnFlags, 0x700, -1, "mtef_leader_only|mtef_no_leader",
       0},
      {RecordField::kItemFlags, 0x400402, -1,
       "itp_type_one_handed_wpn|itp_primary|0x400", 0x400},
      {RecordField::kAiFlags, 0x13, -1, "aif_start_alarmed|0x3", 0x3},
      // Armour names on armour, weapon names on weapons, the header's first
      // elsewhere.
      {RecordField::kItemFlags, 0xc100000c, -1,
       "itp_type_head_armor|itp_doesnt_cover_hair|itp_fit_to_head|itp_covers_"
       "head",
       0},
      {RecordField::kItemFlags, 0xe1000004, -1,
       "itp_type_polearm|itp_can_penetrate_shield|itp_next_item_as_melee|"
       "itp_offset_lance|itp_couchable",
       0},
      {RecordField::kItemFlags, 0x2100000d, -1,
       "itp_type_body_armor|itp_covers_legs|itp_civilian", 0},
      {RecordField::kItemFlags, 0x20000007, -1, "itp_type_shield|itp_civilian",
       0},
      {RecordField::kItemFlags, 0x01000000, 6, "itp_can_penetrate_shield", 0},
      {RecordField::kItemCapabilities, 0x8000000000000000, -1,
       "itcf_force_64_bits", 0},
      // A carry position without a name is not taken apart into others.
      {RecordField::kItemCapabilities, 0x7f0000000, -1, "0x7f0000000",
       0x7f0000000},
      {RecordField::kPartyPersonality, 0x17, -1, "courage_7|aggressiveness_1",
       0},
      {RecordField::kPartyPersonality, 0x189, -1,
       "soldier_personality|banditness", 0},
      {RecordField::kMusicFlags, 0x7f, -1, "mtf_culture_all|mtf_looping", 0},
      {RecordField::kMissionTemplateFlags, 0x3, -1,
       "mtf_arena_fight|mtf_battle_mode", 0},
      {RecordField::kSkinFlags, 0x9, -1, "skf_use_morph_key_10|0x8", 0x8},
      {RecordField::kTroopFlags, 0, -1, "0", 0},
      {RecordField::kPartyAiBehavior, 0, -1, "ai_bhvr_hold", 0},
      {RecordField::kPartyAiBehavior, 4, -1, "ai_bhvr_attack_party", 0},
      {RecordField::kSkinVoice, 0, -1, "voice_die", 0},
      // The hit-point window's flags stand only alone in it.
      {RecordField::kScenePropFlags, 0x100000, -1, "sokf_enforce_shadows", 0},
  };
  for (const Case& c : cases) {
    std::string out;
    // No window speller is given here, so windows do not appear as calls in this table.
    EXPECT_EQ(append_field_spelling(out, c.field, c.value,
                                    {.item_type = c.item_type}),
              c.unnamed)
        << c.spelling;
    EXPECT_EQ(out, c.spelling);
    EXPECT_EQ(evaluate(out), c.value) << out;
  }
  // begin and end come from two separate calls, so field_headers has to return a view of storage
  // that outlives the call. Two temporary containers would not give a valid range.
  EXPECT_EQ(
      std::vector<std::string_view>(
          field_headers(RecordField::kItemMeshBits).begin(),
          field_headers(RecordField::kItemMeshBits).end()),
      (std::vector<std::string_view>{"header_item_modifiers", "header_items"}));
  // Without a speller, windows stay in the number; with one, troop 0 is
  // still a troop.
  std::string out;
  // 5 in the hit-point window is 0x500000 and 2 in the use-time window is 0x20000000. Although
  // 0x100000 alone has a name, it must not be picked out of 0x500000: the whole number stays one
  // hex term and is returned as unnamed.
  EXPECT_EQ(
      append_field_spelling(out, RecordField::kScenePropFlags, 0x20500000),
      0x20500000u);
  EXPECT_EQ(out, "0x20500000");
  // The function appends, so the text of the previous call has to be cleared before each new one.
  out.clear();
  append_field_spelling(out, RecordField::kScenePropFlags, 0x20500000,
                        {.spell_window = spell_window});
  EXPECT_EQ(out, "spr_hit_points(5)|spr_use_time(2)");
  out.clear();
  // 0x10000 is plyr and 0x3000 is repeat_for_troops, which leaves 0 in the troop window. Zero is a
  // real troop number, so it is written out and not dropped as an empty window.
  append_field_spelling(out, RecordField::kDialogPartner, 0x13000,
                        {.spell_window = spell_window});
  EXPECT_EQ(out, "troop(0)|plyr|repeat_for_troops");
}

// Whatever the value, the spelling evaluates to it, with windows spelled or
// not: the names' values, the windows and the hex number never lose or add
// a bit.
TEST(FieldSpelling, EveryValueReadsBack) {
  // A fixed start value makes a failure come back on the next run. It must not be zero, since
  // shifting and XORing zero gives zero again and every value after it would be the same.
  uint64_t state = 0x9e3779b97f4a7c15;
  // The state is captured by reference, so the sequence runs on through all fields; changing the
  // number of draws for one field changes the values that later ones get.
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // The loop takes the fields to be numbered from 0 without gaps, with kTextOverlayFlags last. A
  // field added behind it is not tested until this bound is moved.
  for (int field = 0; field <= static_cast<int>(RecordField::kTextOverlayFlags);
       ++field) {
    for (int i = 0; i < 2000; ++i) {
      // The sparse case ANDs three draws, which leaves a bit set about one time in eight, or some
      // eight bits of the 64.
      const uint64_t random = next();
      // Sparse values as well as dense ones, and the low bits that most
      // fields use.
      const uint64_t value = i % 3 == 0   ? random
                             : i % 3 == 1 ? random & next() & next()
                                          : random & 0xffffffff;
      for (bool windows : {false, true}) {
        std::string out;
        FieldSpellOptions options;
        if (windows) options.spell_window = spell_window;
        append_field_spelling(out, static_cast<RecordField>(field), value,
                              options);
        // ASSERT ends the test at the first mismatch, so one bad row does not print thousands of
        // failures. The field's number in the message tells which row to look at.
        ASSERT_EQ(evaluate(out), value) << field << ": " << out;
      }
    }
  }
}

TEST(OperandRoles, RegistersAndFamilyNames) {
  // The arguments are an operation's code and the operand's position, counted from 1. An operand
  // without a role and an unknown code both give kNone, so callers need no check beforehand.
  EXPECT_EQ(operand_role(2322, 1).kind, OperandRoleKind::kStringRegister);
  EXPECT_EQ(operand_role(2322, 2).kind, OperandRoleKind::kNone);
  EXPECT_EQ(operand_role(701, 1).kind, OperandRoleKind::kPositionRegister);
  EXPECT_EQ(operand_role(1640, 2).family, "ai_bhvr_");
  EXPECT_EQ(operand_role(99999, 1).kind, OperandRoleKind::kNone);
  // The size is asserted first because the next line indexes the result; an operand without a role
  // gives an empty list.
  ASSERT_EQ(operand_headers(2322, 1).size(), 1u);
  EXPECT_EQ(operand_headers(2322, 1)[0], "header_common");
  ASSERT_EQ(operand_headers(1530, 3).size(), 1u);
  EXPECT_EQ(operand_headers(1530, 3)[0], "header_item_modifiers");
  EXPECT_TRUE(operand_headers(2322, 2).empty());

  // value is signed, unlike a field's, because an operand may be negative, as the -1 below.
  struct Case {
    int64_t code;
    int position;
    int64_t value;
    std::string_view spelling;  // empty: stays a number
  };
  // An operand is spelled in full or not at all, with no hex remainder as fields have: 3 for
  // create_text_overlay stays a plain number. A number that two candidate names share also stays
  // one, since either name could be the wrong choice.
  const Case cases[] = {
      {2322, 1, 5, "s5"},  // str_store_troop_name
      {2322, 1, 67, "s67"},
      {2322, 1, 68, ""},
      {1122, 1, -1, ""},         // tutorial_message: -1 is "none"
      {701, 1, 1, "pos1"},       // init_position
      {701, 1, 64, ""},          // pos_belfry_begin is no register's name
      {2322, 2, 5, ""},          // the troop
      {71, 1, 1, "key_escape"},  // key_clicked
      {1530, 3, 0, ""},          // troop_add_item: modifier 0 stays 0
      {1530, 3, 1, "imod_cracked"},
      {1541, 3, 0, "ek_item_0"},  // troop_get_inventory_slot
      {1541, 3, 10, ""},
      {1640, 2, 0, "ai_bhvr_hold"},  // party_set_ai_behavior
      {1640, 2, 4, "ai_bhvr_attack_party"},
      {1790, 2, 9, "grc_everyone"},  // team_give_order
      {1790, 2, 2, ""},
      {73, 1, 30, ""},  // game_key_clicked: two names share 30
      {389, 1, 2, "multiplayer_event_admin_start_map"},  // ..._to_server
      {389, 1, 17, ""},  // two client events share 17
      {395, 2, 2, ""},   // ..._to_player: server events only
      {395, 2, 48, "multiplayer_event_other_events"},
      {395, 2, 65, "multiplayer_event_return_game_type"},
      {910, 3, 0x10010,
       "tf_center_justify|tf_with_outline"},  // create_text_overlay
      {910, 3, 0, ""},
      {910, 3, 3, ""},
      {600, 2, 0x101, "sf_2d|sf_vol_1"},  // play_sound
  };
  for (const Case& c : cases) {
    // The leading x shows that text already in the output is kept, and that a false return adds
    // nothing to it.
    std::string out = "x";
    EXPECT_EQ(append_operand_spelling(out, c.code, c.position, c.value),
              !c.spelling.empty())
        << c.code << " " << c.position << " " << c.value;
    EXPECT_EQ(out.substr(1), c.spelling) << c.code << " " << c.position;
    // evaluate reports an empty text as a failure, so only the operands that got a spelling are
    // read back.
    if (!c.spelling.empty()) {
      EXPECT_EQ(evaluate(c.spelling), static_cast<uint64_t>(c.value))
          << c.spelling;
    }
  }
}

}  // namespace
