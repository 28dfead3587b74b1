// scenes.txt -> reversed/module_scenes.py
#include "converters/scenes.h"

#include <cstdint>
#include <unordered_map>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "scenes.txt";

// The passage numbers that stand for no scene: the source writes them as
// these names, and no scene that has one of them as its id can be reached.
constexpr int64_t kNoPassage = 0;
constexpr int64_t kExitPassage = 100000;
constexpr std::string_view kExitName = "exit";

constexpr std::string_view kHeader = "scenesfile version 1";
constexpr std::string_view kPrefix = "scn_";

// What the outer terrain line holds when there is none.
constexpr std::string_view kNoOuterTerrain = "0";

// Fields of the scene line: "scn_ID", the source id and the flags; the
// mesh and the body, each at least a field; five floats; the terrain code,
// at least a field; the empty field after the closing blank.
constexpr size_t kSceneLineMinFields = 12;
constexpr size_t kFloatCount = 5;

// A scene as it was read, with the id that the file gives it.
struct SceneRead {
  SceneRecord scene;
  std::string compiled_id;
};

// The scene line, read from both ends: the mesh, the body and the terrain
// code are raw and may hold blanks, so several readings can fit a line;
// each gives the same bytes back. This one takes the floats as far right as
// they go (terrain codes hold no blanks) and the body as the last field
// before them that is not empty, with the blanks after it: a mesh or a body
// that ends in a blank keeps it.
LineFit fit_scene_line(std::string_view line, SceneRead* read) {
  const std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < kSceneLineMinFields || !fields[0].starts_with(kPrefix) ||
      !is_decimal(fields[2]) || !fields[n - 1].empty()) {
    return LineFit::kNo;
  }
  size_t floats = 0;
  for (size_t at = n - 2 - kFloatCount; at >= 5 && floats == 0; --at) {
    bool all = true;
    for (size_t k = 0; k < kFloatCount; ++k) all &= is_fixed6(fields[at + k]);
    if (all) floats = at;
  }
  if (floats == 0) return LineFit::kNo;
  SceneRecord& scene = read->scene;
  read->compiled_id = fields[0].substr(kPrefix.size());
  scene.source_id = fields[1];
  scene.flags = fields[2];
  size_t body = floats - 1;
  while (body > 4 && fields[body].empty()) --body;
  const std::span<const std::string_view> all(fields);
  scene.mesh = join_fields(all.subspan(3, body - 3));
  scene.body = join_fields(all.subspan(body, floats - body));
  scene.min_x = fields[floats];
  scene.min_y = fields[floats + 1];
  scene.max_x = fields[floats + 2];
  scene.max_y = fields[floats + 3];
  scene.water_level = fields[floats + 4];
  const size_t terrain = floats + kFloatCount;
  scene.terrain_code = join_fields(all.subspan(terrain, n - 1 - terrain));
  const bool empty =
      scene.mesh.empty() || scene.body.empty() || scene.terrain_code.empty();
  return empty ? LineFit::kWithEmptyText : LineFit::kYes;
}

// A line "  N  V1  V2 ... " of N numbers.
bool fit_number_list(std::string_view line, std::vector<std::string>* values) {
  const std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  if (n < 4 || !fields[0].empty() || !fields[1].empty() ||
      !fields[n - 1].empty() || (n - 4) % 2 != 0) {
    return false;
  }
  std::optional<int64_t> count = decimal_value(fields[2]);
  if (!count || *count < 0 || static_cast<uint64_t>(*count) != (n - 4) / 2) {
    return false;
  }
  for (size_t i = 3; i + 1 < n; i += 2) {
    if (!fields[i].empty() || !is_decimal(fields[i + 1])) return false;
    values->emplace_back(fields[i + 1]);
  }
  return true;
}

// The outer terrain of a field: none for the literal "0".
std::optional<std::string> outer_terrain(std::string_view field) {
  if (field == kNoOuterTerrain) return std::nullopt;
  return std::string(field);
}

// The outer terrain line " NAME " (raw) or " 0 ".
LineFit fit_outer_terrain_line(std::string_view line, SceneRecord* scene) {
  if (line.size() < 2 || line.front() != ' ' || line.back() != ' ') {
    return LineFit::kNo;
  }
  scene->outer_terrain = outer_terrain(line.substr(1, line.size() - 2));
  return scene->outer_terrain && scene->outer_terrain->empty()
             ? LineFit::kWithEmptyText
             : LineFit::kYes;
}

