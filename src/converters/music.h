#ifndef MSREVERSE_CONVERTERS_MUSIC_H_
#define MSREVERSE_CONVERTERS_MUSIC_H_

// music.txt -> module_music.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// The file has no header line: a count, then per track "FILE FLAGS
// FLAGS|CONTINUE", which the compiler writes on a line of its own. The file
// name is raw and may hold blanks, so the two numbers of such a line are
// taken from its right end; a track laid out otherwise is read as tokens,
// as the game reads it.
//
// No compiled file holds a track's id, and no compiled byte depends on it:
// the loader names each track after its file name without the extension,
// or "track_N" (N its position) when that is no name that a reference
// "track_<id>" can spell, with "_2", "_3", ... appended where an earlier
// track has the name already (compared ignoring case, as references are).

struct TrackRecord {
  std::string id;  // invented; "track_" + id is a Python name
  std::string file_name;
  std::string flags;
  // What the source writes as the continue flags: a decimal number that
  // gives the second number when OR-ed with the flags.
  std::string continue_flags;
};

// Reads the count's tracks; tells what follows them. Warns for a track
// whose second number lacks a bit of the first (no source gives that line):
// its continue flags are the second number. Throws the file's format error
// at a token that is not what its field needs, and the cut-short error
// where the file ends inside a track.
std::vector<TrackRecord> load_music(const LoadContext& context);
// "tracks = [...]" with (id, file name, flags, continue flags) per track,
// both flags spelled by the names of header_music, which the source
// imports.
OutputFile write_module_music(const std::vector<TrackRecord>& tracks,
                              const WriteContext& context);

// The ids that the loader gives tracks whose files are `file_names`, in
// file order.
std::vector<std::string> invent_track_ids(
    const std::vector<std::string>& file_names);

#endif  // MSREVERSE_CONVERTERS_MUSIC_H_
