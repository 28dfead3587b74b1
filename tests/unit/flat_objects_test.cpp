// The loaders of the object files whose records are a line or a fixed few
// in the compiler's layout: skills, music, meshes, particle systems, postfx,
// quests, info pages, sounds, factions, party templates and parties.
#include <string>

#include <gtest/gtest.h>

#include "mod_folder_test.h"

namespace {

class FlatObjectsTest : public ModFolderTest {
 protected:
  // The source that `file` converts to (its references as numbers), or the
  // message of the error that its loader ends with.
  std::string source_of(const std::string& file) {
    const LoadContext load = load_context();
    const WriteContext write;
    std::string source;
    const std::string error = load_error([&] {
      if (file == "skills.txt") {
        source = write_module_skills(load_skills(load)).content;
      } else if (file == "music.txt") {
        source = write_module_music(load_music(load), write).content;
      } else if (file == "meshes.txt") {
        source = write_module_meshes(load_meshes(load), write).content;
      } else if (file == "particle_systems.txt") {
        source = write_module_particle_systems(load_particle_systems(load),
                                               write)
                     .content;
      } else if (file == "postfx.txt") {
        source = write_module_postfx(load_postfx(load), write).content;
      } else if (file == "quests.txt") {
        source = write_module_quests(load_quests(load), write).content;
      } else if (file == "info_pages.txt") {
        source = write_module_info_pages(load_info_pages(load), write).content;
      } else if (file == "sounds.txt") {
        source = write_module_sounds(load_sounds(load), write).content;
      } else if (file == "factions.txt") {
        source = write_module_factions(load_factions(load), write).content;
      } else if (file == "party_templates.txt") {
        source = write_module_party_templates(load_party_templates(load),
                                              write)
                     .content;
      } else if (file == "parties.txt") {
        source = write_module_parties(load_parties(load), write).content;
      } else {
        ADD_FAILURE() << file;
      }
    });
    return error == "no error" ? source : error;
  }
};

const std::string kNine =
    "1.000000 1.000000 1.000000 1.000000 1.000000 1.000000 1.000000 "
    "1.000000 1.000000";
const std::string kPostfxGroups =
    "  1.000000 1.000000 1.000000 1.000000  0.500000 0.500000 0.500000 "
    "0.500000  0.100000 0.200000 0.300000 0.400000";
const std::string kParticleHead =
    "psys_a 0 m  1 1.000000 1.000000 1.000000 1.000000 1.000000 \n";
const std::string kParticleKeys =
    "0.000000 0.800000   1.000000 0.000000\n"
    "0.000000 0.800000   1.000000 0.000000\n"
    "0.000000 0.800000   1.000000 0.000000\n"
    "0.000000 0.800000   1.000000 0.000000\n"
    "0.000000 0.800000   1.000000 0.000000\n";
const std::string kParticleEmit =
    "0.100000 0.100000 0.100000   0.000000 0.000000 1.500000   0.300000 \n";

// A token that is not what its field needs is a format error that says
// where, what was expected and what was found; a file that ends inside a
// counted record is cut short.
TEST_F(FlatObjectsTest, FormatErrorsSayWhatWasExpectedAndWhere) {
  struct Case {
    const char* file;
    std::string content;
    std::string error;  // after "<file>格式不正确（第"
  } cases[] = {
      {"skills.txt", "1\nskl_a A x 10 D\n", "2行：应为整数，读到“x”）"},
      {"skills.txt", "", "1行：应为非负整数，读到文件结尾）"},
      {"meshes.txt", "2\nmesh_a 0 r " + kNine + "\n\n",
       "2行：第2个记录不完整，应有2个记录）"},
      {"meshes.txt", "1\nmesh_a 0 r 1.000000\n",
       "2行：第1个记录不完整，应有1个记录）"},
      {"meshes.txt", "1\nmesh_a 0x1 r " + kNine + "\n",
       "2行：应为整数，读到“0x1”）"},
      {"meshes.txt", "1\nmsh_a 0 r " + kNine + "\n",
       "2行：应为以“mesh_”开头的词，读到“msh_a”）"},
      {"meshes.txt", "1\nmesh_a 0 r " + kNine.substr(9) + " 1.0f\n",
       "2行：应为数字，读到“1.0f”）"},
      {"meshes.txt", "-1\n", "1行：应为非负整数，读到“-1”）"},
      {"music.txt", "1\ntheme.ogg 16\n", "2行：第1个记录不完整，应有1个记录）"},
      {"music.txt", "3\ntheme.ogg 16 16\n",
       "2行：第2个记录不完整，应有3个记录）"},
      {"music.txt", "1\ntheme.ogg 0x10 16\n", "2行：应为整数，读到“0x10”）"},
      {"postfx.txt",
       "postfx_paramsfile version 1\n1\npfx_a 0 one" + kPostfxGroups + "\n",
       "3行：应为整数，读到“one”）"},
      {"info_pages.txt", "infopagesfile version 1\n1\nip_a Name\n",
       "3行：第1个记录不完整，应有1个记录）"},
      {"info_pages.txt", "infopagesfile version 1\n1\nipa Name Text\n",
       "3行：应为以“ip_”开头的词，读到“ipa”）"},
      {"quests.txt", "questsfile version 1\n1\nqst_a A zero Text \n",
       "3行：应为整数，读到“zero”）"},
      {"quests.txt", "questsfile version 1\n2\nqst_a A 0 Text \n",
       "3行：第2个记录不完整，应有2个记录）"},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\npsys_a x m  1 1.000000 1.000000 "
       "1.000000 1.000000 1.000000 \n" +
           kParticleKeys + kParticleEmit + "0.0 0.0 \n",
       "3行：应为整数，读到“x”）"},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           kParticleEmit + "0.0 none \n",
       "10行：应为数字，读到“none”）"},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           kParticleEmit,
       "9行：第1个记录不完整，应有1个记录）"},
      {"sounds.txt", "soundsfile version 3\n1\n a.ogg 0\n1\nsnd_x 0 1 5\n",
       "5行：第1个记录不完整，应有1个记录）"},
      {"sounds.txt", "soundsfile version 3\n2\n a.ogg 0\n1\nsnd_x 0 1 0 0 \n",
       "5行：应为整数，读到“snd_x”）"},
      {"factions.txt", "factionsfile version 1\n1\nfac_a A 0 1 \n x \n0 ",
       "4行：应为数字，读到“x”）"},
      {"party_templates.txt",
       "partytemplatesfile version 1\n1\npt_a A 0 0 0 0 1 1 x 0 -1 \n",
       "3行：应为整数，读到“x”）"},
      {"parties.txt", "partiesfile version 1\n1 x\n",
       "2行：应为非负整数，读到“x”）"},
      {"parties.txt",
       "partiesfile version 1\n1 1\n 2 0 0 p_a A 0 0 0 0 0 0 0 0 0 1.000000 "
       "2.000000 1.000000 2.000000 1.000000 2.000000 0.0 0 \n0.000000\n",
       "3行：应为“1”，读到“2”）"},
  };
  for (const Case& c : cases) {
    write_file(c.file, c.content);
    EXPECT_EQ(source_of(c.file),
              std::string(c.file) + "格式不正确（第" + c.error + "\n")
        << c.content;
  }
  write_file("info_pages.txt", "infopagesfile version 2\n0\n");
  EXPECT_EQ(source_of("info_pages.txt"),
            "错误：info_pages.txt是不支持的格式版本（infopagesfile version 2）\n");
}

