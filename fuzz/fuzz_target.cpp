// One fuzz target: the build defines MSR_FUZZ_FILE as the module file that
// the input bytes become, or MSR_FUZZ_MERGE for the three inputs of mode 2.
#include <cstddef>
#include <cstdint>

#include "fuzz_mod_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef MSR_FUZZ_MERGE
  fuzz_merge_inputs(data, size);
#else
  fuzz_module_file(MSR_FUZZ_FILE, data, size);
#endif
  return 0;
}
