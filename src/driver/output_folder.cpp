// The folder "reversed": what a run writes there, told once per reason when
// it cannot, and no file of an earlier run beside it.
#include "driver/output_folder.h"

#include <cerrno>
#include <cstring>

#include "base/platform.h"

MessageId failure_reason(int error_number) {
  switch (error_number) {
    case ENOTDIR: return MessageId::kReasonNotAFolder;
    case EACCES:
    case EPERM: return MessageId::kReasonNoPermission;
    case ENOSPC: return MessageId::kReasonDiskFull;
    case EROFS: return MessageId::kReasonReadOnly;
    case EISDIR: return MessageId::kReasonIsAFolder;
    case EEXIST: return MessageId::kReasonFileInPlace;
    // Every other number ends here, so the system's own text, which reason_text passes along, is
    // what tells such failures apart.
    default: return MessageId::kReasonOther;
  }
}

namespace {

// The reason `error_number` as the message tells it.
std::string reason_text(int error_number) {
  // std::strerror is asked for positive numbers only; zero or a negative one gets a fixed text.
  const char* system_text =
      error_number > 0 ? std::strerror(error_number) : "unknown error";
  return format_message(failure_reason(error_number), {system_text});
}

}  // namespace

void open_output_folder(OutputFolder& folder, Reporter& reporter) {
  folder.folder_error = make_directory(folder.name);
  if (folder.folder_error != 0) {
    report(reporter, MessageId::kFolderNotCreated,
           {folder.name, reason_text(folder.folder_error)});
  }
}

bool save_into(OutputFolder& folder, Reporter& reporter,
               const OutputFile& file) {
  // Starting from the folder's error skips the save when there is no folder, yet the file is still
  // counted as not written.
  int error = folder.folder_error;
  const std::string path = output_path(file.name);
  if (error == 0) {
    error = save_output_file(path, file.content, file.python_source,
                             file.line_ends);
  }
  if (error == 0) {
    ++folder.files_written;
    return true;
  }
  ++folder.files_not_written;
  // The folder's own failure was told when it was made.
  if (error == folder.folder_error) return false;
  // The first failure of a reason enters the map with 0 and is told; later ones only raise the
  // number. Three files that fail with ENOSPC give one report and leave 2 for
  // tell_further_failures.
  auto [told, first] = folder.further_failures.try_emplace(error, 0);
  if (first) {
    report(reporter, MessageId::kWriteFailure, {path, reason_text(error)});
  } else {
    ++told->second;
  }
  return false;
}

void remove_earlier_files(const OutputFolder& folder, Reporter& reporter,
                          const std::set<std::string, std::less<>>& tool_names,
                          const std::set<std::string, std::less<>>& planned) {
  if (folder.folder_error != 0) return;
  int removed = 0;
  for (const std::string& name : files_in_folder(folder.name)) {
    const bool partial = name.ends_with(kPartialFileSuffix);
    // A partly written file goes even when its final name is planned. Other files go only if the
    // tool could have written them and this run will not, so a planned file stays until its save.
    if (!partial && (!tool_names.contains(name) || planned.contains(name))) {
      continue;
    }
    // Partly written files are removed without being counted, so the notice speaks of finished
    // files alone.
    if (remove_file(output_path(name)) && !partial) ++removed;
  }
  if (removed > 0) report(reporter, MessageId::kEarlierFilesRemoved, {removed});
}

void tell_further_failures(const OutputFolder& folder) {
  for (const auto& [error, further] : folder.further_failures) {
    // A reason with 0 was told in full by its single report.
    if (further > 0) {
      print(MessageId::kFurtherWriteFailures, {further, reason_text(error)});
    }
  }
}