// The game reads a record's tokens in any layout: each file below holds the
// records of the compiler's layout otherwise laid out, as real files do
// (line ends moved or missing, doubled blanks and tabs, empty lines, CR LF,
// a byte-order mark, numbers as people write them), and gives the same
// source.
TEST_F(FlatObjectsTest, AnyLayoutOfTheSameTokensGivesTheSameSource) {
  const std::string kHeadShort =
      "psys_a 0 m\n1 1 1.0 1 +1 1.000";
  const std::string kKeysShort =
      "0 0.8 1 0\n0 0.8 1 0\n0 0.8 1 0\n0 0.8 1 0\n0 0.8 1 0\n";
  struct Case {
    const char* file;
    std::string compiled;  // in the compiler's layout
    std::string other;
  } cases[] = {
      // A last line holding one blank; a BOM; "+" and leading zeros.
      {"skills.txt", "1\nskl_a A 0 10 Desc\n",
       "\xEF\xBB\xBF+1\r\nskl_a\tA\n00 +10\n\nDesc\n "},
      {"music.txt", "2\na.ogg 16 48\nb.ogg 0 1\n",
       "2 a.ogg\n16\t\t+48 b.ogg 0\n1"},
      {"meshes.txt", "1\nmesh_a 0 r " + kNine + "\n",
       "1\r\nmesh_a 0 r 1 1.0 +1 1e0\r\n1.000000 01 1. 1 1\r\n \r\n"},
      // Every line without its final blank, short floats.
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           kParticleEmit + "-0.200000 0.0 \n",
       "particle_systemsfile version 1\n1\n" + kHeadShort + "\n" +
           kKeysShort + ".1 .1 .1   0 0 1.5   0.3\n-0.2 0.0\n"},
      {"postfx.txt",
       "postfx_paramsfile version 1\n1\npfx_a 0 1" + kPostfxGroups + "\n",
       "postfx_paramsfile version 1 1 pfx_a 0 1 1 1 1 1 .5 .5 .5 .5\n"
       ".1 .2 .3 .4 \n"},
      // A quest line without its final blank; an info page's text on the
      // next line.
      {"quests.txt", "questsfile version 1\n2\nqst_a A 0 Text \nqst_b B 1 T \n",
       "questsfile version 1\n2\nqst_a A 0 Text\nqst_b B 1 T"},
      {"info_pages.txt",
       "infopagesfile version 1\n2\nip_x Name Text.\nip_y N T\n",
       "infopagesfile version 1\n2\nip_x Name \nText.\nip_y N\nT\n"},
      {"sounds.txt",
       "soundsfile version 3\n2\n a.ogg 0\n b.ogg 0\n1\nsnd_x 0 2 0 0 1 3 \n",
       "soundsfile version 3 2 a.ogg 0 b.ogg 0 1 snd_x 0 2\n0 0\n1 3"},
      // A line end after each faction's rank count; short floats.
      {"factions.txt",
       "factionsfile version 1\n2\nfac_a A 0 1 \n 0.900000  -0.200000 \n"
       "0 fac_b B 0 2 \n -0.200000  1.000000 \n1  Chief ",
       "factionsfile version 1\n2\nfac_a A 0 1 \n 0.9  -0.2 \n0 \n"
       "fac_b B 0 2 \n -0.2  1 \n1  Chief\n "},
      {"party_templates.txt",
       "partytemplatesfile version 1\n1\npt_a A 0 0 1 0 3 1 2 0 -1 4 1 1 8 -1 "
       "-1 -1 \n",
       "partytemplatesfile version 1\n1\npt_a A 0 0 1 0\n3 1 2 0\n-1\n"
       "4 1 1 8\n-1 -1 -1"},
      // The count twice; a short location and bearing.
      {"parties.txt",
       "partiesfile version 1\n1 1\n 1 0 0 p_a A 0 0 0 0 0 0 0 0 0 -60.000000 "
       "0.900000 -60.000000 0.900000 -60.000000 0.900000 0.0 1 3 4 0 0 \n"
       "2.356194\n",
       "partiesfile version 1\n1 01\n1 0 0 p_a A 0 0 0 0 0 0 0 0 0 -60 0.9\n"
       "-60 0.9 -60.0 .9 0.0 1 3 4 0 0\n2.3561944901923\n"},
  };
  for (const Case& c : cases) {
    write_file(c.file, c.compiled);
    const std::string want = source_of(c.file);
    EXPECT_EQ(want.find("格式不正确"), std::string::npos) << want;
    write_file(c.file, c.other);
    out_.clear();
    EXPECT_EQ(source_of(c.file), want) << c.other;
    EXPECT_EQ(out_, std::string("正在载入") + c.file + "............") << c.other;
  }
}

