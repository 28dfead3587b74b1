// The shared body of the fuzz targets: a mod folder, the runs and their checks.

#include "fuzz_mod_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "converters/store.h"
#include "base/console.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "python_source_check.h"

namespace fs = std::filesystem;

namespace {

// A small valid file for every module file, with a few records each, so
// that the operands of a fuzzed file find strings, troops, mission
// templates, menus and scripts to name.
struct ModuleFile {
  const char* name;
  const char* content;
};

constexpr ModuleFile kValidModuleFiles[] = {
    {"variables.txt", "g_var\n"},
    {"troops.txt",
     "troopsfile version 2\n"
     "2\n"
     "trp_player Player Players 0 0 0 1 0 1 0\n"
     " 12 0 -1 0 -1 0\n"
     " 4 5 6 7 1\n"
     " 15 15 15 15 15 15 15\n"
     " 0 0 0 0 0 0\n"
     " 0 0 0 0 0 0 0 0\n"
     "trp_guard Guard Guards 0 0 0 1 0 0 0\n"
     " -1 0\n"
     " 9 8 4 5 3\n"
     " 80 70 60 50 40 30 20\n"
     " 1 2 3 4 5 6\n"
     " 1 0 0 0 -1 0 0 0\n"},
    {"conversation.txt",
     "dialogsfile version 2\n"
     "1\n"
     "dlga_start:close_window 69631 0 0 Hello_there. 1 1 2133 2 "
     "144115188075855872 1 NO_VOICEOVER \n"},
    {"scripts.txt",
     "scriptsfile version 1\n"
     "2\n"
     "game_start -1\n"
     " 3 4 0 2133 2 144115188075855872 936748722493063168 3 0 \n"
     "other_script -1\n"
     " 3 1 1 936748722493063168 2133 3 216172782113783808 360287970189639681 "
     "792633534417207296 2133 6 1585267068834414593 288230376151711744 "
     "432345564227567616 648518346341351424 1729382256910270464 "
     "144115188075855873 \n"},
    {"triggers.txt",
     "triggersfile version 1\n"
     "1\n"
     "1.000000 0.000000 100000000.000000 0 1 1 1 936748722493063169 \n"},
    {"mission_templates.txt",
     "missionsfile version 1\n"
     " 1\n"
     "mst_town_default town_default 0 -1\n"
     "Default_town_visit\n"
     "\n"
     "2 0 0 0 1 0 0\n"
     "1 0 0 0 2 0 2 10 11\n"
     "1\n"
     "-19.000000 0.000000 100000000.000000 0 1 1 1 936748722493063168 \n"},
    {"menus.txt",
     "menusfile version 1\n"
     " 1\n"
     "menu_start_game_0 0 Welcome_text none 1 1 1 936748722493063169 1\n"
     " mno_continue 0  Continue... 1 2060 1 864691128455135232 . \n"},
    {"quick_strings.txt",
     "qstringsfile version 1\n2\nqstr_hello Hello\nqstr_bye Bye\n"},
    {"item_kinds1.txt",
     "itemsfile version 3\n"
     "2\n"
     " itm_sword Sword Sword 2  sword 0  sword_scabbard  16  2 4 30 0 "
     "1.750000 100 0 0 0 0 14336 98 0 70 0 0 526\n"
     " 1\n"
     " 0\n"
     "1\n"
     "-50.000000  2 2133 2 144115188075855872 3 1106 1 1585267068834414592 \n"
     "\n"
     " itm_ticket Ticket Ticket 0  0 0 5 0 0.000000 100 0 0 0 0 0 0 0 0 0 0 "
     "0\n"
     " 0\n"
     "0\n"
     "\n"},
    {"map_icons.txt",
     "map_icons_file version 1\n"
     "2\n"
     "watchtower 0 map_watchtower 0.400000 0 0 0 0 1\n"
     "-70.000000  1 2133 2 144115188075855872 1 \n"
     "\n"
     "\n"
     "harbour flag 0 map_flag 1.000000 0 0.000000 0.500000 1.250000 0\n"
     "\n"
     "\n"},
    {"sounds.txt",
     "soundsfile version 3\n2\n click.ogg 0\n bell a.ogg 3\n2\n"
     "snd_click 0 1 0 0 \nsnd_bell 3 2 1 0 0 5 \n"},
    {"factions.txt",
     "factionsfile version 1\n2\n"
     "fac_commoners Commoners 0 11184810 \n 0.100000  -0.500000 \n"
     "0 fac_outlaws Outlaws 0 3368652 \n -0.500000  0.900000 \n"
     "1  Boss "},
    {"party_templates.txt",
     "partytemplatesfile version 1\n1\n"
     "pt_guards Guards 0 0 1 33 1 2 5 0 -1 0 1 1 8 -1 -1 -1 \n"},
    {"parties.txt",
     "partiesfile version 1\n1 1\n"
     " 1 0 0 p_main_party Main_Party 1 0 0 0 0 0 0 0 0 17.000000 52.500000 "
     "17.000000 52.500000 17.000000 52.500000 0.0 1 0 1 0 0 \n2.356194\n"},
    {"scenes.txt",
     "scenesfile version 1\n"
     " 2\n"
     "scn_town Town 0 none none 0.000000 0.000000 100.000000 100.000000 "
     "-0.500000 0x00000001 \n"
     "  2  100000  1 \n"
     "  1  1 \n"
     " 0 \n"
     "scn_dock Dock 1 dock_mesh bo_dock 0.000000 0.000000 10.000000 "
     "10.000000 0.000000 0x0 \n"
     "  1  0 \n"
     "  0 \n"
     " sea \n"},
    {"actions.txt",
     "2\n"
     " stand 0 0  2\n"
     "  1.500000 stand_anim 0 40 2 0 0.0 0.0 0.0 0.0 \n"
     "  0.800000 stand_anim 40 60 2 0 0.000000 0.250000 0.000000  0.400000 \n"
     " walk 16 0  1\n"
     "  2.000000 walk_anim 0 10 0 7 0.0 0.0 0.0 0.0 \n"},
    {"skins.txt",
     "skins_file version 1\n"
     "1\n"
     "man 0\n"
     " body calf hand\n"
     " head 1 skinkey_ear_size 10 0 -0.500000 1.000000 Ear_Size \n"
     "1\n"
     " hair_a \n"
     " 1\n"
     "  beard_a\n"
     "\n"
     " 1  hair_black \n"
     " 0 \n"
     " 1  face_a 4286553967 1 1  hair_black  4279242768 \n"
     " 1  0 snd_man_die \n"
     " skel_human 0.900000 \n"
     "0 0\n"
     "1\n"
     "\n"
     "1.500000 1 1  1.000000 0\n"},
    {"strings.txt",
     "stringsfile version 1\n"
     "2\n"
     "str_no_string NO_STRING\n"
     "str_hello Hello_world\n"},
    {"skills.txt",
     "2\n"
     "skl_rowing Rowing 18 10 Each_level_speeds_up_your_boats.\n"
     "skl_haggling Hard_Haggling 0 10 Better\tprices_for_you.\n"},
    {"music.txt",
     "2\n"
     "harbour_theme.ogg 268435520 268435583\n"
     "storm at sea.ogg 2 2\n"},
    {"meshes.txt",
     "1\n"
     "mesh_flag_river 0 flag_river 0.000000 0.000000 0.000000 -90.000000 "
     "0.000000 90.000000 1.000000 1.000000 1.000000\n"},
    {"particle_systems.txt",
     "particle_systemsfile version 1\n"
     "1\n"
     "psys_spray 5 prt_spray  50 1.000000 0.200000 -0.100000 10.000000 "
     "2.000000 \n"
     "0.000000 0.800000   1.000000 0.000000\n"
     "0.500000 1.000000   1.000000 0.900000\n"
     "0.500000 0.700000   1.000000 0.300000\n"
     "0.500000 0.200000   1.000000 0.100000\n"
     "0.000000 1.000000   1.000000 2.000000\n"
     "0.100000 0.100000 0.100000   0.000000 0.000000 1.500000   0.300000 \n"
     "30.000000 0.0 \n"},
    {"quests.txt",
     "questsfile version 1\n"
     "1\n"
     "qst_find_ferryman Find_the_Ferryman 0 Someone_in_{s1}_knows. \n"},
    {"info_pages.txt",
     "infopagesfile version 1\n"
     "1\n"
     "ip_sailing Sailing Boats_move_faster_downstream.\n"},
    {"postfx.txt",
     "postfx_paramsfile version 1\n"
     "1\n"
     "pfx_dusk 0 2  120.000000 1.100000 1.200000 9.500000  0.800000 1.900000 "
     "1.300000 0.200000  0.950000 0.900000 1.600000 1.000000\n"},
    {"scene_props.txt",
     "scene_propsfile version 1\n"
     " 2\n"
     "spr_chest 8192 0 chest bo_chest 0\n"
     "\n"
     "\n"
     "spr_gate 88080384 84 gate bo_gate 1\n"
     "-42.000000  2 2071 1 1224979098644774912 2133 2 144115188075855872 "
     "1080863910568919040 \n"
     "\n"
     "\n"},
    {"tableau_materials.txt",
     "1\n"
     "tab_banner 0 sample_banner 256 256 0 0 200 200 2 1985 1 4287137928 "
     "2133 2 144115188075855872 1729382256910270464 \n"},
    {"presentations.txt",
     "presentationsfile version 1\n"
     " 1\n"
     "prsnt_chart 0 0 1\n"
     "-60.000000  2 902 1 999999 2133 2 144115188075855872 "
     "1513209474796486656 \n"
     "\n"
     "\n"},
    {"simple_triggers.txt",
     "simple_triggers_file version 1\n"
     "2\n"
     "24.000000  1 1106 1 1585267068834414592 \n"
     "0.500000  0 \n"},
};

// The file that the writer with progress line `progress_name` writes into
// "reversed": its own name but for the troops outside mode 3, which write
// the listing for reading.
std::string written_file(std::string_view progress_name, int mode) {
  if (progress_name == "module_troops.py" && mode != 3) {
    return std::string(troop_listing_name());
  }
  return std::string(progress_name);
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "\n==== fuzz invariant broken: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Folder {
  fs::path mod;            // the temporary mod folder
  fs::path saved_sources;  // MSR_FUZZ_SAVE_SOURCES, or empty
};

void remove_folder_at_exit();

// The mod folder, made on first use with every valid module file in it.
const Folder& folder() {
  static const Folder* made = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    pattern.append("/msreverse-fuzz-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) fail("cannot make " + pattern);
    // One thread per run, unless asked otherwise: the targets run side by
    // side, and a run's threads would only crowd each other. The threads'
    // own checks are the end-to-end suite under ThreadSanitizer.
    setenv("MSREVERSE_THREADS", "1", /*overwrite=*/0);
    Folder* f = new Folder;
    f->mod = pattern;
    for (const ModuleFile& file : kValidModuleFiles) {
      write_file(f->mod / file.name, file.content);
    }
    if (const char* save = std::getenv("MSR_FUZZ_SAVE_SOURCES")) {
      f->saved_sources = save;
      fs::create_directories(f->saved_sources);
    }
    std::atexit(remove_folder_at_exit);
    return f;
  }();
  return *made;
}

void remove_folder_at_exit() {
  std::error_code ignored;
  fs::remove_all(folder().mod, ignored);
}

uint64_t fnv1a(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Runs `mode` in the mod folder with a fresh run state and a captured
// console, from an empty "reversed". Returns the exit status.
int run_in_folder(int mode, std::string* out) {
  const Folder& f = folder();
  fs::path previous = fs::current_path();
  fs::current_path(f.mod);
  std::error_code ignored;
  fs::remove_all("reversed", ignored);
  std::string err;
  capture_console(out, &err);
  int status = run_mode(run_mode_from_number(mode));
  capture_console(nullptr, nullptr);
  // Freeing the records now keeps every input's allocations balanced, so
  // that the fuzzer's leak check runs only when memory really is lost.
  reset_run_state();
  fs::current_path(previous);
  if (status != 0 && status != 1) {
    fail("run_mode(" + std::to_string(mode) + ") returned " +
         std::to_string(status));
  }
  return status;
}

// Checks that a run that reports success has written the constants module
// (modes 0 and 1) and the file of every writer that announced itself.
void check_completed_run(int mode, const std::string& out) {
  fs::path reversed = folder().mod / "reversed";
  auto require = [&](std::string_view file_name) {
    if (!fs::exists(reversed / fs::u8path(file_name))) {
      fail("mode " + std::to_string(mode) +
           " reported success but wrote no " + std::string(file_name) +
           "; console:\n" + out);
    }
  };
  if (mode == 2) {
    require("dialogs.csv.new");
    require("dialogs.csv.untranslated");
    return;
  }
  require("marvek_constant.py");
  constexpr std::string_view kStart = "正在反编译";
  constexpr std::string_view kEnd = "............完成";
  std::string_view rest(out);
  for (size_t at = rest.find(kStart); at != std::string_view::npos;
       at = rest.find(kStart)) {
    rest.remove_prefix(at + kStart.size());
    const size_t end = rest.find(kEnd);
    const size_t line_end = rest.find('\n');
    if (end == std::string_view::npos || end > line_end) continue;
    require(written_file(rest.substr(0, end), mode));
  }
}

// Checks every written .py of the last run, and the encoding of the troop
// listing.
void check_sources(int mode) {
  const Folder& f = folder();
  fs::path reversed = f.mod / "reversed";
  std::error_code error;
  if (!fs::is_directory(reversed, error)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(reversed)) {
    if (entry.path().filename() == fs::u8path(troop_listing_name())) {
      std::string offence = check_utf8_text(read_file(entry.path()));
      if (!offence.empty()) {
        fail("mode " + std::to_string(mode) + ", the troop listing, " +
             offence);
      }
      continue;
    }
    if (entry.path().extension() != ".py") continue;
    std::string source = read_file(entry.path());
    std::string offence = check_python_source(source);
    if (!offence.empty()) {
      fail("mode " + std::to_string(mode) + ", " +
           entry.path().filename().string() + ", " + offence);
    }
    if (!f.saved_sources.empty()) {
      char name[32];
      std::snprintf(name, sizeof(name), "%016llx.py",
                    static_cast<unsigned long long>(fnv1a(source)));
      fs::path copy = f.saved_sources / name;
      if (!fs::exists(copy)) write_file(copy, source);
    }
  }
}

// The tokens of `bytes` as the game reads them (apart at runs of blanks,
// tabs, carriage returns and line feeds) laid out anew: `separators` gives
// the run between two tokens, chosen by `seed`. A separator before the first
// token stays one, so that a byte-order mark keeps its place.
std::string relaid_out(std::string_view bytes, uint64_t seed,
                       std::span<const std::string_view> separators) {
  auto is_separator = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  };
  std::string out;
  out.reserve(bytes.size() * 2);
  size_t at = 0;
  bool first = true;
  while (true) {
    const size_t start = at;
    while (at < bytes.size() && is_separator(bytes[at])) ++at;
    if (at == bytes.size()) break;
    if (!first || at > start) {
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      out.append(separators[(seed >> 33) % separators.size()]);
    }
    first = false;
    const size_t token = at;
    while (at < bytes.size() && !is_separator(bytes[at])) ++at;
    out.append(bytes.substr(token, at - token));
  }
  return out;
}

// Every file that the last run wrote into "reversed", by name.
std::map<std::string, std::string> written_files() {
  std::map<std::string, std::string> files;
  const fs::path reversed = folder().mod / "reversed";
  std::error_code error;
  if (!fs::is_directory(reversed, error)) return files;
  for (const fs::directory_entry& entry : fs::directory_iterator(reversed)) {
    files[entry.path().filename().string()] = read_file(entry.path());
  }
  return files;
}

// Files whose records the loaders read by their lines as well: the lines of
// strings.txt that are not records are skipped, whatever tokens they hold.
bool read_by_tokens_alone(std::string_view file_name) {
  return file_name != "strings.txt";
}

// The same tokens in two other layouts must convert to the same sources.
// Neither layout has a blank, so that no line keeps the compiler's layout,
// which reads a raw text with its blanks: the one puts every token on a
// line of its own, the other parts them by tabs and line ends of every
// kind, blank lines among them.
void check_layouts_read_alike(const char* file_name, std::string_view input) {
  static constexpr std::string_view kOwnLines[] = {"\n", "\r\n", "\n\n",
                                                   "\r\n\r\n"};
  static constexpr std::string_view kTabsAndLineEnds[] = {
      "\t", "\t\t", "\n", "\r\n", "\t\n", "\n\n\t", "\r\n\r\n"};
  const uint64_t seed = fnv1a(input);
  const std::string own_lines = relaid_out(input, seed, kOwnLines);
  const std::string tabs = relaid_out(input, seed + 1, kTabsAndLineEnds);
  for (int mode : {0, 3}) {
    write_file(folder().mod / file_name, own_lines);
    std::string out;
    const int status = run_in_folder(mode, &out);
    const std::map<std::string, std::string> first = written_files();
    write_file(folder().mod / file_name, tabs);
    const int other_status = run_in_folder(mode, &out);
    const std::map<std::string, std::string> second = written_files();
    if (status != other_status || first != second) {
      fail("mode " + std::to_string(mode) + ": " + file_name +
           " laid out otherwise converts otherwise (status " +
           std::to_string(status) + " and " + std::to_string(other_status) +
           ")");
    }
  }
}

}  // namespace

void fuzz_module_file(const char* file_name, const uint8_t* data,
                      size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  write_file(folder().mod / file_name, input);
  for (int mode : {0, 1, 3}) {
    std::string out;
    if (run_in_folder(mode, &out) == 0) check_completed_run(mode, out);
    check_sources(mode);
  }
  if (read_by_tokens_alone(file_name)) {
    check_layouts_read_alike(file_name, input);
  }
}

void fuzz_split_files(const char* const* file_names, size_t file_count,
                      int mode, const uint8_t* data, size_t size) {
  const Folder& f = folder();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kSeparator = "\n~~~~\n";
  bool present = true;
  for (size_t i = 0; i < file_count; ++i) {
    fs::path path = f.mod / file_names[i];
    if (i > 0 && present) {
      size_t at = rest.find(kSeparator);
      if (at == std::string_view::npos) {
        present = false;
      } else {
        rest.remove_prefix(at + kSeparator.size());
      }
    }
    if (present) {
      write_file(path, rest.substr(0, rest.find(kSeparator)));
    } else {
      std::error_code ignored;
      fs::remove(path, ignored);
    }
  }
  std::string out;
  if (run_in_folder(mode, &out) == 0) check_completed_run(mode, out);
  check_sources(mode);
}
