// particle_systems.txt -> reversed/module_particle_systems.py
#include "converters/particle_systems.h"

#include <optional>

#include "base/output.h"
#include "base/reporter.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kFileName = "particle_systems.txt";
constexpr std::string_view kHeader = "particle_systemsfile version 1";
constexpr std::string_view kPrefix = "psys_";
// What the compiler writes for an optional field that the source lacks.
constexpr std::string_view kAbsent = "0.0";

// A system's first line as the compiler lays it out, "psys_ID FLAGS MESH  "
// and "PER_SECOND" and five "%f" numbers, the line ending in a blank. The id
// and the mesh are raw and may hold blanks, so the line is read from its
// right end. The two blanks and the closing blank fix every field, and the
// line never ends its record: an empty mesh is taken as the compiler wrote
// it.
LineFit fit_head_line(std::string_view line, ParticleSystemRecord* system) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  // From the right: a trailing blank, five numbers, the particles per
  // second and the empty field of the two blanks after the mesh. The rest
  // holds the id, the flags and the mesh.
  if (n < 11 || !fields[0].starts_with(kPrefix) || !fields[n - 1].empty() ||
      !is_decimal(fields[n - 7]) || !fields[n - 8].empty()) {
    return LineFit::kNo;
  }
  for (size_t k = n - 6; k < n - 1; ++k) {
    if (!is_fixed6(fields[k])) return LineFit::kNo;
  }
  const size_t named_end = n - 8;  // id, flags and mesh are before it
  size_t flags = 1;
  while (flags + 1 < named_end && !is_decimal(fields[flags])) ++flags;
  if (flags + 1 >= named_end) return LineFit::kNo;
  std::span<const std::string_view> all(fields);
  system->id = join_fields(all.first(flags)).substr(kPrefix.size());
  system->flags = fields[flags];
  system->mesh = join_fields(all.subspan(flags + 1, named_end - flags - 1));
  system->particles_per_second = fields[n - 7];
  system->life = fields[n - 6];
  system->damping = fields[n - 5];
  system->gravity = fields[n - 4];
  system->turbulence_size = fields[n - 3];
  system->turbulence_strength = fields[n - 2];
  return LineFit::kYes;
}

// The fields of a system's first line, by its layout or as tokens.
void read_head(TokenReader& reader, ParticleSystemRecord* system) {
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_head_line(line, system);
      })) {
    return;
  }
  *system = ParticleSystemRecord();
  system->id = read_prefixed(reader, kPrefix);
  system->flags = read_integer(reader);
  system->mesh = read_token(reader);
  system->particles_per_second = read_integer(reader);
  for (std::string* value :
       {&system->life, &system->damping, &system->gravity,
        &system->turbulence_size, &system->turbulence_strength}) {
    *value = read_fixed6(reader);
  }
}

// A rotation field: the "%f" text of its number, or nothing for the
// literal that the compiler writes where the source has no such field.
std::optional<std::string> read_rotation_field(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectNumber);
  }
  if (token.text == kAbsent) return std::nullopt;
  std::string value;
  if (!append_fixed6(value, token.text)) {
    throw_unexpected(reader, token, MessageId::kExpectNumber);
  }
  return value;
}

// Reads a particle system. A rotation damping without a rotation speed is
// told once, where `told_rotation` is not set yet, which it then is.
ParticleSystemRecord read_system(TokenReader& reader, Reporter& reporter,
                                 bool* told_rotation) {
  ParticleSystemRecord system;
  read_head(reader, &system);
  for (ParticleKey& key : system.keys) {
    key.time = read_fixed6(reader);
    key.value = read_fixed6(reader);
  }
  for (std::string& value : system.emit_box) value = read_fixed6(reader);
  for (std::string& value : system.emit_velocity) value = read_fixed6(reader);
  system.emit_randomness = read_fixed6(reader);

  const std::optional<std::string> speed = read_rotation_field(reader);
  const std::optional<std::string> damping = read_rotation_field(reader);
  if (damping && !speed && !*told_rotation) {
    report(reporter, MessageId::kParticleRotationSpeedMissing,
           {MessageArg::input(system.id)});
    *told_rotation = true;
  }
  if (speed || damping) system.rotation_speed = speed.value_or("0.000000");
  if (damping) system.rotation_damping = *damping;
  return system;
}

void append_float(std::string& out, std::string_view fixed6) {
  out.append(", ");
  append_float_literal(out, fixed6);
}

void append_triple(std::string& out, const std::array<std::string, 3>& v) {
  out.push_back('(');
  append_float_literal(out, v[0]);
  out.append(", ");
  append_float_literal(out, v[1]);
  out.append(", ");
  append_float_literal(out, v[2]);
  out.push_back(')');
}

}  // namespace

std::vector<ParticleSystemRecord> load_particle_systems(
    const LoadContext& context) {
  bool told_rotation = false;
  return load_counted_records<ParticleSystemRecord>(
      {.name = kFileName, .header = kHeader}, *context.reporter,
      [&](TokenReader& reader) {
        return read_system(reader, *context.reporter, &told_rotation);
      });
}

OutputFile write_module_particle_systems(
    const std::vector<ParticleSystemRecord>& systems,
    const WriteContext& /*context*/) {
  std::string out;
  append_imports(out, {"header_particle_systems"}, ImportsEnd::kBlankLine,
                 "particle_systems = [\n");
  for (const ParticleSystemRecord& system : systems) {
    out.append("    (");
    append_quoted_bytes(out, system.id);
    out.append(", ");
    append_flags_by_names(out, system.flags,
                          RecordField::kParticleSystemFlags);
    out.append(", ");
    append_quoted_bytes(out, system.mesh);
    out.append(", ").append(system.particles_per_second);
    for (const std::string* value :
         {&system.life, &system.damping, &system.gravity,
          &system.turbulence_size, &system.turbulence_strength}) {
      append_float(out, *value);
    }
    out.append(",\n        ");
    for (size_t k = 0; k < system.keys.size(); ++k) {
      out.append(k == 0 ? "(" : ", (");
      append_float_literal(out, system.keys[k].time);
      out.append(", ");
      append_float_literal(out, system.keys[k].value);
      out.push_back(')');
    }
    out.append(",\n        ");
    append_triple(out, system.emit_box);
    out.append(", ");
    append_triple(out, system.emit_velocity);
    append_float(out, system.emit_randomness);
    if (!system.rotation_speed.empty())
      append_float(out, system.rotation_speed);
    if (!system.rotation_damping.empty()) {
      append_float(out, system.rotation_damping);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_particle_systems.py", std::move(out)};
}
