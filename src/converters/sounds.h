#ifndef MSREVERSE_CONVERTERS_SOUNDS_H_
#define MSREVERSE_CONVERTERS_SOUNDS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// sounds.txt -> module_sounds.py (mode 3).
//
// The file holds a table of samples (" FILE_NAME FLAGS" lines, the file
// name raw, so it may hold blanks), then the sounds ("snd_ID FLAGS COUNT"
// and a position into the table and a variant word per sample). The source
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

// Reads sounds.txt from the current directory. Throws the malformed-line
// error at a line that fits no reading of its layout, a count larger than
// the lines present included. Warns (through `context.reporter`) about a
// sample position past the table (the sample is left out) and, once, about
// a table that the compiler would not derive from the sounds.
std::vector<SoundRecord> load_sounds(const LoadContext& context);

// The source `sounds = [...]`, each sample a file name or a list
// [file name, variant]; the step needs no header names.
OutputFile write_module_sounds(const std::vector<SoundRecord>& sounds,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_SOUNDS_H_
