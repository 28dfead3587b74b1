// skins.txt -> reversed/module_skins.py
#include "converters/skins.h"

#include "base/output.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "skins.txt";

// A source with more skins than this compiles to its first 15 only.
constexpr int64_t kMostSkins = 16;

// The particle systems tag of the blood fields' ID constants.
constexpr size_t kParticleSystemTag = 14;

// Fields of one face key: "skinkey_ID", two ints, two floats, the name.
constexpr size_t kFaceKeyFields = 6;

// The pieces of a line that the compiler wrote as " TEXT " pieces back to
// back: inside the blank at each end, texts stand two blanks apart.
struct PieceReader {
  std::string_view rest;
  bool done = false;
};

// Starts reading the pieces of `line`; false unless it has the blank at
// each end.
bool open_pieces(std::string_view line, PieceReader* reader) {
  if (line.size() < 2 || line.front() != ' ' || line.back() != ' ') {
    return false;
  }
  reader->rest = line.substr(1, line.size() - 2);
  return true;
}

// Takes the next piece into `piece`, up to the next two blanks or, when
// there are none or when `last` is set, all that remains (so that the last
// text may hold two blanks or end in one). False when nothing remains.
bool take_piece(PieceReader& reader, bool last, std::string_view* piece) {
  if (reader.done) return false;
  const size_t at = last ? std::string_view::npos : reader.rest.find("  ");
  if (at == std::string_view::npos) {
    *piece = reader.rest;
    reader.done = true;
    return true;
  }
  *piece = reader.rest.substr(0, at);
  reader.rest.remove_prefix(at + 2);
  return true;
}

std::optional<int64_t> take_count(PieceReader& reader) {
  std::string_view piece;
  if (!take_piece(reader, false, &piece)) return std::nullopt;
  std::optional<int64_t> count = decimal_value(piece);
  if (!count || *count < 0) return std::nullopt;
  return count;
}

// Takes `count` text pieces into `texts`; false unless they are exactly
// what remains.
bool take_texts(PieceReader& reader, int64_t count,
                std::vector<std::string>* texts) {
  for (int64_t i = 0; i < count; ++i) {
    std::string_view piece;
    if (!take_piece(reader, i + 1 == count, &piece)) return false;
    texts->emplace_back(piece);
  }
  return reader.done;
}

// Reads a line " N  TEXT  TEXT ... " of N texts.
void read_counted_texts(TextFile& file, std::vector<std::string>* texts) {
  std::string line;
  read_fields(file, &line);
  PieceReader reader;
  if (!open_pieces(line, &reader)) throw_malformed(file);
  std::optional<int64_t> count = take_count(reader);
  if (!count || !take_texts(reader, *count, texts)) throw_malformed(file);
}

// Reads the head line " HEAD N skinkey_ID A B F G NAME ... " into `skin`;
// false when it fits no reading. The head mesh is raw, so the keys are
// counted from the right: with k keys the count stands 6k + 2 fields from
// the end. Of the readings that fit, the one with the most keys (a head
// mesh without blanks in the usual file) is taken; each gives the same
// bytes back.
bool read_head_line(std::span<const std::string_view> f, SkinRecord* skin) {
  const size_t n = f.size();
  if (n < 4 || !f[0].empty() || !f[n - 1].empty()) return false;
  std::optional<size_t> keys;
  for (size_t k = 0; 6 * k + 4 <= n; ++k) {
    if (k > 0) {
      // The keys of a reading with k keys are those of k - 1 and one more
      // before them, so checking one key per step checks them all.
      const size_t at = n - 1 - kFaceKeyFields * k;
      if (!f[at].starts_with("skinkey_") || !is_decimal(f[at + 1]) ||
          !is_decimal(f[at + 2]) || !is_fixed6(f[at + 3]) ||
          !is_fixed6(f[at + 4])) {
        break;
      }
    }
    std::optional<int64_t> count = decimal_value(f[n - 2 - kFaceKeyFields * k]);
    if (count && *count >= 0 && static_cast<uint64_t>(*count) == k) keys = k;
  }
  if (!keys) return false;
  const size_t count_at = n - 2 - kFaceKeyFields * *keys;
  skin->head_mesh = join_fields(f.subspan(1, count_at - 1));
  for (size_t at = count_at + 1; at + 1 < n; at += kFaceKeyFields) {
    SkinFaceKey key;
    key.id = f[at].substr(8);
    key.first_number = f[at + 1];
    key.second_number = f[at + 2];
    key.first_value = f[at + 3];
    key.second_value = f[at + 4];
    key.name = f[at + 5];
    skin->face_keys.push_back(std::move(key));
  }
  return true;
}