// The four lines of a scene, each in its layout.
bool fit_scene_lines(LayoutLines& lines, SceneRead* read) {
  std::string_view line;
  return next_layout_line(lines, &line) &&
         fit_scene_line(line, read) != LineFit::kNo &&
         next_layout_line(lines, &line) &&
         fit_number_list(line, &read->scene.passages) &&
         next_layout_line(lines, &line) &&
         fit_number_list(line, &read->scene.chest_troops) &&
         next_layout_line(lines, &line) &&
         fit_outer_terrain_line(line, &read->scene) != LineFit::kNo;
}

std::vector<std::string> read_number_list(TokenReader& reader) {
  const int64_t count = read_count(reader);
  std::vector<std::string> values;
  for (int64_t i = 0; i < count; ++i) values.push_back(read_integer(reader));
  return values;
}

// A scene read as tokens, its scene and outer terrain lines by their layout
// where they fit.
SceneRead read_scene_tokens(TokenReader& reader) {
  SceneRead read;
  SceneRecord& scene = read.scene;
  if (!take_fitting_line(reader, {}, [&](std::string_view line) {
        return inside_record(fit_scene_line(line, &read));
      })) {
    read = SceneRead();
    read.compiled_id = read_prefixed(reader, kPrefix);
    scene.source_id = read_token(reader);
    scene.flags = read_integer(reader);
    scene.mesh = read_token(reader);
    scene.body = read_token(reader);
    for (std::string* value : {&scene.min_x, &scene.min_y, &scene.max_x,
                               &scene.max_y, &scene.water_level}) {
      *value = read_fixed6(reader);
    }
    scene.terrain_code = read_token(reader);
  }
  scene.passages = read_number_list(reader);
  scene.chest_troops = read_number_list(reader);
  if (!take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_outer_terrain_line(line, &scene);
      })) {
    scene.outer_terrain = outer_terrain(read_token(reader));
  }
  return read;
}

// A scene in its layout is read as the compiler wrote it, an empty outer
// terrain (a line of two blanks) included, when the next scene begins after
// it; any other as tokens.
SceneRead read_scene(TokenReader& reader) {
  SceneRead read;
  if (!take_fitting_record(reader, kPrefix, [&](LayoutLines& lines) {
        return fit_scene_lines(lines, &read);
      })) {
    read = read_scene_tokens(reader);
  }
  read.scene.id = identifier_rule(read.scene.source_id);
  return read;
}

// The first position of each id among `ids`, as an exact lookup finds it.
template <typename Ids, typename IdOf>
std::unordered_map<std::string_view, size_t> first_positions(const Ids& ids,
                                                            IdOf id_of) {
  std::unordered_map<std::string_view, size_t> first;
  for (size_t i = 0; i < ids.size(); ++i) first.try_emplace(id_of(ids[i]), i);
  return first;
}

// The index that `number` names among `size` records, if it does.
std::optional<size_t> index_below(std::string_view number, size_t size) {
  std::optional<int64_t> value = decimal_value(number);
  if (!value || *value < 0 || static_cast<uint64_t>(*value) >= size) {
    return std::nullopt;
  }
  return static_cast<size_t>(*value);
}

// Tells, once for the file, of a scene whose compiled id is not the one
// that its source id gives.
void tell_id_disagreement(const std::vector<SceneRead>& scenes,
                          Reporter& reporter) {
  for (const SceneRead& scene : scenes) {
    if (scene.scene.id != scene.compiled_id) {
      report(reporter, MessageId::kSceneIdsDisagree,
             {MessageArg::input(scene.compiled_id),
              MessageArg::input(scene.scene.source_id)});
      return;
    }
  }
}

}  // namespace

std::vector<SceneRecord> load_scenes(const LoadContext& context) {
  std::vector<SceneRead> read = load_counted_records<SceneRead>(
      {.name = kFileName, .header = kHeader}, *context.reporter, read_scene,
      ReadPlainCount(), [&](const std::vector<SceneRead>& scenes) {
        tell_id_disagreement(scenes, *context.reporter);
      });
  std::vector<SceneRecord> scenes;
  scenes.reserve(read.size());
  for (SceneRead& scene : read) scenes.push_back(std::move(scene.scene));
  return scenes;
}

