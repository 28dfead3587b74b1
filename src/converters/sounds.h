#ifndef MSREVERSE_CONVERTERS_SOUNDS_H_
#define MSREVERSE_CONVERTERS_SOUNDS_H_

// sounds.txt -> module_sounds.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// The file holds a table of samples (" FILE_NAME FLAGS" lines, the file
// name raw, so it may hold blanks), then the sounds ("snd_ID FLAGS COUNT"
// and a position into the table and a variant word per sample, a line per
// sound with a raw id). Lines of that layout are read from both ends;
// entries and sounds laid out otherwise are read as tokens, as the game
// reads them. The source
// names each sample by its file name: the compiler derives the table from
// the sounds again, every distinct file name in order of first use with the
// flags of the first sound that uses it.

struct SoundSample {
  std::string file_name;  // raw, from the sample table
  std::string variant;    // "0" for a plain sample
};

struct SoundRecord {
  std::string id;  // raw, without "snd_"
  std::string flags;
  std::vector<SoundSample> samples;
};

// Reads sounds.txt from the current directory: the counted entries and
// sounds, and a notice of what follows the sounds. Throws the format error
// at a token that is not what its field needs, and the cut-short error
// where the file ends inside an entry or a sound. Warns (through
// `context.reporter`) about a sample position past the table (the sample is
// left out) and, once, about a table that the compiler would not derive from
// the sounds.
std::vector<SoundRecord> load_sounds(const LoadContext& context);

// The source `sounds = [...]`, each sample a file name or a list
// [file name, variant]; the flags are spelled by the names of
// header_sounds, which the source imports.
OutputFile write_module_sounds(const std::vector<SoundRecord>& sounds,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SOUNDS_H_
