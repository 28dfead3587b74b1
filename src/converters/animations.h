#ifndef MSREVERSE_CONVERTERS_ANIMATIONS_H_
#define MSREVERSE_CONVERTERS_ANIMATIONS_H_

// actions.txt -> module_animations.py (mode 3).

#include <array>
#include <string>
#include <vector>

#include "converters/contexts.h"

// A count line (no header line), then per action the line
// " NAME FLAGS MASTER_FLAGS  N" and N sequence lines
// "  DURATION RESOURCE FIRST LAST FLAGS PACK TAIL", where the tail is the
// literal "0.0 0.0 0.0 0.0 " when the source sequence ends at the flags or
// the pack word, and "X Y Z  BLEND " (BLEND "%f" or the literal "0.0")
// when it goes on to the position triple. The name and the resource are
// raw texts and may hold blanks, so both lines are read from the right.

struct AnimationSequence {
  std::string duration;  // "%f" text
  std::string resource;  // raw
  std::string first_frame;
  std::string last_frame;
  std::string flags;
  // How many elements the source sequence has, 5 to 8: the pack word is the
  // sixth, the (x, y, z) triple the seventh, the blend value the eighth.
  int element_count = 5;
  std::string pack;                     // "0" when absent
  std::array<std::string, 3> position;  // "%f" texts, elements 7 on
  std::string blend;                    // "%f" text, element 8
};

struct AnimationRecord {
  std::string id;  // the action's name, raw
  std::string flags;
  std::string master_flags;
  std::vector<AnimationSequence> sequences;
};

// Reads actions.txt from the current directory as the game reads it: the
// count and exactly that many actions. An action whose lines keep the
// layout above is read by it, as the compiler wrote it; any other as
// tokens, each of its lines still by its layout where that line fits. Read
// as tokens, a tail of four literal "0.0" is the literal tail; otherwise
// the triple is read by its values and a literal "0.0" blend value is
// absent. Throws the file's format error at a token that is not what the
// action needs there, and the cut-short error when the file ends inside an
// action; tells once what follows the last counted action. Warns once for
// the file about each shape that another compiler writes and that this one
// cannot rebuild (a repeated name, an action "none 0 0" without a sequence
// count), and reads on. One blank before the blend value, which another
// compiler writes, is read alike and not told: the game reads the rebuilt
// line, with two, the same.
std::vector<AnimationRecord> load_animations(const LoadContext& context);

// The source `animations = [...]`: a list per action and per sequence, the
// triple a tuple. The flags, the master flags (their priority a number)
// and each sequence's flags are spelled by the names of header_animations,
// which the source imports, a sequence's pack word as pack2f or pack4f.
OutputFile write_module_animations(
    const std::vector<AnimationRecord>& animations,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_ANIMATIONS_H_
