// skins.txt -> reversed/module_skins.py
#include "converters/skins.h"

#include <utility>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/readable_fields.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "skins.txt";
constexpr std::string_view kHeader = "skins_file version 1";

// A source with more skins than this compiles to its first 15 only.
constexpr int64_t kMostSkins = 16;

constexpr std::string_view kKeyPrefix = "skinkey_";

// Fields of one face key: "skinkey_ID", two ints, two floats, the name.
constexpr size_t kFaceKeyFields = 6;

// How a line that fits its layout holds its raw texts: with an empty one
// the game reads another token in its place.
LineFit text_fit(bool any_empty) {
  return any_empty ? LineFit::kWithEmptyText : LineFit::kYes;
}

bool any_empty(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.empty()) return true;
  }
  return false;
}

// ---- The lines of a skin as the compiler lays them out ----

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

// "NAME FLAGS": the name is raw, so the flags are the last field.
LineFit fit_name_line(std::string_view line, SkinRecord* skin) {
  std::vector<std::string_view> f = split_fields(line);
  if (f.size() < 2 || !is_decimal(f.back())) return LineFit::kNo;
  skin->name = join_fields(std::span(f).first(f.size() - 1));
  skin->flags = f.back();
  return text_fit(skin->name.empty());
}

// " BODY CALF HAND": the three meshes are raw; any split gives the same
// bytes back.
LineFit fit_meshes_line(std::string_view line, SkinRecord* skin) {
  std::vector<std::string_view> f = split_fields(line);
  if (f.size() < 4 || !f[0].empty()) return LineFit::kNo;
  skin->body_mesh = f[1];
  skin->calf_mesh = f[2];
  skin->hand_mesh = join_fields(std::span(f).subspan(3));
  return text_fit(skin->body_mesh.empty() || skin->calf_mesh.empty() ||
                  skin->hand_mesh.empty());
}

// The head line " HEAD N skinkey_ID A B F G NAME ... ". The head mesh is
// raw, so the keys are counted from the right: with k keys the count
// stands 6k + 2 fields from the end. Of the readings that fit, the one with
// the most keys (a head mesh without blanks in the usual file) is taken;
// each gives the same bytes back.
LineFit fit_head_line(std::string_view line, SkinRecord* skin) {
  std::vector<std::string_view> f = split_fields(line);
  const size_t n = f.size();
  if (n < 4 || !f[0].empty() || !f[n - 1].empty()) return LineFit::kNo;
  std::optional<size_t> keys;
  for (size_t k = 0; 6 * k + 4 <= n; ++k) {
    if (k > 0) {
      // The keys of a reading with k keys are those of k - 1 and one more
      // before them, so checking one key per step checks them all.
      const size_t at = n - 1 - kFaceKeyFields * k;
      if (!f[at].starts_with(kKeyPrefix) || !is_decimal(f[at + 1]) ||
          !is_decimal(f[at + 2]) || !is_fixed6(f[at + 3]) ||
          !is_fixed6(f[at + 4])) {
        break;
      }
    }
    std::optional<int64_t> count = decimal_value(f[n - 2 - kFaceKeyFields * k]);
    if (count && *count >= 0 && static_cast<uint64_t>(*count) == k) keys = k;
  }
  if (!keys) return LineFit::kNo;
  const size_t count_at = n - 2 - kFaceKeyFields * *keys;
  skin->head_mesh = join_fields(std::span(f).subspan(1, count_at - 1));
  bool empty = skin->head_mesh.empty();
  skin->face_keys.clear();
  for (size_t at = count_at + 1; at + 1 < n; at += kFaceKeyFields) {
    SkinFaceKey key;
    key.id = f[at].substr(kKeyPrefix.size());
    key.first_number = f[at + 1];
    key.second_number = f[at + 2];
    key.first_value = f[at + 3];
    key.second_value = f[at + 4];
    key.name = f[at + 5];
    empty |= key.name.empty();
    skin->face_keys.push_back(std::move(key));
  }
  return text_fit(empty);
}

