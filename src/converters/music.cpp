// music.txt -> reversed/module_music.py
#include "converters/music.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/output.h"
#include "base/reporter.h"
#include "base/text.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/readable_fields.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "music.txt";

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The continue flags that give `combined` when OR-ed with `flags`, both
// decimal texts; nothing when `combined` lacks a bit of `flags`. Values
// beyond 64 bits are not taken apart: the second number itself is then
// the continue flags, which is right whenever any source gives the line.
template <typename Word>
std::optional<std::string> continue_bits(Word flags, Word combined) {
  if ((combined & flags) != flags) return std::nullopt;
  return std::to_string(combined & ~flags);
}

std::optional<std::string> continue_flags_of(std::string_view flags,
                                             std::string_view combined) {
  if (auto f = decimal_value(flags), c = decimal_value(combined); f && c) {
    return continue_bits(*f, *c);
  }
  if (auto f = unsigned_value(flags), c = unsigned_value(combined); f && c) {
    return continue_bits(*f, *c);
  }
  return std::string(combined);
}

// A track as the file has it: the file name and its two numbers.
struct RawTrack {
  std::string file_name;
  std::string flags;
  std::string combined;  // the flags OR-ed with the continue flags
};

// A track line as the compiler lays it out, "FILE FLAGS COMBINED": the file
// name is raw and may hold blanks, so the two numbers are taken from the
// right end. An empty file name has the numbers after it on its line, where
// no other layout of the record puts them.
LineFit fit_track_line(std::string_view line, RawTrack* track) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < 3 || !is_decimal(fields[n - 2]) || !is_decimal(fields[n - 1])) {
    return LineFit::kNo;
  }
  track->file_name = join_fields(std::span(fields).first(n - 2));
  track->flags = fields[n - 2];
  track->combined = fields[n - 1];
  return LineFit::kYes;
}

RawTrack read_track(TokenReader& reader) {
  RawTrack track;
  if (take_fitting_line(reader, {}, [&](std::string_view line) {
        return fit_track_line(line, &track);
      })) {
    return track;
  }
  track = RawTrack();
  track.file_name = read_token(reader);
  track.flags = read_integer(reader);
  track.combined = read_integer(reader);
  return track;
}

// The track that `raw` gives: its continue flags are the bits of the
// combined flags beyond its flags, or, told, the combined flags themselves
// where those lack bits of the flags.
TrackRecord track_of(RawTrack raw, Reporter& reporter) {
  TrackRecord track;
  track.file_name = std::move(raw.file_name);
  std::optional<std::string> continue_flags =
      continue_flags_of(raw.flags, raw.combined);
  if (!continue_flags) {
    report_once_per_kind(reporter, MessageId::kTrackFlagsLackBits,
                         {MessageArg::input(track.file_name)});
    continue_flags = raw.combined;
  }
  track.flags = std::move(raw.flags);
  track.continue_flags = std::move(*continue_flags);
  return track;
}

}  // namespace

std::vector<std::string> invent_track_ids(
    const std::vector<std::string>& file_names) {
  std::vector<std::string> ids;
  ids.reserve(file_names.size());
  std::unordered_set<std::string> taken;  // lower-cased
  // Per name, the next suffix to try: those below it are taken for good,
  // so a file that repeats a name many times costs no search.
  std::unordered_map<std::string, int64_t> next_suffix;
  for (size_t position = 0; position < file_names.size(); ++position) {
    std::string_view stem = file_names[position];
    if (size_t dot = stem.rfind('.'); dot != std::string_view::npos) {
      stem = stem.substr(0, dot);
    }
    std::string name(stem);
    if (name.empty() || !is_python_name("track_" + name)) {
      name = std::to_string(position);
    }
    std::string id = name;
    const std::string base = lower_case(name);
    if (taken.count(base) > 0) {
      int64_t& suffix = next_suffix.try_emplace(base, 2).first->second;
      do {
        id = name + "_" + std::to_string(suffix++);
      } while (taken.count(lower_case(id)) > 0);
    }
    taken.insert(lower_case(id));
    ids.push_back(std::move(id));
  }
  return ids;
}

std::vector<TrackRecord> load_music(const LoadContext& context) {
  std::vector<TrackRecord> tracks = load_counted_records<TrackRecord>(
      {.name = kFileName}, *context.reporter, [&](TokenReader& reader) {
        return track_of(read_track(reader), *context.reporter);
      });
  std::vector<std::string> file_names;
  file_names.reserve(tracks.size());
  for (const TrackRecord& track : tracks) file_names.push_back(track.file_name);
  std::vector<std::string> ids = invent_track_ids(file_names);
  for (size_t k = 0; k < tracks.size(); ++k) tracks[k].id = std::move(ids[k]);
  return tracks;
}

OutputFile write_module_music(const std::vector<TrackRecord>& tracks,
                              const WriteContext& /*context*/) {
  std::vector<std::string_view> headers;
  add_field_headers(headers, RecordField::kMusicFlags);
  add_field_headers(headers, RecordField::kMusicContinueFlags);
  std::string out;
  append_imports(out, headers, ImportsEnd::kBlankLine, "tracks = [\n");
  for (const TrackRecord& track : tracks) {
    out.append("  (");
    append_quoted_bytes(out, track.id);
    out.append(", ");
    append_quoted_bytes(out, track.file_name);
    out.append(", ");
    append_flag_field(out, RecordField::kMusicFlags, track.flags);
    out.append(", ");
    append_flag_field(out, RecordField::kMusicContinueFlags,
                      track.continue_flags);
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_music.py", std::move(out)};
}
