#ifndef MSREVERSE_DRIVER_OUTPUT_FOLDER_H_
#define MSREVERSE_DRIVER_OUTPUT_FOLDER_H_

// The folder "reversed" of a run: it holds the files of this run only.
// Before a run writes, it removes the files of an earlier run that it will
// not write again (only files of the tool's own names: a user's own files
// stay), and each file is saved whole or not at all (see save_output_file).
// A failure to write is told once per reason: the first file with its
// reason, the others of that reason with their count.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/output.h"
#include "base/reporter.h"

struct OutputFolder {
  std::string name = "reversed";
  // The system's error number when the folder could not be made (0: made).
  // Every save then fails for that one reason, which was told already.
  int folder_error = 0;
  int files_written = 0;
  int files_not_written = 0;
  // The reasons told so far, by error number, with how many further files
  // failed for each without being told.
  std::map<int, int> further_failures;
};

// Makes the folder (an existing one is fine); a failure is told at once
// with its reason ("cannot create the folder reversed (permission
// denied)").
void open_output_folder(OutputFolder& folder, Reporter& reporter);

// Saves `file` into the folder. Returns whether it was written; a failure is
// counted, and told unless its reason was told before.
bool save_into(OutputFolder& folder, Reporter& reporter,
               const OutputFile& file);

// Removes from the folder every file whose name is one of `tool_names` (or
// a partly written file of an earlier run that stopped) and is not one of
// `planned`, the files that this run writes; tells how many it removed,
// once, when it removed any. A file that cannot be removed is left alone.
void remove_earlier_files(const OutputFolder& folder, Reporter& reporter,
                          const std::set<std::string, std::less<>>& tool_names,
                          const std::set<std::string, std::less<>>& planned);

// Tells the failures that were counted but not told, one line per reason.
void tell_further_failures(const OutputFolder& folder);

// The message that names the system's reason `error_number` of a failure
// to write or to create.
MessageId failure_reason(int error_number);

#endif  // MSREVERSE_DRIVER_OUTPUT_FOLDER_H_
