// menus.txt -> reversed/module_game_menus.py
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "converters/converters.h"
#include "base/fatal_error.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"

namespace {

constexpr std::string_view kFileName = "menus.txt";

// Fills `menu` from the tokens of a menu line: identifier, flags, text,
// fourth token, block, option count. Returns false when the line runs out
// before its option count, holds a malformed block, or its flags (written
// bare into the source) are not a plain number.
bool parse_menu_line(std::span<const std::string_view> tokens,
                     MenuRecord* menu) {
  std::span<const std::string_view> all = tokens;
  if (all.size() < 5) return false;
  if (!is_plain_number(tokens[1], false)) return false;
  // The first five characters (the "menu_" prefix) are cut whatever they
  // are.
  if (tokens[0].size() > 5) menu->id = tokens[0].substr(5);
  menu->flags = tokens[1];
  menu->text = tokens[2];
  menu->mesh = tokens[3];
  std::optional<size_t> used = take_block(all.subspan(4), &menu->block);
  if (!used) return false;
  const size_t count_position = 4 + *used;
  if (count_position >= all.size()) return false;
  menu->option_count = parse_int32(tokens[count_position]);
  return true;
}

// Whether the next line of `file` begins a menu; reads nothing.
bool next_line_begins_menu(const TextFile& file) {
  std::string line;
  return peek_line(file, &line) && normalize_line(line).starts_with("menu_");
}

}  // namespace

bool parse_menu_option(std::string piece, MenuOptionRecord* option) {
  // A compiled piece ends with the blank before the next " mno_"; trimming
  // blanks instead of cutting one character keeps a hand-edited piece whole.
  normalize_line(piece);
  if (piece.empty()) throw fatal_error(FatalKind::kEmptyMenuOption, kFileName);
  std::vector<std::string_view> tokens;
  split_line(piece, " ", &tokens);
  std::span<const std::string_view> all(tokens);
  option->id = tokens[0];
  if (all.size() < 2) return false;
  std::optional<size_t> used = take_block(all.subspan(1), &option->conditions);
  if (!used) return false;
  size_t position = 1 + *used;
  // The text and the second block's count token.
  if (position + 1 >= all.size()) return false;
  option->text = tokens[position];
  position += 1;
  used = take_block(all.subspan(position), &option->consequences);
  if (!used) return false;
  position += *used;
  if (position >= all.size()) return false;
  option->door = tokens[position];
  return true;
}

std::vector<MenuRecord> load_menus(const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  read_header(file, false, "menusfile version 1");
  std::vector<MenuRecord> menus;
  std::string line;
  std::vector<std::string_view> tokens;
  std::vector<std::string> pieces;
  while (next_tokens(file, &line, &tokens)) {
    if (tokens.empty()) {
      // Blank lines at the end are the end of the file; a blank line with
      // menus after it stops the reading with a warning.
      if (!only_blank_lines_remain(file)) {
        report(*context.reporter, MessageId::kMenuBlankLine);
      }
      break;
    }
    MenuRecord menu;
    if (!parse_menu_line(tokens, &menu)) {
      throw fatal_error(FatalKind::kMalformedLine, kFileName,
                        file.line_number);
    }
    // The options line is split as read; an empty or missing one means that
    // the menu has no options. Some compilers write no options line for a
    // menu without options, so there a menu line is the next menu.
    if (menu.option_count == 0 && next_line_begins_menu(file)) {
      menus.push_back(std::move(menu));
      continue;
    }
    if (next_line(file, &line) && !line.empty()) {
      split_line(line, " mno_", &pieces);
      for (std::string& piece : pieces) {
        MenuOptionRecord option;
        if (!parse_menu_option(std::move(piece), &option)) {
          throw fatal_error(FatalKind::kMalformedLine, kFileName,
                            file.line_number);
        }
        menu.options.push_back(std::move(option));
      }
    }
    menus.push_back(std::move(menu));
  }
  return menus;
}

void resolve_menus(std::vector<MenuRecord>& menus,
                   const ResolveContext& context) {
  for (MenuRecord& menu : menus) {
    resolve_block(menu.block, context);
    for (MenuOptionRecord& option : menu.options) {
      resolve_block(option.conditions, context);
      resolve_block(option.consequences, context);
    }
  }
}

void write_menu_option(const MenuOptionRecord& option, std::string& out) {
  out.append("\t(");
  append_quoted(out, option.id);
  out.push_back(',');
  write_block(option.conditions, out);
  out.append(",\n\t");
  append_quoted(out, option.text);
  out.push_back(',');
  write_block(option.consequences, out);
  if (option.door != ".") {
    out.push_back(',');
    append_quoted(out, option.door);
  }
  out.append("),\n");
}

OutputFile write_module_game_menus(const std::vector<MenuRecord>& menus) {
  std::string out(
      "from header_game_menus import *\n"
      "from header_parties import *\n"
      "from header_items import *\n"
      "from header_mission_templates import *\n"
      "from header_music import *\n"
      "from header_terrain_types import *\n\n"
      "from module_constants import *\n\n"
      "from marvek_constant import *\n\n\n"
      "game_menus = [\n");
  constexpr std::string_view kBannerEdge =
      "#**************************************************\n";
  for (const MenuRecord& menu : menus) {
    out.append(kBannerEdge);
    out.append("#*                New Menu Begin                  *\n");
    out.append(kBannerEdge);
    out.push_back('(');
    append_quoted(out, menu.id);
    out.push_back(',');
    out.append(menu.flags);
    out.append(",\n");
    append_quoted(out, menu.text);
    out.append(",\n");
    append_quoted(out, menu.mesh);
    out.push_back(',');
    write_block(menu.block, out);
    out.append(",\n");
    out.append("  [ #Option List Begin\n");
    for (const MenuOptionRecord& option : menu.options) {
      write_menu_option(option, out);
    }
    out.append("  ]),\n");
  }
  out.append("]\n");
  return {"module_game_menus.py", std::move(out)};
}
