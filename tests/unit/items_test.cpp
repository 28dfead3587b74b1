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
       "weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, blunt)"},
      {"3.000000 40 1 2 3 4 200 0 5 0 6 265 0",
       "weight(3)|abundance(40)|head_armor(1)|body_armor(2)|leg_armor(3)|"
       "difficulty(4)|hit_points(200)|shoot_speed(5)|max_ammo(6)|"
       "thrust_damage(9, pierce)"},
      {"0.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0"},
      {"63.750000 255 255 255 255 255 65535 255 1023 1023 255 1023 1023",
       "weight(63.75)|abundance(255)|head_armor(255)|body_armor(255)|"
       "leg_armor(255)|difficulty(255)|hit_points(1023)|spd_rtng(255)|"
       "shoot_speed(1023)|weapon_length(1023)|max_ammo(255)|"
       "thrust_damage(255, 3)|swing_damage(255, 3)"},
      // The shared bits read as the hit points of a big shield, and as the
      // swing damage of a weapon with hit points of its own.
      {"0.000000 100 0 0 0 0 1200 0 0 0 0 0 1", "hit_points(1200)"},
      {"0.000000 100 0 0 0 0 1024 0 0 0 0 0 1", "swing_damage(1, cut)"},
      {"0.000000 100 0 0 0 0 30820 0 0 0 0 0 30",
       "hit_points(100)|swing_damage(30, cut)"},
      // Hit points printed without the shared bits (another compiler).
      {"0.000000 100 0 0 0 0 0 0 0 0 0 0 526", "swing_damage(14, blunt)", true},
      {"0.000000 100 0 0 0 0 300 0 0 0 0 0 3",
       "hit_points(300)|swing_damage(3, cut)", true},
      // What this compiler never prints is held to the windows.
      {"10000.000000 100 0 0 0 0 0 0 0 0 0 0 0", "weight(63.75)", false, true},
      {"1.300000 100 0 0 0 0 0 0 0 0 0 0 0", "weight(1.25)", false, true},
      {"-0.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0", false, true},
      {"-2.000000 100 0 0 0 0 0 0 0 0 0 0 0", "0", false, true},
      {"1.000000 0 0 0 0 0 0 0 0 0 0 0 0", "weight(1)", false, true},
      {"0.000000 256 300 -1 0 0 0 0 0 0 0 0 0",
       "head_armor(44)|body_armor(255)", false, true},
      // Not numbers as a compiler prints them (the loader reads other
      // spellings by their value and hands over the "%f" text).
      {"1.75 100 0 0 0 0 0 0 0 0 0 0 0", nullptr},
      {"10000.0 100 0 0 0 0 0 0 0 0 0 0 0", nullptr},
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
    ASSERT_TRUE(append_item_stat_helpers(helpers, stats, 0)) << c.printed;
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

// The fields of an item, one text: what two readings must agree on.
std::string summary(const ItemRecord& item) {
  std::string text = item.id + " " + item.name + " [";
  for (const ItemMesh& mesh : item.meshes) {
    text += mesh.name + ":" + mesh.bits + ",";
  }
  text += "] " + item.flags + " " + item.capabilities + " " + item.value +
          " " + item.modifiers + " ";
  append_item_stat_helpers(text, item.stats, 0);
  text += " T";
  for (const SimpleTrigger& trigger : item.triggers) {
    text += " " + trigger.interval + "/" +
            std::to_string(trigger.block.statement_count());
  }
  if (!item.has_factions) return text + " F-";
  text += " F[";
  for (const std::string& faction : item.factions) text += faction + ",";
  return text + "]";
}

