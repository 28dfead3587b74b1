// One fuzz target: the build defines MSR_FUZZ_FILE as the module file that
// the input bytes become, MSR_FUZZ_MERGE for the three inputs of mode 2, or
// MSR_FUZZ_NAMES for the names files of mode 3.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fuzz_mod_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#if defined(MSR_FUZZ_MERGE)
  static const char* const kFiles[] = {"conversation_old.txt",
                                       "conversation_new.txt", "dialogs.csv"};
  fuzz_split_files(kFiles, std::size(kFiles), 2, data, size);
#elif defined(MSR_FUZZ_NAMES)
  // One file of each way of reading names: lines, "id text" pairs, record
  // tokens at position 0, at 0 or 1, and at 3.
  static const char* const kFiles[] = {"variables.txt", "quick_strings.txt",
                                       "item_kinds1.txt", "factions.txt",
                                       "parties.txt"};
  fuzz_split_files(kFiles, std::size(kFiles), 3, data, size);
#else
  fuzz_module_file(MSR_FUZZ_FILE, data, size);
#endif
  return 0;
}