// Where the compiler's layout tells apart what the tokens do not, each token
// keeps the meaning that it has in that layout: an empty text between fixed
// fields is a text (the game would read the next token in its place), one
// that ends its line only where the next line begins another record; a
// raw id of several fields likewise; a party template's -1 is an empty
// slot unless only a member whose troop is -1 lets the next template
// follow.
TEST_F(FlatObjectsTest, TokensThatTheLayoutTellsApartKeepItsMeaning) {
  struct Case {
    const char* file;
    std::string content;
    std::string source;
  } cases[] = {
      {"skills.txt", "2\nskl_a  0 10 D\nskl_b B 0 1 \n",
       "from header_skills import *\n\nskills = [\n    (\"a\", \"\", 0, 10, "
       "\"D\"),\n"
       "    (\"b\", \"B\", 0, 1, \"\"),\n]\n"},
      {"skills.txt", "2\nskl_a A 0 10 \nDesc\nskl_b B 0 1 D\n",
       "from header_skills import *\n\nskills = [\n    (\"a\", \"A\", 0, 10, "
       "\"Desc\"),\n"
       "    (\"b\", \"B\", 0, 1, \"D\"),\n]\n"},
      {"music.txt", "2\n 1 3\nb.ogg 0 0\n",
       "from header_music import *\n\ntracks = [\n"
       "    (\"0\", \"\", mtf_culture_1, mtf_culture_2),\n"
       "    (\"b\", \"b.ogg\", 0, 0),\n]\n"},
      {"sounds.txt",
       "soundsfile version 3\n2\n  1\n b 1\n1\nsnd_x 1 2 0 0 1 0 \n",
       "from header_sounds import *\n\n"
       "sounds = [\n    (\"x\", sf_2d, [\"\", \"b\"]),\n]\n"},
      // A sound line that would read as an id of several fields is the
      // start of a sound whose samples go on.
      {"sounds.txt",
       "soundsfile version 3\n2\n a 0\n b 0\n2\nsnd_x 0 2 0 0 \n1 0 \n"
       "snd_y z 0 1 1 0 \n",
       "from header_sounds import *\n\n"
       "sounds = [\n    (\"x\", 0, [\"a\", \"b\"]),\n"
       "    (\"y z\", 0, [\"b\"]),\n]\n"},
      {"party_templates.txt",
       "partytemplatesfile version 1\n2\npt_odd Odd 0 5 1 0\n-1 -1 -1\n"
       "-1 -1 -1 5 9 0\npt_b B 0 0 0 0 -01 -1 -1 -1 -1 -1 pt_c",
       "from header_parties import *\n\n"
       "party_templates = [\n    (\"odd\", \"Odd\", 0, 5, 1, 0, "
       "[0, 0, 0, 0, 0, (-1, 5, 9)]),\n    (\"b\", \"B\", 0, 0, 0, 0, "
       "[]),\n]\n"},
  };
  for (const Case& c : cases) {
    write_file(c.file, c.content);
    EXPECT_EQ(source_of(c.file), c.source) << c.content;
  }
}

