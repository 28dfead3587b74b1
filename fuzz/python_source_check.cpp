// The lexical check that a written source holds no input byte outside its
// literals.

#include "python_source_check.h"

#include <cctype>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/text.h"
#include "driver/file_kinds.h"
#include "tables/header_names.h"
#include "tables/operand_kinds.h"
#include "tables/operation_names.h"
#include "tables/tables.h"

namespace {

// Names that the writers spell outside string literals, besides the
// operation names and the trigger timing names of the name tables.
constexpr const char* kFixedNames[] = {
    // Import lines and list heads.
    "from", "import", "random",
    "header_common", "header_operations", "header_parties", "header_skills",
    "header_mission_templates", "header_items", "header_triggers",
    "header_terrain_types", "header_music", "header_map_icons",
    "header_troops", "header_animations", "header_sounds", "header_dialogs",
    "header_item_modifiers", "header_game_menus", "module_constants",
    "marvek_constant", "ID_animations", "ID_troops", "ID_party_templates",
    "ID_factions", "ID_items", "ID_scenes",
    "scripts", "triggers", "mission_templates", "dialogs", "game_menus",
    "strings", "troops", "skills", "reserved_variables",
    "tracks", "meshes", "postfx_params", "info_pages", "quests",
    "particle_systems", "header_quests",
    "header_scene_props", "scene_props", "tableaus", "presentations",
    "simple_triggers",
    "sounds", "factions", "party_templates", "parties", "items", "map_icons",
    "scenes", "animations", "skins",
    // The item stat helpers of header_items.
    "weight", "abundance", "head_armor", "body_armor", "leg_armor",
    "difficulty", "hit_points", "spd_rtng", "shoot_speed", "weapon_length",
    "max_ammo", "thrust_damage", "swing_damage",
    // Operation flags.
    "neg", "this_or_next",
    // Registers; the constants of the operand kinds come from their table.
    "reg",
    // Dialog partner flags.
    "party_tpl", "anyone", "repeat_for_factions", "repeat_for_parties",
    "repeat_for_troops", "repeat_for_100", "repeat_for_1000", "plyr",
    "auto_proceed", "multi_line", "other",
    // Helpers of the headers that mode 3 writes.
    "menu_text_color", "carries_goods", "acf_anim_length", "pack2f", "pack4f",
    "horse_speed", "horse_maneuver", "horse_charge", "horse_scale",
    "food_quality", "shield_width", "shield_height", "accuracy",
    "level", "entry", "wp_one_handed", "wp_two_handed", "wp_polearm",
    "wp_archery", "wp_crossbow", "wp_throwing", "wp_firearm",
    "spr_hit_points", "spr_use_time", "max_player_rating",
};

// Whole comments, from the "#" to the end of the line.
constexpr const char* kFixedComments[] = {
    "# -*- coding: utf-8 -*-",
    "#**************************************************",
    "#*               New Script Begin                 *",
    "#*              New Trigger Begin                 *",
    "#*          New Mission Templates Begin           *",
    "#*               New Dialog Begin                 *",
    "#*                New Menu Begin                  *",
    "#Option List Begin",
    "# The registers that the headers do not name, as the sources use them.",
};

// The comment of an ID file's line whose id is no Python name: the id
// follows as a literal.
constexpr std::string_view kIdCommentPrefix = "# not a Python name: ";

struct Allowed {
  std::unordered_set<std::string_view> names;
  std::unordered_set<std::string_view> comments;
  // ID constants: a known prefix and any name characters after it.
  std::vector<std::string_view> id_prefixes;
};

const Allowed& allowed() {
  static const Allowed* table = [] {
    Allowed* made = new Allowed;
    for (const char* name : kFixedNames) made->names.insert(name);
    for (const OperandKind& kind : operand_kinds()) {
      if (!kind.constant.empty()) made->names.insert(kind.constant);
    }
    for (size_t i = 0; i < kOperationNameRowCount; ++i) {
      made->names.insert(kOperationNameRows[i].name);
    }
    for (int value = -1000; value <= 0; ++value) {
      std::string_view name = trigger_interval_name(value);
      if (!name.empty()) made->names.insert(name);
    }
    made->names.insert(trigger_interval_name(100000000.0));
    // Mode 3 spells fields by any name that a header defines, and imports
    // the headers of the names it writes.
    for (const HeaderName& name : all_header_names()) {
      made->names.insert(name.name);
    }
    for (std::string_view header : header_files()) made->names.insert(header);
    for (const char* comment : kFixedComments) made->comments.insert(comment);
    for (const FileKind& kind : file_kinds()) {
      if (kind.id_file.empty()) continue;
      made->id_prefixes.push_back(kind.id_prefix);
      // The module that an import line names: "ID_items".
      made->names.insert(kind.id_file.substr(0, kind.id_file.size() - 3));
    }
    made->id_prefixes.push_back("qsttag_");
    return made;
  }();
  return *table;
}

bool is_name_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }

