// menus.txt -> reversed/module_game_menus.py
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converters/menus.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "base/tokens.h"
#include "tables/field_spelling.h"
#include "tables/header_helpers.h"

namespace {

constexpr std::string_view kFileName = "menus.txt";
constexpr std::string_view kMenuPrefix = "menu_";
constexpr std::string_view kOptionPrefix = "mno_";

// An option as the compiler writes it: " mno_%s " (id), its conditions,
// " %s " (text), its consequences and " %s " (door, "." when none).
MenuOptionRecord read_menu_option(TokenReader& reader) {
  MenuOptionRecord option;
  std::string_view id = read_token(reader);
  if (id.starts_with(kOptionPrefix)) id.remove_prefix(kOptionPrefix.size());
  option.id = escape_quotes(id);
  std::string_view text;
  read_block_text_block(reader, &option.conditions, &text,
                        /*number_after_text=*/nullptr, &option.consequences);
  option.text = escape_quotes(text);
  option.door = escape_quotes(read_token(reader));
  return option;
}

// A menu as the compiler writes it: "menu_%s %d %s %s" (id, flags, text,
// mesh), its block, "%d\n" (option count) and the options on one line.
MenuRecord read_menu(TokenReader& reader) {
  MenuRecord menu;
  // As many characters of the escaped token as the prefix "menu_" has are
  // cut, whatever they are.
  const std::string id = escape_quotes(read_token(reader));
  if (id.size() > kMenuPrefix.size()) menu.id = id.substr(kMenuPrefix.size());
  // The flags are written bare into the source.
  menu.flags = read_integer(reader);
  menu.text = escape_quotes(read_token(reader));
  menu.mesh = escape_quotes(read_token(reader));
  read_block(reader, &menu.block);
  const int64_t options = read_count(reader);
  menu.options.reserve(most_records(reader, options));
  for (int64_t k = 0; k < options; ++k) {
    menu.options.push_back(read_menu_option(reader));
  }
  return menu;
}

}  // namespace

std::vector<MenuRecord> load_menus(const LoadContext& context) {
  return load_counted_records<MenuRecord>({.name = kFileName,
                                          .header = "menusfile version 1",
                                          .any_header_line = true,
                                          .empty_holds_none = true},
                                         *context.reporter, read_menu);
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

void write_menu_option(const MenuOptionRecord& option,
                       const WriteContext& context, std::string& out) {
  // Mode 3 lays the option out plainly: the option at level 3 of its
  // menu's list, its fields at 4.
  const bool plain = context.mode == RunMode::kReadable;
  const BlockLayout layout = plain ? plain_block(4) : BlockLayout();
  out.append(plain ? "            (" : "\t(");
  append_quoted(out, option.id);
  out.push_back(',');
  write_block(option.conditions, out, layout);
  out.append(plain ? ",\n                " : ",\n\t");
  if (plain) {
    append_quoted_with_blanks(out, option.text);
  } else {
    append_quoted(out, option.text);
  }
  out.push_back(',');
  write_block(option.consequences, out, layout);
  if (option.door != ".") {
    out.push_back(',');
    append_quoted(out, option.door);
  }
  out.append("),\n");
}

void append_menu_flag_names(std::string& out, std::string_view flags) {
  const std::optional<uint64_t> value = unsigned_value(flags);
  if (!value) {
    out.append(flags);
    return;
  }
  auto spell = [](std::string& text, FieldWindow window, uint64_t bits) {
    return window == FieldWindow::kMenuTextColor &&
           append_window_helper(text, WindowHelper::kMenuTextColor,
                                bits << 32) != 0;
  };
  append_field_spelling(out, RecordField::kMenuFlags, *value,
                        {.spell_window = spell});
}

OutputFile write_module_game_menus(const std::vector<MenuRecord>& menus,
                                   const WriteContext& context) {
  // The operations that the blocks name come from header_operations, which
  // a complete module imports itself; mode 3's flag names and
  // menu_text_color() come from header_game_menus, imported in every mode.
  static constexpr std::string_view kModules[] = {
      "header_game_menus", "header_parties", "header_items",
      "header_mission_templates", "header_music", "header_terrain_types",
      "header_operations"};
  const size_t count = context.mode == RunMode::kReadable
                           ? std::size(kModules)
                           : std::size(kModules) - 1;
  // Reserved up front (the blocks as the deepest layout writes them), so
  // that the text never passes through a copy of twice its size as it
  // grows.
  size_t estimate = 512;
  for (const MenuRecord& menu : menus) {
    estimate += 256 + 2 * (menu.id.size() + menu.text.size()) +
                menu.mesh.size() + written_size(menu.block, plain_block(4));
    for (const MenuOptionRecord& option : menu.options) {
      estimate += 96 + 2 * (option.id.size() + option.text.size()) +
                  option.door.size() +
                  written_size(option.conditions, plain_block(4)) +
                  written_size(option.consequences, plain_block(4));
    }
  }
  std::string out;
  out.reserve(estimate);
  append_imports(out, std::span(kModules, count), ImportsEnd::kConstantsApart,
                 "game_menus = [\n", context.headers);
  constexpr std::string_view kBannerEdge =
      "#**************************************************\n";
  const bool readable = context.mode == RunMode::kReadable;
  // Mode 3 lays the menus out plainly, a blank line between menus; the
  // listing of modes 0 and 1 has a banner over each.
  const std::string_view fields = readable ? ",\n        " : ",\n";
  for (const MenuRecord& menu : menus) {
    if (readable) {
      if (&menu != &menus.front()) out.push_back('\n');
      out.append("    (");
    } else {
      out.append(kBannerEdge);
      out.append("#*                New Menu Begin                  *\n");
      out.append(kBannerEdge);
      out.push_back('(');
    }
    append_quoted(out, menu.id);
    out.push_back(',');
    if (readable) {
      append_menu_flag_names(out, menu.flags);
    } else {
      out.append(menu.flags);
    }
    out.append(fields);
    if (readable) {
      append_quoted_with_blanks(out, menu.text);
    } else {
      append_quoted(out, menu.text);
    }
    out.append(fields);
    append_quoted(out, menu.mesh);
    out.push_back(',');
    write_block(menu.block, out, readable ? plain_block(2) : BlockLayout());
    out.append(fields);
    out.append(readable ? "[\n" : "  [ #Option List Begin\n");
    for (const MenuOptionRecord& option : menu.options) {
      write_menu_option(option, context, out);
    }
    out.append(readable ? "        ]),\n" : "  ]),\n");
  }
  out.append("]\n");
  return {"module_game_menus.py", std::move(out)};
}