// The hair line " HAIR  HAIR ... " of `count` raw texts, 1 or more.
LineFit fit_hair_line(std::string_view line, int64_t count,
                      std::vector<std::string>* hair) {
  PieceReader reader;
  std::vector<std::string> texts;
  if (!open_pieces(line, &reader) || !take_texts(reader, count, &texts)) {
    return LineFit::kNo;
  }
  *hair = std::move(texts);
  return text_fit(any_empty(*hair));
}

// A beard line "  BEARD", raw.
LineFit fit_beard_line(std::string_view line, std::string* beard) {
  if (!line.starts_with("  ")) return LineFit::kNo;
  beard->assign(line.substr(2));
  return text_fit(beard->empty());
}

// A line " N  TEXT  TEXT ... " of N raw texts.
LineFit fit_counted_texts(std::string_view line,
                          std::vector<std::string>* texts) {
  PieceReader reader;
  std::vector<std::string> read;
  if (!open_pieces(line, &reader)) return LineFit::kNo;
  std::optional<int64_t> count = take_count(reader);
  if (!count || !take_texts(reader, *count, &read)) return LineFit::kNo;
  *texts = std::move(read);
  return text_fit(any_empty(*texts));
}

// The face textures line. Each texture is a piece "NAME COLOUR M C" (the
// name raw, so read from the right) and then M pieces of hair materials and
// C of hair colours.
LineFit fit_face_textures(std::string_view line,
                          std::vector<SkinFaceTexture>* textures) {
  PieceReader reader;
  if (!open_pieces(line, &reader)) return LineFit::kNo;
  std::optional<int64_t> count = take_count(reader);
  if (!count) return LineFit::kNo;
  std::vector<SkinFaceTexture> read;
  bool empty = false;
  for (int64_t i = 0; i < *count; ++i) {
    std::string_view piece;
    if (!take_piece(reader, false, &piece)) return LineFit::kNo;
    std::vector<std::string_view> f = split_fields(piece);
    const size_t n = f.size();
    if (n < 4 || !is_decimal(f[n - 3])) return LineFit::kNo;
    std::optional<int64_t> materials = decimal_value(f[n - 2]);
    std::optional<int64_t> colours = decimal_value(f[n - 1]);
    if (!materials || *materials < 0 || !colours || *colours < 0) {
      return LineFit::kNo;
    }
    SkinFaceTexture texture;
    texture.name = join_fields(std::span(f).first(n - 3));
    texture.colour = f[n - 3];
    for (int64_t k = 0; k < *materials; ++k) {
      if (!take_piece(reader, false, &piece)) return LineFit::kNo;
      texture.hair_materials.emplace_back(piece);
    }
    for (int64_t k = 0; k < *colours; ++k) {
      if (!take_piece(reader, false, &piece) || !is_decimal(piece)) {
        return LineFit::kNo;
      }
      texture.hair_colours.emplace_back(piece);
    }
    empty |= texture.name.empty() || any_empty(texture.hair_materials);
    read.push_back(std::move(texture));
  }
  if (!reader.done) return LineFit::kNo;
  *textures = std::move(read);
  return text_fit(empty);
}

// The voices line " N  TYPE SOUND  TYPE SOUND ... ", the sounds raw.
LineFit fit_voices(std::string_view line, std::vector<SkinVoice>* voices) {
  PieceReader reader;
  if (!open_pieces(line, &reader)) return LineFit::kNo;
  std::optional<int64_t> count = take_count(reader);
  if (!count) return LineFit::kNo;
  std::vector<SkinVoice> read;
  bool empty = false;
  for (int64_t i = 0; i < *count; ++i) {
    std::string_view piece;
    if (!take_piece(reader, i + 1 == *count, &piece)) return LineFit::kNo;
    const size_t blank = piece.find(' ');
    if (blank == std::string_view::npos ||
        !is_decimal(piece.substr(0, blank))) {
      return LineFit::kNo;
    }
    read.push_back({std::string(piece.substr(0, blank)),
                    std::string(piece.substr(blank + 1))});
    empty |= read.back().sound.empty();
  }
  if (!reader.done) return LineFit::kNo;
  *voices = std::move(read);
  return text_fit(empty);
}

