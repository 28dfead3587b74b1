// particle_systems.txt -> reversed/module_particle_systems.py
#include "converters/particle_systems.h"

#include "converters/layout.h"

std::vector<ParticleSystemRecord> load_particle_systems(const LoadContext& /*context*/) {
  TextFile file = open_module_file("particle_systems.txt");
  std::string line;
  next_line(file, &line);
  throw_malformed(file);
}

OutputFile write_module_particle_systems(const std::vector<ParticleSystemRecord>& /*records*/,
                                          const WriteContext& /*context*/) {
  return {"module_particle_systems.py", {}};
}
