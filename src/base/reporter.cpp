#include "base/reporter.h"

#include <cerrno>
#include <cstring>

void report(Reporter& reporter, MessageId id,
            std::initializer_list<MessageArg> args) {
  ++reporter.reports;
  print(id, args);
}

void report_and_wait(Reporter& reporter, MessageId id,
                     std::initializer_list<MessageArg> args) {
  report(reporter, id, args);
  wait_for_key();
}

void report_out_of_range(Reporter& reporter, std::string_view prefix,
                         int report_line, int64_t value) {
  ++reporter.reports;
  if (reporter.collapse_repeats) {
    for (Reporter::Repeated& repeated : reporter.out_of_range) {
      if (repeated.prefix == prefix) {
        ++repeated.count;
        return;
      }
    }
    reporter.out_of_range.push_back({std::string(prefix), 1});
    return;
  }
  print(MessageId::kOutOfRange);
  print_error(MessageId::kOutOfRangeDetail, {report_line, value});
  wait_for_key();
}

void report_undefined_operation(Reporter& reporter, int64_t code) {
  ++reporter.reports;
  if (reporter.collapse_repeats) {
    if (reporter.undefined_operations++ == 0) {
      reporter.first_undefined_operation = code;
    }
    return;
  }
  print(MessageId::kUndefinedOperation, {code});
}

void merge_reports(Reporter& reporter, const Reporter& part) {
  reporter.reports += part.reports;
  for (const Reporter::Repeated& repeated : part.out_of_range) {
    bool found = false;
    for (Reporter::Repeated& mine : reporter.out_of_range) {
      if (mine.prefix == repeated.prefix) {
        mine.count += repeated.count;
        found = true;
        break;
      }
    }
    if (!found) reporter.out_of_range.push_back(repeated);
  }
  if (part.undefined_operations > 0) {
    if (reporter.undefined_operations == 0) {
      reporter.first_undefined_operation = part.first_undefined_operation;
    }
    reporter.undefined_operations += part.undefined_operations;
  }
}

void print_repeated_reports(const Reporter& reporter) {
  for (const Reporter::Repeated& repeated : reporter.out_of_range) {
    print(MessageId::kOutOfRangeRepeated, {repeated.prefix, repeated.count});
  }
  if (reporter.undefined_operations > 0) {
    print(MessageId::kUndefinedRepeated, {reporter.undefined_operations,
                                          reporter.first_undefined_operation});
  }
}

void report_write_failure(Reporter& reporter, std::string_view path,
                          int error_number) {
  MessageId reason;
  switch (error_number) {
    case ENOTDIR: reason = MessageId::kReasonNotAFolder; break;
    case EACCES:
    case EPERM: reason = MessageId::kReasonNoPermission; break;
    case ENOSPC: reason = MessageId::kReasonDiskFull; break;
    case EROFS: reason = MessageId::kReasonReadOnly; break;
    case EISDIR: reason = MessageId::kReasonIsAFolder; break;
    default: reason = MessageId::kReasonOther; break;
  }
  const char* system_text =
      error_number > 0 ? std::strerror(error_number) : "unknown error";
  report(reporter, MessageId::kWriteFailure,
         {path, format_message(reason, {system_text})});
}