// Reads the face textures line; false when it fits no reading. Each
// texture is a piece "NAME COLOUR M C" (the name raw, so read from the
// right) and then M pieces of hair materials and C of hair colours.
bool read_face_textures(std::string_view line, SkinRecord* skin) {
  PieceReader reader;
  if (!open_pieces(line, &reader)) return false;
  std::optional<int64_t> count = take_count(reader);
  if (!count) return false;
  for (int64_t i = 0; i < *count; ++i) {
    std::string_view piece;
    if (!take_piece(reader, false, &piece)) return false;
    std::vector<std::string_view> f = split_fields(piece);
    const size_t n = f.size();
    if (n < 4 || !is_decimal(f[n - 3])) return false;
    std::optional<int64_t> materials = decimal_value(f[n - 2]);
    std::optional<int64_t> colours = decimal_value(f[n - 1]);
    if (!materials || *materials < 0 || !colours || *colours < 0) {
      return false;
    }
    SkinFaceTexture texture;
    texture.name = join_fields(std::span(f).first(n - 3));
    texture.colour = f[n - 3];
    for (int64_t k = 0; k < *materials; ++k) {
      if (!take_piece(reader, false, &piece)) return false;
      texture.hair_materials.emplace_back(piece);
    }
    for (int64_t k = 0; k < *colours; ++k) {
      if (!take_piece(reader, false, &piece) || !is_decimal(piece)) {
        return false;
      }
      texture.hair_colours.emplace_back(piece);
    }
    skin->face_textures.push_back(std::move(texture));
  }
  return reader.done;
}

// Reads the voices line " N  TYPE SOUND  TYPE SOUND ... "; false when it
// fits no reading.
bool read_voices(std::string_view line, SkinRecord* skin) {
  PieceReader reader;
  if (!open_pieces(line, &reader)) return false;
  std::optional<int64_t> count = take_count(reader);
  if (!count) return false;
  for (int64_t i = 0; i < *count; ++i) {
    std::string_view piece;
    if (!take_piece(reader, i + 1 == *count, &piece)) return false;
    const size_t blank = piece.find(' ');
    if (blank == std::string_view::npos ||
        !is_decimal(piece.substr(0, blank))) {
      return false;
    }
    skin->voices.push_back(
        {std::string(piece.substr(0, blank)),
         std::string(piece.substr(blank + 1))});
  }
  return reader.done;
}

// Reads a constraint line "VALUE COMPARISON M  COEFFICIENT KEY ...".
bool read_constraint(std::span<const std::string_view> f,
                     SkinConstraint* constraint) {
  const size_t n = f.size();
  if (n < 4 || !is_fixed6(f[0]) || !is_decimal(f[1]) || !f[3].empty()) {
    return false;
  }
  std::optional<int64_t> terms = decimal_value(f[2]);
  if (!terms || *terms < 0 || (n - 4) % 2 != 0 ||
      static_cast<uint64_t>(*terms) != (n - 4) / 2) {
    return false;
  }
  constraint->value = f[0];
  constraint->comparison = f[1];
  for (size_t at = 4; at < n; at += 2) {
    if (!is_fixed6(f[at]) || !is_decimal(f[at + 1])) return false;
    constraint->terms.push_back({std::string(f[at]), std::string(f[at + 1])});
  }
  return true;
}

