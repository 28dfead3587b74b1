// sounds.txt -> reversed/module_sounds.py
#include "converters/sounds.h"

#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/readable_fields.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "sounds.txt";
constexpr std::string_view kHeader = "soundsfile version 3";
constexpr std::string_view kPrefix = "snd_";

struct TableEntry {
  std::string file_name;
  std::string flags;
};

// An entry line of the sample table as the compiler lays it out,
// " FILE_NAME FLAGS": the file name is raw and runs from the leading blank
// to the last blank. An empty file name has the flags after it on its line,
// where no other layout of the entry puts them.
LineFit fit_table_line(std::string_view line, TableEntry* entry) {
  const size_t last_blank = line.rfind(' ');
  if (!line.starts_with(' ') || last_blank == 0 ||
      last_blank == std::string_view::npos ||
      !is_decimal(line.substr(last_blank + 1))) {
    return LineFit::kNo;
  }
  entry->file_name = line.substr(1, last_blank - 1);
  entry->flags = line.substr(last_blank + 1);
  return LineFit::kYes;
}

TableEntry read_table_entry(TokenReader& reader) {
  TableEntry entry;
  if (take_fitting_line(reader, {}, [&](std::string_view line) {
        return fit_table_line(line, &entry);
      })) {
    return entry;
  }
  entry = TableEntry();
  entry.file_name = read_token(reader);
  entry.flags = read_integer(reader);
  return entry;
}

// A sample of a sound as the file has it: a position in the table and the
// variant word.
struct SamplePlace {
  std::string position;
  std::string variant;
};

struct RawSound {
  std::string id;
  std::string flags;
  std::vector<SamplePlace> samples;
};

// The reading of a sound line with `count` samples: "snd_ID FLAGS COUNT",
// the pairs, and the empty field after the closing blank. The id is raw, so
// every field left of the flags belongs to it. `numbers_from[k]` tells
// whether fields k to the last but one are all numbers, which keeps trying
// every count linear in the line.
bool fits_sound_line(std::span<const std::string_view> fields,
                     const std::vector<bool>& numbers_from, size_t count) {
  const size_t n = fields.size();
  if (n < 2 * count + 4 || !fields[n - 1].empty()) return false;
  const size_t count_field = n - 2 - 2 * count;
  return fields[count_field] == std::to_string(count) &&
         numbers_from[count_field - 1] && fields[0].starts_with(kPrefix);
}

// `id_fields` is set to the number of fields that the id takes.
LineFit fit_sound_line(std::string_view line, RawSound* sound,
                       size_t* id_fields) {
  std::vector<std::string_view> fields = split_fields(line);
  std::vector<bool> numbers_from(fields.size() + 1, true);
  for (size_t k = fields.size() - 1; k-- > 0;) {
    numbers_from[k] = numbers_from[k + 1] && is_decimal(fields[k]);
  }
  // The fewest fields for the id: a reading with more samples first.
  std::optional<size_t> count;
  for (size_t c = fields.size() / 2; c-- > 0;) {
    if (fits_sound_line(fields, numbers_from, c)) {
      count = c;
      break;
    }
  }
  if (!count) return LineFit::kNo;
  const size_t count_field = fields.size() - 2 - 2 * *count;
  sound->id = join_fields(std::span(fields).first(count_field - 1))
                  .substr(kPrefix.size());
  sound->flags = fields[count_field - 1];
  for (size_t k = 0; k < *count; ++k) {
    sound->samples.push_back({std::string(fields[count_field + 1 + 2 * k]),
                              std::string(fields[count_field + 2 + 2 * k])});
  }
  *id_fields = count_field - 1;
  return LineFit::kYes;
}

// Whether the line that `reader` is at the start of is the last of the file
// or followed by a line that begins another sound.
bool line_ends_sound(const TokenReader& reader) {
  TokenReader after = reader;
  skip_whole_line(after);
  Token next;
  return !peek_token(after, &next) ||
         (at_line_start(after) && next.text.starts_with(kPrefix));
}

