#include "base/output.h"
#include "tables/tables.h"

namespace {

// Each operand kind's name bound to its tag in the top eight bits of a
// 64-bit operand. The MUSIC line has a tab after its name, as the files that
// modders already have do.
constexpr const char* kConstantLines[] = {
    "VAR             =  2<<56",
    "STRING          =  3<<56",
    "ITEM            =  4<<56",
    "TROOP           =  5<<56",
    "FACTION         =  6<<56",
    "QUEST           =  7<<56",
    "PARTY_TPL       =  8<<56",
    "PARTY           =  9<<56",
    "SCENE           = 10<<56",
    "MISSION_TPL     = 11<<56",
    "MENU            = 12<<56",
    "SCRIPT          = 13<<56",
    "PARTICLE_SYS    = 14<<56",
    "SCENE_PROP      = 15<<56",
    "SOUND           = 16<<56",
    "MICON           = 18<<56",
    "SKILL           = 19<<56",
    "MESH            = 20<<56",
    "PRESENTATION    = 21<<56",
    "QSTR            = 22<<56",
    "MUSIC\t       = 23<<56",
    "TABLEAU         = 24<<56",
    "ACTION          = 25<<56",
};

}  // namespace

void write_constants_module() {
  std::string content;
  for (const char* line : kConstantLines) content.append(line).append("\n");
  content.append("\n\n");
  // The module has no progress line; only a failure is reported.
  write_silent_output_file(output_path("marvek_constant.py"), content, true);
}
