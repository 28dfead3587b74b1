// Items and map icons: the packed stats, the mesh groups, the layouts'
// format errors and the number fields written as ID constants.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/items.h"
#include "converters/layout.h"
#include "converters/map_icons.h"
#include "mod_folder_test.h"

namespace {

// The thirteen printed stats, weight to swing damage, as the helpers that
// give them back; the losses a rebuild cannot avoid.
TEST(ItemStats, ComeBackAsTheHeadersHelpers) {
  struct Case {
    const char* printed;
    const char* helpers;  // nullptr: the fields are malformed
    bool hit_points_lost = false;
    bool range_lost = false;
  } cases[] = {
      {"1.750000 100 0 0 0 0 14336 98 0 70 0 0 526",
       "weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, 2)"},
      {"3.000000 40 1 2 3 4 200 0 5 0 6 265 0",
       "weight(3.0)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|"
       "difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|"
       "thrust_damage(9, 1)"},
      {"0.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0"},
      {"63.750000 255 255 255 255 255 65535 255 1023 1023 255 1023 1023",
       "weight(63.75)|abundance(255)|head_armor(255)|body_armor(255)|"
       "leg_armor(255)|difficulty(255)|hit_points(1023)|spd_rtng(255)|"
       "shoot_speed(1023)|weapon_length(1023)|max_ammo(255)|"
       "thrust_damage(255, 3)|swing_damage(255, 3)"},
      // The shared bits read as the hit points of a big shield, and as the
      // swing damage of a weapon with hit points of its own.
      {"0.000000 100 0 0 0 0 1200 0 0 0 0 0 1", "hit_points(1200)"},
      {"0.000000 100 0 0 0 0 1024 0 0 0 0 0 1", "swing_damage(1, 0)"},
      {"0.000000 100 0 0 0 0 30820 0 0 0 0 0 30",
       "hit_points(100)|swing_damage(30, 0)"},
      // Hit points printed without the shared bits (another compiler).
      {"0.000000 100 0 0 0 0 0 0 0 0 0 0 526", "swing_damage(14, 2)", true},
      {"0.000000 100 0 0 0 0 300 0 0 0 0 0 3",
       "hit_points(300)|swing_damage(3, 0)", true},
      // What this compiler never prints is held to the windows.
      {"10000.0 100 0 0 0 0 0 0 0 0 0 0 0", "weight(63.75)", false, true},
      {"1.300000 100 0 0 0 0 0 0 0 0 0 0 0", "weight(1.25)", false, true},
      {"1.75 100 0 0 0 0 0 0 0 0 0 0 0", "weight(1.75)", false, true},
      {"-0.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0", false, true},
      {"-2.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0", false, true},
      {"1.000000 0 0 0 0 0 0 0 0 0 0 0 0", "weight(1.0)", false, true},
      {"0.000000 256 300 -1 0 0 0 0 0 0 0 0 0",
       "head_armor(44)|body_armor(255)", false, true},
      // Not numbers as a compiler prints them.
      {"1e5 100 0 0 0 0 0 0 0 0 0 0 0", nullptr},
      {"1.5. 100 0 0 0 0 0 0 0 0 0 0 0", nullptr},
      {"0.000000 100 07 0 0 0 0 0 0 0 0 0 0", nullptr},
      {"0.000000 100 99999999999999999999 0 0 0 0 0 0 0 0 0 0", nullptr},
      {"0.000000 100 0 0 0 0 0 0 0 0 0 0", nullptr},
  };
  for (const Case& c : cases) {
    const std::string printed(c.printed);
    std::vector<std::string_view> fields = split_fields(printed);
    ItemStats stats;
    ItemStatsLoss loss;
    const bool read = read_item_stats(fields, &stats, &loss);
    ASSERT_EQ(read, c.helpers != nullptr) << c.printed;
    if (!read) continue;
    std::string helpers;
    append_item_stats(helpers, stats);
    EXPECT_EQ(helpers, c.helpers) << c.printed;
    EXPECT_EQ(loss.hit_points, c.hit_points_lost) << c.printed;
    EXPECT_EQ(loss.range, c.range_lost) << c.printed;
  }
}

class LoadObjectsWithMeshesAndSounds : public ModFolderTest {
 protected:
  std::string items_error(const std::string& content) {
    write_file("item_kinds1.txt", content);
    return load_error([&] { load_items(load_context()); });
  }
  std::string icons_error(const std::string& content) {
    write_file("map_icons.txt", content);
    return load_error([&] { load_map_icons(load_context()); });
  }
};

constexpr const char* kItemsHeader = "itemsfile version 3\n";
constexpr const char* kNumbers =
    "2 0 1 0 0.000000 100 0 0 0 0 0 0 0 0 0 0 0";

// The mesh groups between the count and the numbers, read from both ends:
// any reading gives the same line, and one is found whenever one exists.
TEST_F(LoadObjectsWithMeshesAndSounds, MeshGroupsAreReadFromBothEnds) {
  struct Case {
    const char* count_and_groups;  // between the names and the numbers
    std::vector<std::pair<std::string, std::string>> meshes;
  } cases[] = {
      {"0 ", {}},
      {"1  club 0 ", {{"club", "0"}}},
      {"2  oar 0  oar_wet  16 ", {{"oar", "0"}, {"oar_wet ", "16"}}},
      {"2  sword_c 0  sword_c_scabbard  3458764513820540928 ",
       {{"sword_c", "0"}, {"sword_c_scabbard ", "3458764513820540928"}}},
      {"1   0 ", {{"", "0"}}},
      {"2   0   0 ", {{"", "0"}, {"", "0"}}},
      {"2  a 5 0  b 1 ", {{"a 5", "0"}, {"b", "1"}}},
      {"2  a b 0  c  d 1 ", {{"a b", "0"}, {"c  d", "1"}}},
      {"1  x 1  y 2 ", {{"x 1  y", "2"}}},
      {"3  a 1  b 2  c 3 ", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
  };
  for (const Case& c : cases) {
    write_file("item_kinds1.txt", std::string(kItemsHeader) + "1\n itm_a A A " +
                                      c.count_and_groups + " " + kNumbers +
                                      "\n 0\n0\n\n");
    std::vector<ItemRecord> items = load_items(load_context());
    ASSERT_EQ(items.size(), 1u) << c.count_and_groups;
    std::vector<std::pair<std::string, std::string>> meshes;
    for (const ItemMesh& mesh : items[0].meshes) {
      meshes.emplace_back(mesh.name, mesh.bits);
    }
    EXPECT_EQ(meshes, c.meshes) << c.count_and_groups;
  }
}

TEST_F(LoadObjectsWithMeshesAndSounds, ItemLinesOffTheLayoutAreFormatErrors) {
  const std::string item = std::string(" itm_a A A 0  ") + kNumbers + "\n";
  struct Case {
    std::string content;
    int line;
  } cases[] = {
      {"2\n" + item + " 0\n0\n\n", 7},  // fewer items than counted
      {"1\n" + item + " 0\n0\n\nx\n", 7},  // more than empty lines after
      {"1\n itm_a A A 0  2 0 1 0 0.000000 100 0 0 0 0 0 0 0 0 0 0\n", 3},
      {"1\nitm_a A A 0  " + std::string(kNumbers) + "\n", 3},  // no blank
      {"1\n itm:a A A 0  " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 2  m 0  " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 0  m 0  " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 1  m x  " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 1  m 0 " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A -1  " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 0 " + std::string(kNumbers) + "\n", 3},
      {"1\n itm_a A A 0  2 0 1 0 1.5e3 100 0 0 0 0 0 0 0 0 0 0 0\n", 3},
      {"1\n" + item + " 2\n 3\n0\n\n", 5},    // fewer factions than counted
      {"1\n" + item + " 1\n3\n0\n\n", 5},     // no blank before the faction
      {"1\n" + item + " 1\n 03\n0\n\n", 5},
      {"1\n" + item + " 0\n\n\n", 6},         // no trigger count
      {"1\n" + item + " 0\n1\n\n", 6},        // the trigger line is empty
      {"1\n" + item + " 0\n0\nx\n", 6},       // no empty line after the list
      {"1\n" + item + " 0\n", 5},             // the file ends early
      {"2\n" + item, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(items_error(kItemsHeader + c.content),
              "item_kinds1.txt格式不正确（第" + std::to_string(c.line) +
                  "行）\n")
        << c.content;
  }
  EXPECT_EQ(items_error("itemsfile version 2\n0\n"),
            "错误：item_kinds1.txt是不支持的格式版本（itemsfile version 2）\n");
}

TEST_F(LoadObjectsWithMeshesAndSounds, FactionsLineIsThereWhenTheSourceHasIt) {
  const std::string item = std::string(" itm_a A A 0  ") + kNumbers + "\n";
  write_file("item_kinds1.txt",
             kItemsHeader + std::string("3\n") + item + " 0\n0\n\n" + item +
                 " 0\n\n0\n\n" + item + " 2\n 7 0\n0\n\n");
  std::vector<ItemRecord> items = load_items(load_context());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0].has_factions);
  EXPECT_TRUE(items[1].has_factions);
  EXPECT_TRUE(items[1].factions.empty());
  EXPECT_TRUE(items[2].has_factions);
  EXPECT_EQ(items[2].factions, (std::vector<std::string>{"7", "0"}));
}

TEST_F(LoadObjectsWithMeshesAndSounds, IconLinesOffTheLayoutAreFormatErrors) {
  const std::string header = "map_icons_file version 1\n";
  struct Case {
    std::string content;
    int line;
  } cases[] = {
      {"1\nwatch 0 m 0.400000 0 0 0.000000 0 0\n\n\n", 3},  // mixed offsets
      {"1\nwatch 0 m 0.4 0 0 0 0 0\n\n\n", 3},              // scale
      {"1\nwatch 0 m 0.400000 x 0 0 0 0\n\n\n", 3},         // sound
      {"1\nwatch x m 0.400000 0 0 0 0 0\n\n\n", 3},         // no flags
      {"1\nwatch 0 0.400000 0 0 0 0 0\n\n\n", 3},           // no mesh
      {"1\n0 m 0.400000 0 0 0 0 0\n\n\n", 3},               // no id
      {"1\nwatch 0 m 0.400000 0 0 0 0 -1\n\n\n", 3},
      {"1\nwatch 0 m 0.400000 0 0 0 0 0\n\nx\n", 5},   // the icon's own end
      {"1\nwatch 0 m 0.400000 0 0 0 0 1\n\n\n", 4},    // no trigger line
      {"1\nwatch 0 m 0.400000 0 0 0 0 0\n\n", 5},      // the file ends early
      {"2\nwatch 0 m 0.400000 0 0 0 0 0\n\n\n", 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(icons_error(header + c.content),
              "map_icons.txt格式不正确（第" + std::to_string(c.line) +
                  "行）\n")
        << c.content;
  }
}

// Ids and meshes with blanks: the flags are the first number after the
// id's first field.
TEST_F(LoadObjectsWithMeshesAndSounds, IconIdsAndMeshesMayHoldBlanks) {
  write_file("map_icons.txt",
             "map_icons_file version 1\n3\n"
             "ferry boat 1 map ferry 0.200000 3 0 0 0 0\n\n\n"
             " 0  0.200000 3 0.000000 0.000000 0.000000 0\n\n\n"
             "5 7 8 9 1.000000 0 0 0 0 0\n\n\n");
  std::vector<MapIconRecord> icons = load_map_icons(load_context());
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0].id, "ferry boat");
  EXPECT_EQ(icons[0].mesh, "map ferry");
  EXPECT_FALSE(icons[0].has_offsets);
  EXPECT_EQ(icons[1].id, "");
  EXPECT_EQ(icons[1].mesh, "");
  EXPECT_TRUE(icons[1].has_offsets);
  EXPECT_EQ(icons[2].id, "5");
  EXPECT_EQ(icons[2].flags, "7");
  EXPECT_EQ(icons[2].mesh, "8 9");
}

