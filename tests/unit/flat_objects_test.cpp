// The loaders of the object files of one line (or a fixed few) per record:
// meshes, music, particle systems, quests, info pages and postfx.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "mod_folder_test.h"

namespace {

class FlatObjectsTest : public ModFolderTest {
 protected:
  // The loader of `file`, run for its error message (or "no error").
  std::string error_of(const std::string& file) {
    const LoadContext context = load_context();
    std::function<void()> load;
    if (file == "meshes.txt") load = [&] { load_meshes(context); };
    if (file == "music.txt") load = [&] { load_music(context); };
    if (file == "particle_systems.txt") {
      load = [&] { load_particle_systems(context); };
    }
    if (file == "quests.txt") load = [&] { load_quests(context); };
    if (file == "info_pages.txt") load = [&] { load_info_pages(context); };
    if (file == "postfx.txt") load = [&] { load_postfx(context); };
    return load_error(load);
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

// A line that fits no reading of its layout, or one that is missing, is a
// format error at that line; nothing past a line is read.
TEST_F(FlatObjectsTest, LinesOffTheLayoutAreFormatErrorsAtTheirLine) {
  struct Case {
    const char* file;
    std::string content;
    int line;
  } cases[] = {
      {"meshes.txt", "1\nmesh_a 0 r " + kNine + "\nmesh_b 0 r " + kNine + "\n",
       3},  // more records than the count
      {"meshes.txt", "2\nmesh_a 0 r " + kNine + "\n\n", 3},
      {"meshes.txt", "1\nmesh_a 0 r 1.000000\n", 2},
      {"meshes.txt", "1\nmesh_a 0x1 r " + kNine + "\n", 2},
      {"meshes.txt", "1\nmesh_a 0 r 0.0 " + kNine.substr(9) + "\n", 2},
      {"meshes.txt", "1\nmsh_a 0 r " + kNine + "\n", 2},
      {"meshes.txt", "-1\n", 1},
      {"music.txt", "1\ntheme.ogg 16\n", 2},
      {"music.txt", "1\ntheme.ogg 16 +16\n", 2},
      {"music.txt", "3\ntheme.ogg 16 16\n", 3},
      {"postfx.txt", "postfx_paramsfile version 1\n1\npfx_a 0 1" +
                         kPostfxGroups.substr(1) + "\n", 3},
      {"postfx.txt", "postfx_paramsfile version 1\n1\npfx_a 0 1" +
                         kPostfxGroups + " \n", 3},
      {"postfx.txt", "postfx_paramsfile version 1\n1\npfx_a 0 one" +
                         kPostfxGroups + "\n", 3},
      {"info_pages.txt", "infopagesfile version 1\n1\nip_a Name\n", 3},
      {"info_pages.txt", "infopagesfile version 1\n1\nipa Name Text\n", 3},
      {"quests.txt", "questsfile version 1\n1\nqst_a A 0 Text\n", 3},
      {"quests.txt", "questsfile version 1\n1\nqst_a A zero Text \n", 3},
      {"quests.txt", "questsfile version 1\n2\nqst_a A 0 Text \n", 4},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n"
       "psys_a 0 m 1 1.000000 1.000000 1.000000 1.000000 1.000000 \n" +
           kParticleKeys + kParticleEmit + "0.0 0.0 \n",
       3},  // one blank after the mesh
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\npsys_a x m  1 1.000000 1.000000 "
       "1.000000 1.000000 1.000000 \n" +
           kParticleKeys + kParticleEmit + "0.0 0.0 \n",
       3},  // no flags
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead +
           "0.000000 0.800000  1.000000 0.000000\n" + kParticleEmit,
       4},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           "0.100000 0.100000 0.100000   0.000000 0.000000 1.500000   "
           "0.300000\n0.0 0.0 \n",
       9},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           kParticleEmit + "0.0 0 \n",
       10},
      {"particle_systems.txt",
       "particle_systemsfile version 1\n1\n" + kParticleHead + kParticleKeys +
           kParticleEmit,
       10},  // the file ends inside the system
  };
  for (const Case& c : cases) {
    write_file(c.file, c.content);
    EXPECT_EQ(error_of(c.file), std::string(c.file) + "格式不正确（第" +
                                    std::to_string(c.line) + "行）\n")
        << c.content;
  }
  write_file("info_pages.txt", "infopagesfile version 2\n0\n");
  EXPECT_EQ(error_of("info_pages.txt"),
            "错误：info_pages.txt是不支持的格式版本（infopagesfile version 2）\n");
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
// rotation speed, or both. A damping without a speed is warned about once
// per file, and the speed is written as 0.0.
TEST_F(FlatObjectsTest, ParticleRotationFieldsFromTheirLiterals) {
  const std::string system = kParticleHead + kParticleKeys + kParticleEmit;
  write_file("particle_systems.txt",
             "particle_systemsfile version 1\n5\n" + system + "0.0 0.0 \n" +
                 system + "-30.000000 0.0 \n" + system +
                 "-0.000000 0.250000 \n" + system + "0.0 0.500000 \n" +
                 system + "0.0 0.000000 \n");
  std::vector<ParticleSystemRecord> systems =
      load_particle_systems(load_context());
  ASSERT_EQ(systems.size(), 5u);
  const char* want[][2] = {{"", ""},
                           {"-30.000000", ""},
                           {"-0.000000", "0.250000"},
                           {"0.000000", "0.500000"},
                           {"0.000000", "0.000000"}};
  for (size_t k = 0; k < 5; ++k) {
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