RawSound read_sound(TokenReader& reader) {
  RawSound sound;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        size_t id_fields = 0;
        const LineFit how = fit_sound_line(line, &sound, &id_fields);
        // An id of several fields may be the start of a sound whose samples
        // go on over the next lines ("snd_x 0 2 0 0 " and "1 0 " reads as
        // the id "x 0 2" without samples): that reading is taken only where
        // the line ends its sound, as every line of the compiler's layout
        // does.
        if (how == LineFit::kYes && id_fields > 1 && !line_ends_sound(reader)) {
          return LineFit::kNo;
        }
        return how;
      })) {
    return sound;
  }
  sound = RawSound();
  sound.id = read_prefixed(reader, kPrefix);
  sound.flags = read_integer(reader);
  const int64_t count = read_count(reader);
  for (int64_t k = 0; k < count; ++k) {
    SamplePlace sample;
    sample.position = read_integer(reader);
    sample.variant = read_integer(reader);
    sound.samples.push_back(std::move(sample));
  }
  return sound;
}

// The sound that `raw` gives, its samples looked up in `table`; a sample
// beyond the table is told and left out.
SoundRecord sound_of(RawSound raw, const std::vector<TableEntry>& table,
                     Reporter& reporter) {
  SoundRecord sound;
  sound.id = std::move(raw.id);
  sound.flags = std::move(raw.flags);
  for (SamplePlace& sample : raw.samples) {
    std::optional<int64_t> index = decimal_value(sample.position);
    if (!index || *index < 0 || *index >= static_cast<int64_t>(table.size())) {
      report_once_per_kind(reporter, MessageId::kSoundSampleOutOfRange,
                           {MessageArg::input(sound.id),
                            MessageArg::input(sample.position)});
      continue;
    }
    sound.samples.push_back({table[static_cast<size_t>(*index)].file_name,
                             std::move(sample.variant)});
  }
  return sound;
}

// Warns, once, when `table` is not what the compiler derives from `sounds`:
// the file names in order of first use, each with the flags of the sound
// that uses it first.
void check_table_derivation(const std::vector<TableEntry>& table,
                            const std::vector<SoundRecord>& sounds,
                            Reporter& reporter) {
  std::vector<TableEntry> derived;
  std::unordered_set<std::string_view> seen;
  for (const SoundRecord& sound : sounds) {
    for (const SoundSample& sample : sound.samples) {
      if (seen.insert(sample.file_name).second) {
        derived.push_back({sample.file_name, sound.flags});
      }
    }
  }
  for (size_t i = 0; i < table.size(); ++i) {
    if (i < derived.size() && derived[i].file_name == table[i].file_name &&
        derived[i].flags == table[i].flags) {
      continue;
    }
    report(reporter, MessageId::kSoundTableNotDerived,
           {i, MessageArg::input(table[i].file_name)});
    return;
  }
}

}  // namespace

std::vector<SoundRecord> load_sounds(const LoadContext& context) {
  // The sample table stands between the header and the sounds' count.
  std::vector<TableEntry> table;
  const auto read_table_and_count = [&](TokenReader& reader) {
    const int64_t samples = read_count(reader);
    table = read_records<TableEntry>(reader, samples, read_table_entry);
    return read_count(reader);
  };
  std::vector<SoundRecord> sounds = load_counted_records<SoundRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter,
      [&](TokenReader& reader) {
        return sound_of(read_sound(reader), table, *context.reporter);
      },
      read_table_and_count);
  check_table_derivation(table, sounds, *context.reporter);
  return sounds;
}

OutputFile write_module_sounds(const std::vector<SoundRecord>& sounds,
                               const WriteContext& /*context*/) {
  std::vector<std::string_view> headers;
  add_field_headers(headers, RecordField::kSoundFlags);
  std::string out;
  append_imports(out, headers, ImportsEnd::kBlankLine, "sounds = [\n");
  for (const SoundRecord& sound : sounds) {
    out.append("  (");
    append_quoted_bytes(out, sound.id);
    out.append(", ");
    append_flag_field(out, RecordField::kSoundFlags, sound.flags);
    out.append(", [");
    for (size_t i = 0; i < sound.samples.size(); ++i) {
      const SoundSample& sample = sound.samples[i];
      if (i > 0) out.append(", ");
      // The step rewrites the entries in place and reads a list; a tuple
      // would be written out as its Python text.
      if (sample.variant == "0") {
        append_quoted_bytes(out, sample.file_name);
      } else {
        out.push_back('[');
        append_quoted_bytes(out, sample.file_name);
        out.append(", ").append(sample.variant).push_back(']');
      }
    }
    out.append("]),\n");
  }
  out.append("]\n");
  return {"module_sounds.py", std::move(out)};
}
