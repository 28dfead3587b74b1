// Unit tests of the names that the store gives the operand kinds.

#include <string>

#include <gtest/gtest.h>

#include "converters/store.h"

namespace {

// A notice names a block by the file and the record that hold it.
TEST(Store, BlockPlaceNamesTheRecordThatHoldsTheBlock) {
  ModuleStore store;
  store.scripts.resize(2);
  store.scripts[1].id = "say_\\\"hi\\\"";  // escaped as the loader keeps it
  store.triggers.resize(2);
  store.mission_templates.resize(1);
  store.mission_templates[0].name = "town";
  store.mission_templates[0].triggers.resize(2);
  store.dialogs.lines.resize(3);
  store.menus.resize(1);
  store.menus[0].id = "start";
  store.menus[0].options.resize(2);
  store.items.resize(1);
  store.items[0].id = "sword";
  store.items[0].triggers.resize(1);
  store.simple_triggers.resize(1);
  store.tableau_materials.resize(1);
  store.tableau_materials[0].id = "flag";
  const StatementBlock elsewhere;
  const struct {
    const StatementBlock* block;
    std::string place;
  } cases[] = {
      {&store.scripts[1].block, "scripts.txt: say_\"hi\""},
      {&store.triggers[1].consequences, "triggers.txt: #1"},
      {&store.mission_templates[0].triggers[1].conditions,
       "mission_templates.txt: town"},
      {&store.dialogs.lines[2].consequences, "conversation.txt: #2"},
      {&store.menus[0].block, "menus.txt: start"},
      {&store.menus[0].options[1].conditions, "menus.txt: start"},
      {&store.items[0].triggers[0].block, "item_kinds1.txt: sword"},
      {&store.simple_triggers[0].block, "simple_triggers.txt: #0"},
      {&store.tableau_materials[0].block, "tableau_materials.txt: flag"},
      {&elsewhere, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(block_place(store, c.block), c.place);
  }
}

}  // namespace