// Lines off the compiler's layout that the game reads: by tokens, numbers
// by their value, exactly the counted items.
TEST_F(LoadObjectsWithMeshesAndSounds, ItemsOffTheLayoutReadAsTokens) {
  const std::string item = std::string(" itm_a A A 0  ") + kNumbers + "\n";
  const std::string plain = "a A [] 2 0 1 0 0 T F-";
  struct Case {
    std::string content;
    std::string items;   // the summaries, one per line
    std::string notice = "";  // what loading prints besides
  } cases[] = {
      // No blank before the id, one blank around the mesh groups (another
      // compiler), the groups one blank apart.
      {"1\nitm_a A A 0  " + std::string(kNumbers) + "\n 0\n0\n\n", plain},
      {"1\n itm_a A A 0 " + std::string(kNumbers) + "\n 0\n0\n\n", plain},
      {"1\n itm_a A A 1  m 0 " + std::string(kNumbers) + "\n 0\n0\n\n",
       "a A [m:0,] 2 0 1 0 0 T F-"},
      {"1\n itm_a A A 2  a 0 b 1  " + std::string(kNumbers) + "\n 0\n0\n\n",
       "a A [a:0,b:1,] 2 0 1 0 0 T F-"},
      // Numbers in other spellings, records split over lines.
      {"1\n itm_a A A +1 m\t007 02 0 1 0\n1.75 0100 0 0 0 0 014336 0 0 0 0 0 "
       "0526\n 0\n1\n-60 0\n\n",
       "a A [m:7,] 2 0 1 0 weight(1.75)|swing_damage(14, blunt) T "
       "-60.000000/0 F-"},
      {"1\n itm_a A A 0  2 0 1 0 1.5e3 100 0 0 0 0 0 0 0 0 0 0 0\n 0\n0\n\n",
       "a A [] 2 0 1 0 weight(63.75) T F-",
       "注意：itm_a的属性超出了编译器能写出的范围（重量不是0到63.75之间0.25的"
       "倍数、丰富度为0或数值超出其位段），已截取到其位段，重新编译后会不同；"
       "item_kinds1.txt中共有1个物品如此\n"},
      // Factions without their blank or with a leading zero.
      {"1\n" + item + " 1\n3\n0\n\n", plain.substr(0, plain.size() - 1) +
                                          "[3,]"},
      {"1\n" + item + " 1\n 03\n0\n\n", plain.substr(0, plain.size() - 1) +
                                            "[3,]"},
      // What follows the counted items is not read, and told.
      {"1\n" + item + " 0\n0\n\nx\n", plain,
       "注意：item_kinds1.txt的记录数是1，第7行起余下的1个词没有转换\n"},
      {"1\n" + item + " 0\n0\n" + item + " 0\n0\n", plain,
       "注意：item_kinds1.txt的记录数是1，第6行起余下的23个词没有转换\n"},
  };
  for (const Case& c : cases) {
    write_file("item_kinds1.txt", kItemsHeader + c.content);
    out_.clear();
    std::string items;
    for (const ItemRecord& read : load_items(load_context())) {
      items += (items.empty() ? "" : "\n") + summary(read);
    }
    EXPECT_EQ(items, c.items) << c.content;
    EXPECT_EQ(out_, "正在载入item_kinds1.txt............" + c.notice)
        << c.content;
  }
}