namespace {

// What naming the passages and chest troops of the scenes looks up: the
// first record that each name reaches, as the compiler looks names up.
struct SceneNaming {
  const std::vector<SceneRecord>& scenes;
  std::span<const std::string> troop_ids;
  std::unordered_map<std::string_view, size_t> first_scene;  // source ids
  std::unordered_map<std::string_view, size_t> first_troop;
  Reporter& reporter;
};

// The name by which the source writes `passage`, a passage of `scene` (see
// resolve_scenes).
std::string passage_name(const SceneNaming& naming, const SceneRecord& scene,
                         const std::string& passage) {
  const std::optional<int64_t> value = decimal_value(passage);
  if (value == kNoPassage) return {};
  if (value == kExitPassage) return std::string(kExitName);
  const std::optional<size_t> target =
      index_below(passage, naming.scenes.size());
  const std::string* name =
      target ? &naming.scenes[*target].source_id : nullptr;
  if (name == nullptr || name->empty() || *name == kExitName) {
    report_once_per_kind(naming.reporter, MessageId::kScenePassageUnnamed,
                         {MessageArg::input(scene.source_id),
                          MessageArg::input(passage)});
    return {};
  }
  if (naming.first_scene.at(*name) != *target) {
    report_once_per_kind(naming.reporter,
                         MessageId::kScenePassageReachesEarlier,
                         {MessageArg::input(scene.source_id),
                          MessageArg::input(passage),
                          MessageArg::input(*name)});
  }
  return *name;
}

// The name by which the source writes `troop`, a chest troop of `scene`
// (see resolve_scenes).
std::string chest_troop_name(const SceneNaming& naming,
                             const SceneRecord& scene,
                             const std::string& troop) {
  const std::optional<size_t> target =
      index_below(troop, naming.troop_ids.size());
  if (!target) {
    report_once_per_kind(naming.reporter, MessageId::kSceneChestTroopUnnamed,
                         {MessageArg::input(scene.source_id),
                          MessageArg::input(troop)});
    return {};
  }
  const std::string& name = naming.troop_ids[*target];
  if (naming.first_troop.at(name) != *target) {
    report_once_per_kind(naming.reporter,
                         MessageId::kSceneChestTroopReachesEarlier,
                         {MessageArg::input(scene.source_id),
                          MessageArg::input(troop), MessageArg::input(name)});
  }
  return name;
}

}  // namespace

void resolve_scenes(std::vector<SceneRecord>& scenes,
                    std::span<const std::string> troop_ids,
                    Reporter& reporter) {
  const SceneNaming naming{
      scenes, troop_ids,
      first_positions(scenes,
                      [](const SceneRecord& s) -> std::string_view {
                        return s.source_id;
                      }),
      first_positions(troop_ids,
                      [](const std::string& id) -> std::string_view {
                        return id;
                      }),
      reporter};
  for (SceneRecord& scene : scenes) {
    scene.passage_names.clear();
    for (const std::string& passage : scene.passages) {
      scene.passage_names.push_back(passage_name(naming, scene, passage));
    }
    scene.chest_troop_names.clear();
    for (const std::string& troop : scene.chest_troops) {
      scene.chest_troop_names.push_back(chest_troop_name(naming, scene, troop));
    }
  }
}

OutputFile write_module_scenes(const std::vector<SceneRecord>& scenes,
                               const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_scenes"}, ImportsEnd::kBlankLine,
                 "scenes = [\n");
  for (const SceneRecord& scene : scenes) {
    out.append("    (");
    append_quoted_bytes(out, scene.source_id);
    out.append(", ");
    append_flags_by_names(out, scene.flags, RecordField::kSceneFlags);
    out.append(", ");
    append_quoted_bytes(out, scene.mesh);
    out.append(", ");
    append_quoted_bytes(out, scene.body);
    out.append(", (");
    append_float_literal(out, scene.min_x);
    out.append(", ");
    append_float_literal(out, scene.min_y);
    out.append("), (");
    append_float_literal(out, scene.max_x);
    out.append(", ");
    append_float_literal(out, scene.max_y);
    out.append("), ");
    append_float_literal(out, scene.water_level);
    out.append(",\n        ");
    append_quoted_bytes(out, scene.terrain_code);
    out.append(", ");
    append_quoted_list(out, scene.passage_names);
    out.append(", ");
    append_quoted_list(out, scene.chest_troop_names);
    if (scene.outer_terrain) {
      out.append(", ");
      append_quoted_bytes(out, *scene.outer_terrain);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_scenes.py", std::move(out)};
}