// " SKELETON SCALE ", the skeleton raw.
LineFit fit_skeleton_line(std::string_view line, SkinRecord* skin) {
  std::vector<std::string_view> f = split_fields(line);
  const size_t n = f.size();
  if (n < 4 || !f[0].empty() || !f[n - 1].empty() || !is_fixed6(f[n - 2])) {
    return LineFit::kNo;
  }
  skin->skeleton = join_fields(std::span(f).subspan(1, n - 3));
  skin->scale = f[n - 2];
  return text_fit(skin->skeleton.empty());
}

// A count line "N" (a leading blank allowed, as the beard count has one).
LineFit fit_count_line(std::string_view line, int64_t* count) {
  if (line.starts_with(' ')) line.remove_prefix(1);
  std::optional<int64_t> value = decimal_value(line);
  if (!value || *value < 0) return LineFit::kNo;
  *count = *value;
  return LineFit::kYes;
}

LineFit fit_empty_line(std::string_view line) {
  return line.empty() ? LineFit::kYes : LineFit::kNo;
}

// "BLOOD1 BLOOD2", particle system numbers.
LineFit fit_blood_line(std::string_view line, SkinRecord* skin) {
  std::vector<std::string_view> f = split_fields(line);
  if (f.size() != 2 || !is_decimal(f[0]) || !is_decimal(f[1])) {
    return LineFit::kNo;
  }
  skin->blood_particles_1 = f[0];
  skin->blood_particles_2 = f[1];
  return LineFit::kYes;
}

// A constraint line "VALUE COMPARISON M  COEFFICIENT KEY ...".
LineFit fit_constraint_line(std::string_view line,
                            std::vector<SkinConstraint>* constraints) {
  std::vector<std::string_view> f = split_fields(line);
  const size_t n = f.size();
  if (n < 4 || !is_fixed6(f[0]) || !is_decimal(f[1]) || !f[3].empty()) {
    return LineFit::kNo;
  }
  std::optional<int64_t> terms = decimal_value(f[2]);
  if (!terms || *terms < 0 || (n - 4) % 2 != 0 ||
      static_cast<uint64_t>(*terms) != (n - 4) / 2) {
    return LineFit::kNo;
  }
  SkinConstraint constraint;
  constraint.value = f[0];
  constraint.comparison = f[1];
  for (size_t at = 4; at < n; at += 2) {
    if (!is_fixed6(f[at]) || !is_decimal(f[at + 1])) return LineFit::kNo;
    constraint.terms.push_back({std::string(f[at]), std::string(f[at + 1])});
  }
  constraints->push_back(std::move(constraint));
  return LineFit::kYes;
}

// ---- A skin whose every line keeps its layout ----

// Whether the next line fits: `fit(line, args...)`.
template <typename Fit, typename... Args>
bool next_line_fits(LayoutLines& lines, Fit fit, Args... args) {
  std::string_view line;
  return next_layout_line(lines, &line) && fit(line, args...) != LineFit::kNo;
}

bool fit_mesh_lines(LayoutLines& lines, SkinRecord* skin) {
  return next_line_fits(lines, fit_name_line, skin) &&
         next_line_fits(lines, fit_meshes_line, skin) &&
         next_line_fits(lines, fit_head_line, skin);
}

// The hair count, the hair line (empty without hair), the beard count, a
// line per beard and an empty line.
bool fit_hair_and_beard_lines(LayoutLines& lines, SkinRecord* skin) {
  int64_t hair = 0;
  int64_t beards = 0;
  if (!next_line_fits(lines, fit_count_line, &hair)) return false;
  const bool hair_fits =
      hair == 0
          ? next_line_fits(lines, fit_empty_line)
          : next_line_fits(lines, fit_hair_line, hair, &skin->hair_meshes);
  if (!hair_fits || !next_line_fits(lines, fit_count_line, &beards)) {
    return false;
  }
  for (int64_t i = 0; i < beards; ++i) {
    std::string beard;
    if (!next_line_fits(lines, fit_beard_line, &beard)) return false;
    skin->beard_meshes.push_back(std::move(beard));
  }
  return next_line_fits(lines, fit_empty_line);
}