// A number field names its record by the ID constant where that constant
// has the record's value: not for a later record with the same id (Python
// rebinding), not for an id that is no Python name, not past the records.
TEST(ObjectNumberFields, AreIdConstantsWhereOneNamesTheRecord) {
  ModuleIds ids;
  ids.by_tag[6] = id_constants("fac_", {"outlaws", "river", "outlaws", "a b"});
  ids.by_tag[16] = id_constants("snd_", {"splash"});
  const WriteContext context{RunMode::kReadable, &ids};

  ItemRecord item;
  item.id = "oar";
  item.has_factions = true;
  item.factions = {"0", "1", "2", "3", "4", "99999999999999999999"};
  const std::string items = write_module_items({item}, context).content;
  EXPECT_NE(items.find("[], [0, fac_river, fac_outlaws, 3, 4, "
                       "99999999999999999999]]"),
            std::string::npos)
      << items;

  std::vector<MapIconRecord> icons(2);
  for (MapIconRecord& icon : icons) {
    icon.flags = "0";
    icon.scale = "1.000000";
  }
  icons[0].sound = "0";
  icons[1].sound = "1";
  const std::string written = write_module_map_icons(icons, context).content;
  EXPECT_NE(written.find("(\"\", 0, \"\", 1.0, snd_splash),\n"
                         "  (\"\", 0, \"\", 1.0, 1),\n"),
            std::string::npos)
      << written;
}

}  // namespace