SkinRecord read_skin(TextFile& file) {
  SkinRecord skin;
  std::string line;
  std::vector<std::string_view> f = read_fields(file, &line);
  if (f.size() < 2 || !is_decimal(f.back())) throw_malformed(file);
  skin.name = join_fields(std::span(f).first(f.size() - 1));
  skin.flags = f.back();

  // The three meshes are raw; any split gives the same bytes back.
  f = read_fields(file, &line);
  if (f.size() < 4 || !f[0].empty()) throw_malformed(file);
  skin.body_mesh = f[1];
  skin.calf_mesh = f[2];
  skin.hand_mesh = join_fields(std::span(f).subspan(3));

  if (!read_head_line(read_fields(file, &line), &skin)) throw_malformed(file);

  const int64_t hair_meshes = read_count_line(file);
  read_fields(file, &line);
  if (hair_meshes == 0) {
    if (!line.empty()) throw_malformed(file);
  } else {
    PieceReader reader;
    if (!open_pieces(line, &reader) ||
        !take_texts(reader, hair_meshes, &skin.hair_meshes)) {
      throw_malformed(file);
    }
  }
  const int64_t beard_meshes = read_count_line(file);
  for (int64_t i = 0; i < beard_meshes; ++i) {
    read_fields(file, &line);
    if (!line.starts_with("  ")) throw_malformed(file);
    skin.beard_meshes.push_back(line.substr(2));
  }
  read_empty_line(file);

  read_counted_texts(file, &skin.hair_textures);
  read_counted_texts(file, &skin.beard_textures);
  read_fields(file, &line);
  if (!read_face_textures(line, &skin)) throw_malformed(file);
  read_fields(file, &line);
  if (!read_voices(line, &skin)) throw_malformed(file);

  f = read_fields(file, &line);
  const size_t n = f.size();
  if (n < 4 || !f[0].empty() || !f[n - 1].empty() || !is_fixed6(f[n - 2])) {
    throw_malformed(file);
  }
  skin.skeleton = join_fields(std::span(f).subspan(1, n - 3));
  skin.scale = f[n - 2];

  f = read_fields(file, &line);
  if (f.size() != 2 || !is_decimal(f[0]) || !is_decimal(f[1])) {
    throw_malformed(file);
  }
  skin.blood_particles_1 = f[0];
  skin.blood_particles_2 = f[1];

  // Each constraint starts with a line end, so an empty line follows the
  // count even when there are none.
  const int64_t constraints = read_count_line(file);
  read_empty_line(file);
  for (int64_t i = 0; i < constraints; ++i) {
    SkinConstraint constraint;
    if (!read_constraint(read_fields(file, &line), &constraint)) {
      throw_malformed(file);
    }
    skin.constraints.push_back(std::move(constraint));
  }
  return skin;
}

void append_text_list(std::string& out, const std::vector<std::string>& texts) {
  out.push_back('[');
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out.append(", ");
    append_quoted_bytes(out, texts[i]);
  }
  out.push_back(']');
}

void append_number_list(std::string& out,
                        const std::vector<std::string>& numbers) {
  out.push_back('[');
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out.append(", ");
    out.append(numbers[i]);
  }
  out.push_back(']');
}

// A blood field: 0 as it is, the compiler's value for an absent field; any
// other number as the particle system's ID constant where it has one.
void append_blood(std::string& out, std::string_view number,
                  const WriteContext& context) {
  std::optional<int64_t> value = decimal_value(number);
  if (!value || *value == 0 || context.ids == nullptr) {
    out.append(number);
    return;
  }
  append_id_constant(out, context.ids->by_tag[kParticleSystemTag], *value);
}

// Appends `items` as a list with one item per line, indented under the
// skin's fields.
template <typename Item, typename AppendItem>
void append_item_list(std::string& out, const std::vector<Item>& items,
                      AppendItem append_item) {
  out.push_back('[');
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.append(",\n    ");
    append_item(items[i]);
  }
  out.push_back(']');
}