TEST_F(LoadObjectsWithMeshesAndSounds, ItemFormatErrorsSayWhatWasExpected) {
  const std::string item = std::string(" itm_a A A 0  ") + kNumbers + "\n";
  const std::string numbers(kNumbers);
  struct Case {
    std::string content;
    std::string error;  // after "item_kinds1.txt格式不正确（第"
  } cases[] = {
      // Files that end inside an item.
      {"2\n" + item + " 0\n0\n\n", "5行：第2个记录不完整，应有2个记录）"},
      {"2\n" + item, "3行：第1个记录不完整，应有2个记录）"},
      {"1\n itm_a A A 0  2 0 1 0 0.000000 100 0 0 0 0 0 0 0 0 0 0\n",
       "3行：第1个记录不完整，应有1个记录）"},
      {"1\n" + item + " 2\n 3\n0\n\n", "6行：第1个记录不完整，应有1个记录）"},
      {"1\n" + item + " 0\n\n\n", "4行：第1个记录不完整，应有1个记录）"},
      {"1\n" + item + " 0\n1\n\n", "5行：第1个记录不完整，应有1个记录）"},
      {"1\n" + item + " 0\n", "4行：第1个记录不完整，应有1个记录）"},
      // Tokens that are not what the item needs there.
      {"1\n itm:a A A 0  " + numbers + "\n", "3行：应为以“itm_”开头的词，读到“itm:a”）"},
      {"1\n itm_a A A -1  " + numbers + "\n", "3行：应为非负整数，读到“-1”）"},
      {"1\n itm_a A A 2  m 0  " + numbers + "\n", "3行：应为整数，读到“0.000000”）"},
      {"1\n itm_a A A 0  m 0  " + numbers + "\n", "3行：应为整数，读到“m”）"},
      {"1\n itm_a A A 1  m x  " + numbers + "\n", "3行：应为整数，读到“x”）"},
      {"1\n itm_a A A 0  2 0 1 0 heavy 100 0 0 0 0 0 0 0 0 0 0 0\n",
       "3行：应为数字，读到“heavy”）"},
      {"1\n itm_a A A 0  2 0 1 0 0.000000 100 0 0 0 0 0 0 0 0 0 0 "
       "99999999999999999999\n",
       "3行：应为整数，读到“99999999999999999999”）"},
      {"1\n" + item + " x\n", "4行：应为非负整数，读到“x”）"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(items_error(kItemsHeader + c.content),
              "item_kinds1.txt格式不正确（第" + c.error + "\n")
        << c.content;
  }
  EXPECT_EQ(items_error("itemsfile version 2\n0\n"),
            "错误：item_kinds1.txt是不支持的格式版本（itemsfile version 2）\n");
}

// A faction count of 0 stands for an empty factions field where the line
// structure shows the empty factions line after it (a line of blanks too,
// as the game reads one), and for none otherwise.
TEST_F(LoadObjectsWithMeshesAndSounds, FactionsLineIsThereWhenTheSourceHasIt) {
  const std::string item = std::string(" itm_a A A 0  ") + kNumbers + "\n";
  write_file("item_kinds1.txt",
             kItemsHeader + std::string("7\n") + item + " 0\n0\n\n" + item +
                 " 0\n\n0\n\n" + item + " 2\n 7 0\n0\n\n" + item +
                 " 0 0\n\n" + item + " 0 \r\n \t\r\n0\r\n\r\n" + item +
                  " 0\n\n\n\n0\n" + item + " 0 1 -60 0\n");
  std::vector<ItemRecord> items = load_items(load_context());
  ASSERT_EQ(items.size(), 7u);
  // An empty field only where an item in the compiler's layout shows the
  // empty factions line after " 0".
  const bool has_factions[] = {false, true, true, false, false, true, false};
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(items[k].has_factions, has_factions[k]) << k;
  }
  EXPECT_TRUE(items[1].factions.empty());
  EXPECT_EQ(items[2].factions, (std::vector<std::string>{"7", "0"}));
  EXPECT_EQ(items[6].triggers.size(), 1u);
}

// Icon lines off the compiler's layout that the game reads, by tokens;
// three tokens "0" are still the literal of an icon without offsets.
TEST_F(LoadObjectsWithMeshesAndSounds, IconsOffTheLayoutReadAsTokens) {
  const std::string header = "map_icons_file version 1\n";
  struct Case {
    std::string content;
    std::string icon;    // flags mesh scale sound offsets, triggers
    std::string notice = "";  // what loading prints besides
  } cases[] = {
      {"1\nwatch 0 m 0.4 0 0 0 0 0\n\n\n", "0 m 0.400000 0 - T"},
      {"1\nwatch 00 m +.4 0 0 0 0 0", "0 m 0.400000 0 - T"},
      // Offsets that are not all the literal are values.
      {"1\nwatch 0 m 0.400000 0 0 0.000000 0 0\n\n\n",
       "0 m 0.400000 0 0.000000,0.000000,0.000000 T"},
      {"1\nwatch 0 m 0.400000 0 -1 0.5 00 1\n-60 0\n\n\n",
       "0 m 0.400000 0 -1.000000,0.500000,0.000000 T -60.000000"},
      {"1\nwatch 0 m 0.400000 0 0 0 0 0\n\nx\n", "0 m 0.400000 0 - T",
       "注意：map_icons.txt的记录数是1，第5行起余下的1个词没有转换\n"},
  };
  for (const Case& c : cases) {
    write_file("map_icons.txt", header + c.content);
    out_.clear();
    std::vector<MapIconRecord> icons = load_map_icons(load_context());
    ASSERT_EQ(icons.size(), 1u) << c.content;
    const MapIconRecord& icon = icons[0];
    std::string read = icon.flags + " " + icon.mesh + " " + icon.scale + " " +
                       icon.sound + " " +
                       (icon.has_offsets ? icon.offset_x + "," + icon.offset_y +
                                               "," + icon.offset_z
                                         : "-") +
                       " T";
    for (const SimpleTrigger& trigger : icon.triggers) {
      read += " " + trigger.interval;
    }
    EXPECT_EQ(read, c.icon) << c.content;
    EXPECT_EQ(out_, "正在载入map_icons.txt............" + c.notice)
        << c.content;
  }
}

