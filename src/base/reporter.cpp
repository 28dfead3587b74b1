// The reports of a run that do not end it.

#include "base/reporter.h"


// Counts the non-fatal reports of a run and either prints them at once or folds repeats into the
// shared Reporter. The collapse_repeats flag makes that choice for failed lookups, while notices
// are also kept when their caller insists. Folded entries stay silent until print_repeated_reports
// or tell_notices runs, so one of these must follow the work. Reporters filled separately are
// joined by merge_reports before the lookup totals are printed.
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
    // A linear search keeps one entry per prefix in order of first failure: three failures under
    // "script_" leave a single entry with count 3, yet add 3 to reports.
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
    // The count, not the stored code, tells whether a first code exists, since 0 could itself be a
    // code.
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
    // Must be tested before the counts are added. With 2 here and 3 in the part, the total becomes
    // 5 and this reporter's first code stays.
    if (reporter.undefined_operations == 0) {
      reporter.first_undefined_operation = part.first_undefined_operation;
    }
    reporter.undefined_operations += part.undefined_operations;
  }
}

// Clears nothing, so a second call prints the same totals again.
void print_repeated_reports(const Reporter& reporter) {
  for (const Reporter::Repeated& repeated : reporter.out_of_range) {
    print(MessageId::kOutOfRangeRepeated, {repeated.prefix, repeated.count});
  }
  if (reporter.undefined_operations > 0) {
    print(MessageId::kUndefinedRepeated, {reporter.undefined_operations,
                                          reporter.first_undefined_operation});
  }
}

void report_once_per_kind(Reporter& reporter, MessageId id,
                          std::initializer_list<MessageArg> args,
                          bool always) {
  if (!reporter.collapse_repeats && !always) {
    report(reporter, id, args);
    return;
  }
  ++reporter.reports;
  for (Reporter::Notice& notice : reporter.notices) {
    if (notice.id == id) {
      ++notice.count;
      return;
    }
  }
  // The texts are copied because the argument list ends with the call, long before tell_notices
  // prints them; from_input runs parallel to args, index for index.
  Reporter::Notice notice{id, {}, {}, 1};
  for (const MessageArg& arg : args) {
    notice.args.emplace_back(arg.text());
    notice.from_input.push_back(arg.from_input());
  }
  reporter.notices.push_back(std::move(notice));
}

void tell_notices(Reporter& reporter) {
  for (const Reporter::Notice& notice : reporter.notices) {
    std::vector<MessageArg> args;
    for (size_t i = 0; i < notice.args.size(); ++i) {
      args.push_back(notice.from_input[i] ? MessageArg::input(notice.args[i])
                                          : MessageArg(notice.args[i]));
    }
    print(notice.id, args);
    // The count includes the case just printed.
    if (notice.count > 1) print(MessageId::kNoticeCount, {notice.count});
  }
  reporter.notices.clear();
}
