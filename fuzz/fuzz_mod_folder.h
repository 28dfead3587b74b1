#ifndef MSREVERSE_FUZZ_FUZZ_MOD_FOLDER_H_
#define MSREVERSE_FUZZ_FUZZ_MOD_FOLDER_H_

// The shared body of the fuzz targets. A temporary mod folder is made once
// per process, holding a small valid file for every module file; each input
// then replaces one file, and the tool runs in-process in that folder with
// its console captured (no key waits) and its run state reset. Whatever
// breaks an invariant ends the process with abort(), so that the fuzzer
// keeps the input:
//   - the exit status is 0 or 1;
//   - a run that reports success has written every file of its mode;
//   - every written .py passes check_python_source (no input byte outside
//     string literals and plain numbers, literals closed, brackets balanced).
//
// When the environment variable MSR_FUZZ_SAVE_SOURCES names a folder, every
// distinct written .py is also copied there (named by a hash of its bytes),
// so that a script can have Python itself compile them.

#include <cstddef>
#include <cstdint>

// Runs modes 0, 1 and 3 with `file_name` (for example "scripts.txt")
// holding the input bytes.
void fuzz_module_file(const char* file_name, const uint8_t* data, size_t size);

// Runs `mode` with the input split at the line "~~~~" into the bytes of
// `file_names`, in order; the files whose parts are missing (fewer
// separators) are absent from the folder. The merge target gives the three
// inputs of mode 2, the names target the names files of mode 3.
void fuzz_split_files(const char* const* file_names, size_t file_count,
                      int mode, const uint8_t* data, size_t size);

#endif  // MSREVERSE_FUZZ_FUZZ_MOD_FOLDER_H_
