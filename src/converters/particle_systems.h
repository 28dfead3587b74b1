#ifndef MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_
#define MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_

// particle_systems.txt -> module_particle_systems.py (mode 3).

#include <array>
#include <string>
#include <vector>

#include "converters/contexts.h"

// A header, a count, then per system what the compiler writes on eight
// lines:
//   "psys_ID FLAGS MESH  PER_SECOND LIFE DAMPING GRAVITY TURBULENCE_SIZE
//    TURBULENCE_STRENGTH "
//   five lines of two keys, "TIME VALUE   TIME VALUE" (alpha, red, green,
//    blue, scale)
//   "BOX_X BOX_Y BOX_Z   VELOCITY_X VELOCITY_Y VELOCITY_Z   RANDOMNESS "
//   "ROTATION_SPEED ROTATION_DAMPING ", each "%f" or the literal "0.0" that
//    the compiler writes for a field that the source does not have.
// The id and the mesh are both raw; in a first line of that layout the id
// is taken to end at the first number after it (any split gives the same
// bytes back). A first line laid out otherwise, and every other field, are
// read as tokens, as the game reads them, each number by its value; the
// token "0.0" is the literal of a field that the source lacks, any other
// number a value.

struct ParticleKey {
  std::string time;  // "%f" texts as compiled
  std::string value;
};

struct ParticleSystemRecord {
  std::string id;  // raw, without "psys_"
  std::string flags;
  std::string mesh;
  std::string particles_per_second;
  // The "%f" texts as compiled.
  std::string life;
  std::string damping;
  std::string gravity;
  std::string turbulence_size;
  std::string turbulence_strength;
  std::array<ParticleKey, 10> keys;  // two per channel, in file order
  std::array<std::string, 3> emit_box;
  std::array<std::string, 3> emit_velocity;
  std::string emit_randomness;
  std::string rotation_speed;    // empty when the source has no field 23
  std::string rotation_damping;  // empty when the source has no field 24
};

// Reads the count's systems and tells what follows them. A system whose
// rotation speed is the literal but whose damping is a number (no source
// of this compiler gives that) is warned about once per file; its speed is
// written as 0.0, and the rebuilt line differs. Throws the format error at
// a token that is not what its field needs, and the cut-short error where
// the file ends inside a system.
std::vector<ParticleSystemRecord> load_particle_systems(
    const LoadContext& context);
// "particle_systems = [...]" with a tuple of 22 to 24 fields per system
// (keys and vectors as tuples), the flags by the names of
// header_particle_systems, which the module imports.
OutputFile write_module_particle_systems(
    const std::vector<ParticleSystemRecord>& systems,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_
