// sounds.txt -> reversed/module_sounds.py
#include "converters/sounds.h"

#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "sounds.txt";

struct TableEntry {
  std::string file_name;
  std::string flags;
};

// One entry of the sample table: " FILE_NAME FLAGS", the file name from the
// leading blank to the last blank.
TableEntry parse_table_entry(const TextFile& file, std::string_view line) {
  const size_t last_blank = line.rfind(' ');
  if (!line.starts_with(' ') || last_blank == 0 ||
      last_blank == std::string_view::npos ||
      !is_decimal(line.substr(last_blank + 1))) {
    throw_malformed(file);
  }
  return {std::string(line.substr(1, last_blank - 1)),
          std::string(line.substr(last_blank + 1))};
}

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
         numbers_from[count_field - 1] && fields[0].starts_with("snd_");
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
  TextFile file = open_module_file(kFileName);
  read_header_line(file, "soundsfile version 3");
  std::string line;
  const int64_t sample_count = read_count_line(file);
  std::vector<TableEntry> table;
  for (int64_t i = 0; i < sample_count; ++i) {
    read_fields(file, &line);
    table.push_back(parse_table_entry(file, line));
  }

  const int64_t sound_count = read_count_line(file);
  std::vector<SoundRecord> sounds;
  for (int64_t i = 0; i < sound_count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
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
    if (!count) throw_malformed(file);
    const size_t count_field = fields.size() - 2 - 2 * *count;
    SoundRecord sound;
    sound.id = join_fields(std::span(fields).first(count_field - 1)).substr(4);
    sound.flags = fields[count_field - 1];
    for (size_t k = 0; k < *count; ++k) {
      std::string_view position = fields[count_field + 1 + 2 * k];
      std::optional<int64_t> index = decimal_value(position);
      if (!index || *index < 0 || *index >= static_cast<int64_t>(table.size())) {
        report(*context.reporter, MessageId::kSoundSampleOutOfRange,
               {MessageArg::input(sound.id), MessageArg::input(position)});
        continue;
      }
      sound.samples.push_back({table[static_cast<size_t>(*index)].file_name,
                               std::string(fields[count_field + 2 + 2 * k])});
    }
    sounds.push_back(std::move(sound));
  }
  expect_end_of_file(file);
  check_table_derivation(table, sounds, *context.reporter);
  return sounds;
}

OutputFile write_module_sounds(const std::vector<SoundRecord>& sounds,
                               const WriteContext& /*context*/) {
  std::string out("sounds = [\n");
  for (const SoundRecord& sound : sounds) {
    out.append("  (");
    append_quoted_bytes(out, sound.id);
    out.append(", ").append(sound.flags).append(", [");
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