void append_skin(std::string& out, const SkinRecord& skin,
                 const WriteContext& context) {
  out.append("  (");
  append_quoted_bytes(out, skin.name);
  out.append(", ").append(skin.flags);
  for (const std::string* mesh : {&skin.body_mesh, &skin.calf_mesh,
                                  &skin.hand_mesh, &skin.head_mesh}) {
    out.append(", ");
    append_quoted_bytes(out, *mesh);
  }
  out.append(",\n   ");
  append_item_list(out, skin.face_keys, [&](const SkinFaceKey& key) {
    out.push_back('(');
    out.append(key.first_number).append(", ");
    out.append(key.second_number).append(", ");
    append_float_literal(out, key.first_value);
    out.append(", ");
    append_float_literal(out, key.second_value);
    out.append(", ");
    append_quoted_bytes(out, key.name);
    out.push_back(')');
  });
  out.append(",\n   ");
  append_text_list(out, skin.hair_meshes);
  out.append(", ");
  append_text_list(out, skin.beard_meshes);
  out.append(", ");
  append_text_list(out, skin.hair_textures);
  out.append(", ");
  append_text_list(out, skin.beard_textures);
  out.append(",\n   ");
  append_item_list(out, skin.face_textures,
                   [&](const SkinFaceTexture& texture) {
                     out.push_back('(');
                     append_quoted_bytes(out, texture.name);
                     out.append(", ").append(texture.colour).append(", ");
                     append_text_list(out, texture.hair_materials);
                     out.append(", ");
                     append_number_list(out, texture.hair_colours);
                     out.push_back(')');
                   });
  out.append(",\n   ");
  append_item_list(out, skin.voices, [&](const SkinVoice& voice) {
    out.push_back('(');
    out.append(voice.type).append(", ");
    append_quoted_bytes(out, voice.sound);
    out.push_back(')');
  });
  out.append(",\n   ");
  append_quoted_bytes(out, skin.skeleton);
  out.append(", ");
  append_float_literal(out, skin.scale);
  out.append(", ");
  append_blood(out, skin.blood_particles_1, context);
  out.append(", ");
  append_blood(out, skin.blood_particles_2, context);
  out.append(",\n   ");
  append_item_list(out, skin.constraints,
                   [&](const SkinConstraint& constraint) {
                     out.push_back('[');
                     append_float_literal(out, constraint.value);
                     out.append(", ").append(constraint.comparison);
                     for (const SkinConstraintTerm& term : constraint.terms) {
                       out.append(", (");
                       append_float_literal(out, term.coefficient);
                       out.append(", ").append(term.key_position);
                       out.push_back(')');
                     }
                     out.push_back(']');
                   });
  out.append("),\n");
}

}  // namespace

std::vector<SkinRecord> load_skins(const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, "skins_file version 1");
  const int64_t count = read_count_line(file);
  if (count > kMostSkins) {
    report(*context.reporter, MessageId::kSkinsBeyondLimit, {count});
  }
  std::vector<SkinRecord> skins;
  bool told_key = false;
  for (int64_t i = 0; i < count; ++i) {
    SkinRecord skin = read_skin(file);
    for (const SkinFaceKey& key : skin.face_keys) {
      if (!told_key && key.id != identifier_rule(key.name)) {
        report(*context.reporter, MessageId::kSkinKeyIdDisagrees,
               {MessageArg::input(skin.name), MessageArg::input(key.id)});
        told_key = true;
      }
    }
    skins.push_back(std::move(skin));
  }
  expect_end_of_file(file);
  return skins;
}

OutputFile write_module_skins(const std::vector<SkinRecord>& skins,
                              const WriteContext& context) {
  std::string out(
      "from ID_particle_systems import *\n"
      "\n"
      "skins = [\n");
  for (const SkinRecord& skin : skins) append_skin(out, skin, context);
  out.append("]\n");
  return {"module_skins.py", std::move(out)};
}