bool fit_texture_and_voice_lines(LayoutLines& lines, SkinRecord* skin) {
  return next_line_fits(lines, fit_counted_texts, &skin->hair_textures) &&
         next_line_fits(lines, fit_counted_texts, &skin->beard_textures) &&
         next_line_fits(lines, fit_face_textures, &skin->face_textures) &&
         next_line_fits(lines, fit_voices, &skin->voices);
}

// The skeleton and blood lines, the constraint count, an empty line (each
// constraint starts with a line end) and a line per constraint.
bool fit_skeleton_and_constraint_lines(LayoutLines& lines, SkinRecord* skin) {
  int64_t constraints = 0;
  if (!next_line_fits(lines, fit_skeleton_line, skin) ||
      !next_line_fits(lines, fit_blood_line, skin) ||
      !next_line_fits(lines, fit_count_line, &constraints) ||
      !next_line_fits(lines, fit_empty_line)) {
    return false;
  }
  for (int64_t i = 0; i < constraints; ++i) {
    if (!next_line_fits(lines, fit_constraint_line, &skin->constraints)) {
      return false;
    }
  }
  return true;
}

bool fit_skin_lines(LayoutLines& lines, SkinRecord* skin) {
  return fit_mesh_lines(lines, skin) && fit_hair_and_beard_lines(lines, skin) &&
         fit_texture_and_voice_lines(lines, skin) &&
         fit_skeleton_and_constraint_lines(lines, skin);
}

// ---- A skin read as the game reads it ----

// Reads a line of the skin that holds raw texts by its layout when it
// fits (see take_fitting_line); false when the caller reads its fields as
// tokens. No line of a skin ends it, so a fit with an empty text is none.
template <typename Fit, typename... Args>
bool take_line(TokenReader& reader, Fit fit, Args... args) {
  return take_fitting_line(reader, {}, [&](std::string_view line) {
    return inside_record(fit(line, args...));
  });
}

std::vector<std::string> read_texts(TokenReader& reader, int64_t count) {
  std::vector<std::string> texts;
  for (int64_t i = 0; i < count; ++i) texts.emplace_back(read_token(reader));
  return texts;
}

std::vector<SkinFaceKey> read_face_keys(TokenReader& reader) {
  const int64_t count = read_count(reader);
  std::vector<SkinFaceKey> keys;
  for (int64_t i = 0; i < count; ++i) {
    SkinFaceKey key;
    key.id = read_prefixed(reader, kKeyPrefix);
    key.first_number = read_integer(reader);
    key.second_number = read_integer(reader);
    key.first_value = read_fixed6(reader);
    key.second_value = read_fixed6(reader);
    key.name = read_token(reader);
    keys.push_back(std::move(key));
  }
  return keys;
}

// The name, flags, meshes, head mesh and face keys.
void read_mesh_fields(TokenReader& reader, SkinRecord* skin) {
  if (!take_line(reader, fit_name_line, skin)) {
    skin->name = read_token(reader);
    skin->flags = read_integer(reader);
  }
  if (!take_line(reader, fit_meshes_line, skin)) {
    skin->body_mesh = read_token(reader);
    skin->calf_mesh = read_token(reader);
    skin->hand_mesh = read_token(reader);
  }
  if (!take_line(reader, fit_head_line, skin)) {
    skin->head_mesh = read_token(reader);
    skin->face_keys = read_face_keys(reader);
  }
}

void read_hair_and_beards(TokenReader& reader, SkinRecord* skin) {
  const int64_t hair = read_count(reader);
  if (hair > 0 && !take_line(reader, fit_hair_line, hair, &skin->hair_meshes)) {
    skin->hair_meshes = read_texts(reader, hair);
  }
  const int64_t beards = read_count(reader);
  for (int64_t i = 0; i < beards; ++i) {
    std::string beard;
    if (!take_line(reader, fit_beard_line, &beard)) {
      beard = read_token(reader);
    }
    skin->beard_meshes.push_back(std::move(beard));
  }
}