// Raw fields may hold blanks: the fixed fields are taken from both ends, and
// what lies between them is the raw text, blanks and all.
TEST_F(FlatObjectsTest, RawTextsLieBetweenTheFixedFields) {
  write_file("meshes.txt", "1\nmesh_a b  7 r_r " + kNine + "\r\n\r\n");
  std::vector<MeshRecord> meshes = load_meshes(load_context());
  ASSERT_EQ(meshes.size(), 1u);
  EXPECT_EQ(meshes[0].id, "a b ");
  EXPECT_EQ(meshes[0].flags, "7");
  EXPECT_EQ(meshes[0].resource, "r_r");

  write_file("music.txt", "1\n  a  b .ogg 1 3\n");
  std::vector<TrackRecord> tracks = load_music(load_context());
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].file_name, "  a  b .ogg");
  EXPECT_EQ(tracks[0].continue_flags, "2");

  write_file("postfx.txt", "postfx_paramsfile version 1\n1\npfx_a 1 2 3" +
                               kPostfxGroups + "\n");
  std::vector<PostfxRecord> postfx = load_postfx(load_context());
  ASSERT_EQ(postfx.size(), 1u);
  EXPECT_EQ(postfx[0].id, "a 1");
  EXPECT_EQ(postfx[0].flags, "2");
  EXPECT_EQ(postfx[0].tone_map_operator, "3");

  write_file("info_pages.txt",
             "infopagesfile version 1\n1\nip_a b  Name\tX \n");
  std::vector<InfoPageRecord> pages = load_info_pages(load_context());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].id, "a b ");
  EXPECT_EQ(pages[0].name, "Name\tX");
  EXPECT_EQ(pages[0].text, "");

  write_file("quests.txt", "questsfile version 1\n1\nqst_a 1  -2  \n");
  std::vector<QuestRecord> quests = load_quests(load_context());
  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(quests[0].id, "a 1");
  EXPECT_EQ(quests[0].name, "");
  EXPECT_EQ(quests[0].flags, "-2");
  EXPECT_EQ(quests[0].description, "");
}

