// The table of file kinds: the orders that users see and the build counts
// by, and the ID constants against the operand kinds.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "driver/file_kinds.h"
#include "tables/operand_kinds.h"

namespace {

// The input files of the rows that take part in the order `place`, in it.
std::string order_of(int FileKind::*place) {
  std::vector<const FileKind*> rows;
  for (const FileKind& kind : file_kinds()) {
    if (kind.*place >= 0) rows.push_back(&kind);
  }
  std::sort(rows.begin(), rows.end(), [place](const auto* a, const auto* b) {
    return a->*place < b->*place;
  });
  std::string order;
  for (const FileKind* kind : rows) {
    if (!order.empty()) order.push_back(' ');
    order.append(kind->input_file);
  }
  return order;
}

// The progress lines and the reports come in these orders, and the counts
// of mode 3 are keyed by the places in the build's passes.
TEST(FileKinds, OrdersAreThoseThatUsersSeeAndTheBuildCountsBy) {
  std::string loading;
  for (const FileKind& kind : file_kinds()) {
    if (!loading.empty()) loading.push_back(' ');
    loading.append(kind.input_file);
  }
  EXPECT_EQ(loading,
            "troops.txt conversation.txt scripts.txt triggers.txt "
            "mission_templates.txt menus.txt strings.txt skills.txt "
            "music.txt actions.txt meshes.txt sounds.txt skins.txt "
            "map_icons.txt factions.txt item_kinds1.txt scenes.txt "
            "particle_systems.txt scene_props.txt tableau_materials.txt "
            "presentations.txt party_templates.txt parties.txt quests.txt "
            "info_pages.txt simple_triggers.txt postfx.txt");
  EXPECT_EQ(order_of(&FileKind::resolve_step),
            "troops.txt triggers.txt scripts.txt mission_templates.txt "
            "conversation.txt menus.txt map_icons.txt item_kinds1.txt "
            "scenes.txt scene_props.txt tableau_materials.txt "
            "presentations.txt simple_triggers.txt");
  EXPECT_EQ(order_of(&FileKind::write_step),
            "troops.txt menus.txt conversation.txt triggers.txt "
            "mission_templates.txt scripts.txt strings.txt skills.txt "
            "music.txt actions.txt meshes.txt sounds.txt skins.txt "
            "map_icons.txt factions.txt item_kinds1.txt scenes.txt "
            "particle_systems.txt scene_props.txt tableau_materials.txt "
            "presentations.txt party_templates.txt parties.txt quests.txt "
            "info_pages.txt simple_triggers.txt postfx.txt");
  EXPECT_EQ(order_of(&FileKind::assignment_pass),
            "triggers.txt scene_props.txt conversation.txt menus.txt "
            "mission_templates.txt presentations.txt scripts.txt "
            "simple_triggers.txt");
  EXPECT_EQ(order_of(&FileKind::read_pass),
            "map_icons.txt item_kinds1.txt scene_props.txt "
            "tableau_materials.txt presentations.txt scripts.txt "
            "mission_templates.txt menus.txt simple_triggers.txt "
            "triggers.txt conversation.txt");
}

// A row's tag is that of the references to its records, whose names start
// with its ID prefix; the statements spell mission templates and menus by
// prefixes of their own.
TEST(FileKinds, TagsAreThoseOfTheirIdPrefixes) {
  for (const FileKind& kind : file_kinds()) {
    if (kind.tag < 0) continue;
    SCOPED_TRACE(std::string(kind.input_file));
    const OperandKind* operand = operand_kind(kind.tag);
    ASSERT_NE(operand, nullptr);
    std::string_view prefix = kind.id_prefix;
    if (kind.tag == kMissionTemplateTag) prefix = "mt_";
    if (kind.tag == kMenuTag) prefix = "mnu_";
    EXPECT_EQ(operand->name_prefix, prefix);
  }
}

}  // namespace