std::vector<SkinFaceTexture> read_face_textures(TokenReader& reader) {
  const int64_t count = read_count(reader);
  std::vector<SkinFaceTexture> textures;
  for (int64_t i = 0; i < count; ++i) {
    SkinFaceTexture texture;
    texture.name = read_token(reader);
    texture.colour = read_integer(reader);
    const int64_t materials = read_count(reader);
    const int64_t colours = read_count(reader);
    texture.hair_materials = read_texts(reader, materials);
    for (int64_t k = 0; k < colours; ++k) {
      texture.hair_colours.push_back(read_integer(reader));
    }
    textures.push_back(std::move(texture));
  }
  return textures;
}

std::vector<SkinVoice> read_voices(TokenReader& reader) {
  const int64_t count = read_count(reader);
  std::vector<SkinVoice> voices;
  for (int64_t i = 0; i < count; ++i) {
    SkinVoice voice;
    voice.type = read_integer(reader);
    voice.sound = read_token(reader);
    voices.push_back(std::move(voice));
  }
  return voices;
}

// The texture lists, the voices, the skeleton, the scale and the blood
// particle systems.
void read_textures_to_blood(TokenReader& reader, SkinRecord* skin) {
  for (std::vector<std::string>* texts :
       {&skin->hair_textures, &skin->beard_textures}) {
    if (!take_line(reader, fit_counted_texts, texts)) {
      *texts = read_texts(reader, read_count(reader));
    }
  }
  if (!take_line(reader, fit_face_textures, &skin->face_textures)) {
    skin->face_textures = read_face_textures(reader);
  }
  if (!take_line(reader, fit_voices, &skin->voices)) {
    skin->voices = read_voices(reader);
  }
  if (!take_line(reader, fit_skeleton_line, skin)) {
    skin->skeleton = read_token(reader);
    skin->scale = read_fixed6(reader);
  }
  skin->blood_particles_1 = read_integer(reader);
  skin->blood_particles_2 = read_integer(reader);
}

std::vector<SkinConstraint> read_constraints(TokenReader& reader) {
  const int64_t count = read_count(reader);
  std::vector<SkinConstraint> constraints;
  for (int64_t i = 0; i < count; ++i) {
    SkinConstraint constraint;
    constraint.value = read_fixed6(reader);
    constraint.comparison = read_integer(reader);
    const int64_t terms = read_count(reader);
    for (int64_t k = 0; k < terms; ++k) {
      SkinConstraintTerm term;
      term.coefficient = read_fixed6(reader);
      term.key_position = read_integer(reader);
      constraint.terms.push_back(std::move(term));
    }
    constraints.push_back(std::move(constraint));
  }
  return constraints;
}

// A skin in its layout is read as the compiler wrote it, empty texts and
// lines of blanks included; any other as tokens.
SkinRecord read_skin(TokenReader& reader) {
  SkinRecord skin;
  if (take_fitting_record(reader, {}, [&](LayoutLines& lines) {
        return fit_skin_lines(lines, &skin);
      })) {
    return skin;
  }
  skin = SkinRecord();
  read_mesh_fields(reader, &skin);
  read_hair_and_beards(reader, &skin);
  read_textures_to_blood(reader, &skin);
  skin.constraints = read_constraints(reader);
  return skin;
}

// Tells, once for the file, of a face key whose id is not the identifier
// rule of its name.
void tell_key_ids(const std::vector<SkinRecord>& skins, Reporter& reporter) {
  for (const SkinRecord& skin : skins) {
    for (const SkinFaceKey& key : skin.face_keys) {
      if (key.id != identifier_rule(key.name)) {
        report(reporter, MessageId::kSkinKeyIdDisagrees,
               {MessageArg::input(skin.name), MessageArg::input(key.id)});
        return;
      }
    }
  }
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
// skin's fields, each by `append_item(out, item)`.
template <typename Item, typename AppendItem>
void append_item_list(std::string& out, const std::vector<Item>& items,
                      AppendItem append_item) {
  out.push_back('[');
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.append(",\n    ");
    append_item(out, items[i]);
  }
  out.push_back(']');
}

