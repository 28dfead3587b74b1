#ifndef MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_
#define MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_

#include <string>
#include <vector>

#include "converters/converters.h"

// particle_systems.txt -> module_particle_systems.py (mode 3). Not converted yet: the loader refuses the
// file.

struct ParticleSystemRecord {
  std::string id;
};

std::vector<ParticleSystemRecord> load_particle_systems(const LoadContext& context);
OutputFile write_module_particle_systems(const std::vector<ParticleSystemRecord>& records,
                                          const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTICLE_SYSTEMS_H_