TEST_F(LoadObjectsWithMeshesAndSounds, IconFormatErrorsSayWhatWasExpected) {
  const std::string header = "map_icons_file version 1\n";
  struct Case {
    std::string content;
    std::string error;  // after "map_icons.txt格式不正确（第"
  } cases[] = {
      {"1\nwatch 0 m 0.400000 x 0 0 0 0\n\n\n", "3行：应为整数，读到“x”）"},
      {"1\nwatch x m 0.400000 0 0 0 0 0\n\n\n", "3行：应为整数，读到“x”）"},
      {"1\n0 m 0.400000 0 0 0 0 0\n\n\n", "3行：应为整数，读到“m”）"},
      {"1\nwatch 0 m 0.400000 0 0 0 0 -1\n\n\n",
       "3行：应为非负整数，读到“-1”）"},
      {"1\nwatch 0 m 0.400000 0 0 0 high 0\n\n\n", "3行：应为数字，读到“high”）"},
      // A field missing, a trigger missing, an icon missing.
      {"1\nwatch 0 0.400000 0 0 0 0 0\n\n\n",
       "3行：第1个记录不完整，应有1个记录）"},
      {"1\nwatch 0 m 0.400000 0 0 0 0 1\n\n\n",
       "3行：第1个记录不完整，应有1个记录）"},
      {"2\nwatch 0 m 0.400000 0 0 0 0 0\n\n\n",
       "3行：第2个记录不完整，应有2个记录）"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(icons_error(header + c.content),
              "map_icons.txt格式不正确（第" + c.error + "\n")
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
                         "    (\"\", 0, \"\", 1.0, 1),\n"),
            std::string::npos)
      << written;
}

// header_item_modifiers is imported where a modifier bit is written by its
// name, in the modifier bits or in a mesh's bits below its ixmesh_ value;
// a field beyond 64 bits is written as its number and needs no import.
TEST(WriteItems, ImportTheModifierNamesWhereTheyAreWritten) {
  ModuleIds ids;
  const WriteContext context{RunMode::kReadable, &ids};
  const struct {
    const char* modifiers;
    const char* mesh_bits;  // null: no mesh
    const char* written;    // the fields as written
    bool imported;
  } cases[] = {
      {"0", nullptr, "[], 0, 0, 0,\n        0, 0]", false},
      {"3", nullptr, "imodbit_plain|imodbit_cracked]", true},
      {"0", "3458764513820540928", "(\"m\", ixmesh_carry)", false},
      {"0", "3458768911867052032", "(\"m\", ixmesh_carry|imodbit_large_bag)",
       true},
      {"18446744073709551616", nullptr, "0, 18446744073709551616]", false},
  };
  for (const auto& c : cases) {
    ItemRecord item;
    item.id = "i";
    item.flags = "0";
    item.capabilities = "0";
    item.value = "0";
    item.modifiers = c.modifiers;
    if (c.mesh_bits != nullptr) item.meshes.push_back({"m", c.mesh_bits});
    const std::string written = write_module_items({item}, context).content;
    EXPECT_NE(written.find(c.written), std::string::npos) << written;
    EXPECT_EQ(written.find("from header_item_modifiers import *\n") !=
                  std::string::npos,
              c.imported)
        << written;
  }
}

}  // namespace