// The id of a particle system ends at the first number after it; the mesh
// is the rest up to the two blanks, and may be empty or end in blanks.
TEST_F(FlatObjectsTest, ParticleSystemHeadLines) {
  struct Case {
    const char* head;  // up to the two blanks before the particle count
    const char* id;
    const char* flags;
    const char* mesh;
  } cases[] = {
      {"psys_a 5 m", "a", "5", "m"},
      {"psys_big smoke 3 prt 7", "big smoke", "3", "prt 7"},
      {"psys_a 5 ", "a", "5", ""},
      {"psys_a 5 m  ", "a", "5", "m  "},
      {"psys_ 0 0", "", "0", "0"},
  };
  for (const Case& c : cases) {
    write_file("particle_systems.txt",
               "particle_systemsfile version 1\n1\n" + std::string(c.head) +
                   "  1 1.000000 1.000000 1.000000 1.000000 1.000000 \n" +
                   kParticleKeys + kParticleEmit + "0.0 0.0 \n");
    std::vector<ParticleSystemRecord> systems =
        load_particle_systems(load_context());
    ASSERT_EQ(systems.size(), 1u) << c.head;
    EXPECT_EQ(systems[0].id, c.id) << c.head;
    EXPECT_EQ(systems[0].flags, c.flags) << c.head;
    EXPECT_EQ(systems[0].mesh, c.mesh) << c.head;
  }
}

// The last line tells which optional fields the source has: none, the
// rotation speed, or both. The literal is the token "0.0" itself; any other
// spelling of zero is a value. A damping without a speed is warned about
// once per file, and the speed is written as 0.0.
TEST_F(FlatObjectsTest, ParticleRotationFieldsFromTheirLiterals) {
  const std::string system = kParticleHead + kParticleKeys + kParticleEmit;
  write_file("particle_systems.txt",
             "particle_systemsfile version 1\n6\n" + system + "0.0 0.0 \n" +
                 system + "-30.000000 0.0 \n" + system +
                 "-0.000000 0.250000 \n" + system + "0.0 0.500000 \n" +
                 system + "0.0 0.000000 \n" + system + "0 0.0 \n");
  std::vector<ParticleSystemRecord> systems =
      load_particle_systems(load_context());
  ASSERT_EQ(systems.size(), 6u);
  const char* want[][2] = {{"", ""},
                           {"-30.000000", ""},
                           {"-0.000000", "0.250000"},
                           {"0.000000", "0.500000"},
                           {"0.000000", "0.000000"},
                           {"0.000000", ""}};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(systems[k].rotation_speed, want[k][0]) << k;
    EXPECT_EQ(systems[k].rotation_damping, want[k][1]) << k;
  }
  EXPECT_EQ(out_,
            "正在载入particle_systems.txt............"
            "注意：particle_systems.txt中psys_a等粒子系统没有旋转速度却有旋转阻尼，"
            "这不是本编译器写出的格式；旋转速度已写作0.0，重新编译后这些行会不同\n");
}

// The continue flags are what the second number has beyond the first; a
// second number that lacks a bit of the first is warned about and written
// whole.
TEST_F(FlatObjectsTest, MusicContinueFlags) {
  write_file("music.txt",
             "6\n"
             "a.ogg 268435520 268435583\n"
             "b.ogg -1 -1\n"
             "c.ogg -8 -1\n"
             "d.ogg 9223372036854775808 18446744073709551615\n"
             "e.ogg 18446744073709551616 18446744073709551617\n"
             "f.ogg 6 5\n");
  std::vector<TrackRecord> tracks = load_music(load_context());
  ASSERT_EQ(tracks.size(), 6u);
  const char* want[] = {"63", "0", "7", "9223372036854775807",
                        "18446744073709551617", "5"};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(tracks[k].continue_flags, want[k]) << k;
  }
  EXPECT_EQ(out_,
            "正在载入music.txt............"
            "注意：music.txt中f.ogg的第二个数缺少第一个数的位，没有源文件能编译出这一行；"
            "已把第二个数写作continue flags，重新编译后这一行会不同\n");
}

}  // namespace
