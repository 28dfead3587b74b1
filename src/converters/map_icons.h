#ifndef MSREVERSE_CONVERTERS_MAP_ICONS_H_
#define MSREVERSE_CONVERTERS_MAP_ICONS_H_

// map_icons.txt -> module_map_icons.py (mode 3).

#include <string>
#include <vector>

#include "converters/triggers.h"

// A header and a count, then per icon the line
// "ID FLAGS MESH SCALE SOUND X Y Z TRIGGER_COUNT", the trigger lines of its
// simple trigger list, the empty line that ends the list and one more. The
// offsets X Y Z are three "%f" values, or the literal "0 0 0" when the
// source has none. The file is read as the game reads it, as tokens, except
// for an icon line that keeps the compiler's layout: its id and mesh are
// raw and may hold blanks, so it is read from the right up to the flags,
// which are the first number after the id's first field; any such reading
// compiles to the same line.

struct MapIconRecord {
  std::string id;  // raw
  std::string flags;
  std::string mesh;  // raw
  std::string scale;  // the "%f" text
  std::string sound;  // a decimal text, the sound's position
  bool has_offsets = false;  // three "%f" values, not "0 0 0"
  std::string offset_x;
  std::string offset_y;
  std::string offset_z;
  std::vector<SimpleTrigger> triggers;
};

// Reads exactly the icons that the file's count announces (what follows is
// told and not read). Three tokens "0" in the offsets' place are the
// literal that stands for none; any other three numbers are offsets, read
// by their value. Throws the file's format error at the first token that
// the icon does not take, and the cut-short error when the file ends
// inside an icon.
std::vector<MapIconRecord> load_map_icons(const LoadContext& context);
void resolve_map_icons(std::vector<MapIconRecord>& icons,
                       const ResolveContext& context);

// The source: `map_icons = [...]` of tuples of 5 fields (id, flags, mesh,
// scale, sound), 6 (and the triggers), 8 (and the offsets) or 9 (offsets
// and triggers); the triggers field only where there are triggers, since an
// empty list gives the same bytes. The flags are spelled by the names of
// header_map_icons, which the module imports; the sound is written as its
// ID constant where one names it.
OutputFile write_module_map_icons(const std::vector<MapIconRecord>& icons,
                                  const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MAP_ICONS_H_