// An ID constant: a prefix of an ID file and name characters after it.
bool is_id_constant(std::string_view name, const Allowed& table) {
  for (std::string_view prefix : table.id_prefixes) {
    if (name.size() > prefix.size() && name.starts_with(prefix)) return true;
  }
  return false;
}

// "reg" followed by digits: the register spelling.
bool is_register_name(std::string_view name) {
  if (name.size() <= 3 || name.substr(0, 3) != "reg") return false;
  for (char c : name.substr(3)) {
    if (!is_digit(c)) return false;
  }
  return true;
}

std::string describe(std::string_view what, std::string_view source,
                     size_t at) {
  int line = 1;
  for (size_t i = 0; i < at && i < source.size(); ++i) {
    if (source[i] == '\n') ++line;
  }
  std::string text("line ");
  text.append(std::to_string(line)).append(": ").append(what);
  size_t end = at;
  while (end < source.size() && end < at + 40 && source[end] != '\n' &&
         source[end] != '\r') {
    ++end;
  }
  if (at < source.size()) {
    text.append(" at \"");
    for (size_t i = at; i < end; ++i) {
      unsigned char c = static_cast<unsigned char>(source[i]);
      if (c >= 0x20 && c < 0x7F) {
        text.push_back(static_cast<char>(c));
      } else {
        static const char kHex[] = "0123456789abcdef";
        text.append("\\x").push_back(kHex[c >> 4]);
        text.push_back(kHex[c & 15]);
      }
    }
    text.push_back('"');
  }
  return text;
}

}  // namespace

std::string check_utf8_text(std::string_view text) {
  constexpr std::string_view kCodingLine = "# -*- coding: utf-8 -*-\r\n";
  bool coding_line_first = text.substr(0, kCodingLine.size()) == kCodingLine;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    if (!coding_line_first) {
      return describe("byte above ASCII without the utf-8 coding line first",
                      text, i);
    }
    size_t length = decode_utf8(text, i, nullptr);
    if (length == 0) return describe("byte that is not UTF-8", text, i);
    i += length;
  }
  return {};
}