void append_face_key(std::string& out, const SkinFaceKey& key) {
  out.push_back('(');
  out.append(key.first_number).append(", ");
  out.append(key.second_number).append(", ");
  append_float_literal(out, key.first_value);
  out.append(", ");
  append_float_literal(out, key.second_value);
  out.append(", ");
  append_quoted_bytes_with_blanks(out, key.name);
  out.push_back(')');
}

// The hair materials keep their underscores, although the compiler turns
// their blanks into "_": they name materials, which the authors spell with
// underscores, like every other resource name.
void append_face_texture(std::string& out, const SkinFaceTexture& texture) {
  out.push_back('(');
  append_quoted_bytes(out, texture.name);
  out.append(", ").append(texture.colour).append(", ");
  append_quoted_list(out, texture.hair_materials);
  out.append(", ");
  append_number_list(out, texture.hair_colours);
  out.push_back(')');
}

void append_voice(std::string& out, const SkinVoice& voice) {
  out.push_back('(');
  append_flag_field(out, RecordField::kSkinVoice, voice.type);
  out.append(", ");
  append_quoted_bytes(out, voice.sound);
  out.push_back(')');
}

void append_constraint(std::string& out, const SkinConstraint& constraint) {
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
}

// A skin with all its 18 fields, a line for each group of them.
void append_skin(std::string& out, const SkinRecord& skin,
                 const WriteContext& context) {
  out.append("  (");
  append_quoted_bytes(out, skin.name);
  out.append(", ");
  append_flag_field(out, RecordField::kSkinFlags, skin.flags);
  for (const std::string* mesh : {&skin.body_mesh, &skin.calf_mesh,
                                  &skin.hand_mesh, &skin.head_mesh}) {
    out.append(", ");
    append_quoted_bytes(out, *mesh);
  }
  out.append(",\n   ");
  append_item_list(out, skin.face_keys, append_face_key);
  out.append(",\n   ");
  append_quoted_list(out, skin.hair_meshes);
  out.append(", ");
  append_quoted_list(out, skin.beard_meshes);
  out.append(", ");
  append_quoted_list(out, skin.hair_textures);
  out.append(", ");
  append_quoted_list(out, skin.beard_textures);
  out.append(",\n   ");
  append_item_list(out, skin.face_textures, append_face_texture);
  out.append(",\n   ");
  append_item_list(out, skin.voices, append_voice);
  out.append(",\n   ");
  append_quoted_bytes(out, skin.skeleton);
  out.append(", ");
  append_float_literal(out, skin.scale);
  out.append(", ");
  append_blood(out, skin.blood_particles_1, context);
  out.append(", ");
  append_blood(out, skin.blood_particles_2, context);
  out.append(",\n   ");
  append_item_list(out, skin.constraints, append_constraint);
  out.append("),\n");
}

}  // namespace

std::vector<SkinRecord> load_skins(const LoadContext& context) {
  Reporter& reporter = *context.reporter;
  return load_counted_records<SkinRecord>(
      {.name = kFileName, .header = kHeader}, reporter, read_skin,
      [&](TokenReader& reader) {
        const int64_t count = read_count(reader);
        if (count > kMostSkins) {
          report(reporter, MessageId::kSkinsBeyondLimit, {count});
        }
        return count;
      },
      [&](const std::vector<SkinRecord>& skins) {
        tell_key_ids(skins, reporter);
      });
}

OutputFile write_module_skins(const std::vector<SkinRecord>& skins,
                              const WriteContext& context) {
  std::vector<std::string_view> modules = {"ID_particle_systems"};
  add_field_headers(modules, RecordField::kSkinFlags);
  add_field_headers(modules, RecordField::kSkinVoice);
  std::string out;
  append_imports(out, modules, ImportsEnd::kBlankLine, "skins = [\n");
  for (const SkinRecord& skin : skins) append_skin(out, skin, context);
  out.append("]\n");
  return {"module_skins.py", std::move(out)};
}
