// particle_systems.txt -> reversed/module_particle_systems.py
#include "converters/particle_systems.h"

#include "base/output.h"
#include "base/reporter.h"
#include "converters/layout.h"

namespace {

constexpr std::string_view kFileName = "particle_systems.txt";
constexpr std::string_view kHeader = "particle_systemsfile version 1";
// What the compiler writes for an optional field that the source lacks.
constexpr std::string_view kAbsent = "0.0";

// Reads the next line, which must have exactly `pattern.size()` fields:
// where `pattern` has 'f' a "%f" number, where it has '_' an empty field
// (a blank of the layout).
std::vector<std::string_view> read_pattern(TextFile& file, std::string* line,
                                           std::string_view pattern) {
  std::vector<std::string_view> fields = read_fields(file, line);
  if (fields.size() != pattern.size()) throw_malformed(file);
  for (size_t k = 0; k < pattern.size(); ++k) {
    const bool ok = pattern[k] == 'f' ? is_fixed6(fields[k])
                                      : fields[k].empty();
    if (!ok) throw_malformed(file);
  }
  return fields;
}

// Reads the first line of a system into `system`.
void read_head_line(TextFile& file, ParticleSystemRecord* system) {
  std::string line;
  std::vector<std::string_view> fields = read_fields(file, &line);
  const size_t n = fields.size();
  // From the right: a trailing blank, five numbers, the particles per
  // second and the empty field of the two blanks after the mesh. The rest
  // holds the id, the flags and the mesh.
  if (n < 11 || !fields[0].starts_with("psys_") || !fields[n - 1].empty() ||
      !is_decimal(fields[n - 7]) || !fields[n - 8].empty()) {
    throw_malformed(file);
  }
  for (size_t k = n - 6; k < n - 1; ++k) {
    if (!is_fixed6(fields[k])) throw_malformed(file);
  }
  const size_t named_end = n - 8;  // id, flags and mesh are before it
  size_t flags = 1;
  while (flags + 1 < named_end && !is_decimal(fields[flags])) ++flags;
  if (flags + 1 >= named_end) throw_malformed(file);
  std::span<const std::string_view> all(fields);
  system->id = join_fields(all.first(flags)).substr(5);
  system->flags = fields[flags];
  system->mesh = join_fields(all.subspan(flags + 1, named_end - flags - 1));
  system->particles_per_second = fields[n - 7];
  system->life = fields[n - 6];
  system->damping = fields[n - 5];
  system->gravity = fields[n - 4];
  system->turbulence_size = fields[n - 3];
  system->turbulence_strength = fields[n - 2];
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
  TextFile file = open_module_file(kFileName);
  read_header_line(file, kHeader);
  const int64_t count = read_count_line(file);
  std::vector<ParticleSystemRecord> systems;
  bool warned_rotation = false;
  std::string line;
  for (int64_t i = 0; i < count; ++i) {
    ParticleSystemRecord system;
    read_head_line(file, &system);
    for (size_t k = 0; k < system.keys.size(); k += 2) {
      std::vector<std::string_view> fields =
          read_pattern(file, &line, "ff__ff");
      system.keys[k] = {std::string(fields[0]), std::string(fields[1])};
      system.keys[k + 1] = {std::string(fields[4]), std::string(fields[5])};
    }
    std::vector<std::string_view> emit =
        read_pattern(file, &line, "fff__fff__f_");
    for (size_t k = 0; k < 3; ++k) {
      system.emit_box[k] = emit[k];
      system.emit_velocity[k] = emit[5 + k];
    }
    system.emit_randomness = emit[10];

    std::vector<std::string_view> rotation = read_fields(file, &line);
    if (rotation.size() != 3 || !rotation[2].empty()) throw_malformed(file);
    for (size_t k = 0; k < 2; ++k) {
      if (rotation[k] != kAbsent && !is_fixed6(rotation[k])) {
        throw_malformed(file);
      }
    }
    const bool has_speed = rotation[0] != kAbsent;
    const bool has_damping = rotation[1] != kAbsent;
    if (has_damping && !has_speed && !warned_rotation) {
      report(*context.reporter, MessageId::kParticleRotationSpeedMissing,
             {MessageArg::input(system.id)});
      warned_rotation = true;
    }
    if (has_speed || has_damping) {
      system.rotation_speed = has_speed ? rotation[0] : "0.000000";
    }
    if (has_damping) system.rotation_damping = rotation[1];
    systems.push_back(std::move(system));
  }
  expect_end_of_file(file);
  return systems;
}

OutputFile write_module_particle_systems(
    const std::vector<ParticleSystemRecord>& systems,
    const WriteContext& /*context*/) {
  std::string out("particle_systems = [\n");
  for (const ParticleSystemRecord& system : systems) {
    out.append("  (");
    append_quoted_bytes(out, system.id);
    out.append(", ").append(system.flags).append(", ");
    append_quoted_bytes(out, system.mesh);
    out.append(", ").append(system.particles_per_second);
    for (const std::string* value :
         {&system.life, &system.damping, &system.gravity,
          &system.turbulence_size, &system.turbulence_strength}) {
      append_float(out, *value);
    }
    out.append(",\n   ");
    for (size_t k = 0; k < system.keys.size(); ++k) {
      out.append(k == 0 ? "(" : ", (");
      append_float_literal(out, system.keys[k].time);
      out.append(", ");
      append_float_literal(out, system.keys[k].value);
      out.push_back(')');
    }
    out.append(",\n   ");
    append_triple(out, system.emit_box);
    out.append(", ");
    append_triple(out, system.emit_velocity);
    append_float(out, system.emit_randomness);
    if (!system.rotation_speed.empty()) append_float(out, system.rotation_speed);
    if (!system.rotation_damping.empty()) {
      append_float(out, system.rotation_damping);
    }
    out.append("),\n");
  }
  out.append("]\n");
  return {"module_particle_systems.py", std::move(out)};
}