std::string check_python_source(std::string_view source) {
  std::string offence = check_utf8_text(source);
  if (!offence.empty()) return offence;
  const Allowed& table = allowed();
  std::vector<char> brackets;
  size_t i = 0;
  while (i < source.size()) {
    char c = source[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      ++i;
    } else if (c == '\r') {
      if (i + 1 >= source.size() || source[i + 1] != '\n') {
        return describe("carriage return without line feed", source, i);
      }
      ++i;
    } else if (c == '#') {
      size_t end = i;
      while (end < source.size() && source[end] != '\n' &&
             source[end] != '\r') {
        ++end;
      }
      std::string_view comment = source.substr(i, end - i);
      if (comment.starts_with(kIdCommentPrefix)) {
        // The id quoted in it holds input bytes: no NUL may reach Python.
        if (comment.find('\0') != std::string_view::npos) {
          return describe("NUL inside a comment", source, i);
        }
      } else if (table.comments.count(comment) == 0) {
        return describe("comment that the writers do not write", source, i);
      }
      i = end;
    } else if (c == '"' || c == '\'') {
      size_t start = i++;
      while (true) {
        if (i >= source.size()) {
          return describe("string literal without its end", source, start);
        }
        char d = source[i];
        if (d == '\n' || d == '\r' || d == '\0') {
          return describe("line end or NUL inside a string literal", source,
                          start);
        }
        if (d == '\\') {
          if (i + 1 >= source.size() || source[i + 1] == '\n' ||
              source[i + 1] == '\r' || source[i + 1] == '\0') {
            return describe("backslash at the end of a string literal's line",
                            source, start);
          }
          i += 2;
          continue;
        }
        ++i;
        if (d == c) break;
      }
      // A quote right after a literal would make Python read a triple quote
      // or an implicit concatenation: neither is ever written.
      if (i < source.size() && (source[i] == '"' || source[i] == '\'')) {
        return describe("string literal directly after a string literal",
                        source, start);
      }
    } else if (c == '0' && i + 2 < source.size() &&
               (source[i + 1] == 'x' || source[i + 1] == 'X') &&
               std::isxdigit(static_cast<unsigned char>(source[i + 2]))) {
      // A hexadecimal integer: the packed numbers of the troops.
      size_t start = i;
      i += 2;
      while (i < source.size() &&
             std::isxdigit(static_cast<unsigned char>(source[i]))) {
        ++i;
      }
      if (i < source.size() && (is_name_char(source[i]) || source[i] == '.')) {
        return describe("number run into a name or a dot", source, start);
      }
    } else if (is_digit(c)) {
      size_t start = i;
      while (i < source.size() && is_digit(source[i])) ++i;
      bool is_float = false;
      if (i < source.size() && source[i] == '.') {
        ++i;
        is_float = true;
        while (i < source.size() && is_digit(source[i])) ++i;
      }
      // An exponent, as the shortest float literals have one ("1e-05").
      if (i + 1 < source.size() && (source[i] == 'e' || source[i] == 'E')) {
        size_t at = i + 1;
        if (source[at] == '+' || source[at] == '-') ++at;
        if (at < source.size() && is_digit(source[at])) {
          while (at < source.size() && is_digit(source[at])) ++at;
          i = at;
          is_float = true;
        }
      }
      if (!is_float && source[start] == '0' && i - start > 1) {
        // Python refuses such an integer (a float may have leading zeros).
        return describe("integer with a leading zero", source, start);
      }
      if (i < source.size() && (is_name_char(source[i]) || source[i] == '.')) {
        return describe("number run into a name or a dot", source, start);
      }
    } else if (is_name_start(c)) {
      size_t start = i;
      while (i < source.size() && is_name_char(source[i])) ++i;
      std::string_view name = source.substr(start, i - start);
      if (table.names.count(name) == 0 && !is_register_name(name) &&
          !is_id_constant(name, table)) {
        return describe("name that the writers do not spell", source, start);
      }
      if (i < source.size() && (source[i] == '"' || source[i] == '\'')) {
        return describe("name directly before a string literal", source,
                        start);
      }
    } else if (c == '(' || c == '[') {
      brackets.push_back(c);
      ++i;
    } else if (c == ')' || c == ']') {
      char open = c == ')' ? '(' : '[';
      if (brackets.empty() || brackets.back() != open) {
        return describe("closing bracket without its opening one", source, i);
      }
      brackets.pop_back();
      ++i;
    } else if (c == ',' || c == '|' || c == '+' || c == '-' || c == '*' ||
               c == '=' || c == '<') {
      ++i;
    } else {
      return describe("byte outside a string literal", source, i);
    }
  }
  if (!brackets.empty()) {
    return describe("bracket left open at the end", source, source.size());
  }
  return {};
}
