#ifndef MSREVERSE_BASE_REPORTER_H_
#define MSREVERSE_BASE_REPORTER_H_

// The reports of a run that do not end it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/messages.h"

// The non-fatal reports of a run: notices, lookups that fail, files that
// cannot be written. The driver owns one reporter per run and hands it to
// every phase that may report; the reporter prints, waits for a key where a
// report asks for one, and counts.
struct Reporter {
  // When set, a failing lookup (an out-of-range reference, an undefined
  // operation) is not told at once but counted, and told once with its
  // count by `print_repeated_reports`.
  bool collapse_repeats = false;

  int64_t reports = 0;  // every report, told or counted

  // The collapsed lookups, in the order in which they first failed.
  struct Repeated {
    std::string prefix;  // the reference prefix of the lookup ("script_")
    int64_t count = 0;
  };
  std::vector<Repeated> out_of_range;
  int64_t undefined_operations = 0;
  int64_t first_undefined_operation = 0;

  // The notices told once per kind (see report_once_per_kind), in the order
  // in which each kind first came: the first case's arguments and how many
  // cases there were.
  struct Notice {
    MessageId id;
    std::vector<std::string> args;
    std::vector<bool> from_input;
    int64_t count = 0;
  };
  std::vector<Notice> notices;
};

// Prints message `id` now.
void report(Reporter& reporter, MessageId id,
            std::initializer_list<MessageArg> args = {});

// Prints message `id` now and waits for a key.
void report_and_wait(Reporter& reporter, MessageId id,
                     std::initializer_list<MessageArg> args = {});

// A reference of the lookup whose ids carry `prefix` names no record:
// "Vector越界..." on standard output, the subscript report with
// `report_line` and `value` on standard error, and a key wait.
void report_out_of_range(Reporter& reporter, std::string_view prefix,
                         int report_line, int64_t value);

// An operation code without a name: "ERROR: 未定义的OPCODE!" with the code,
// no line end.
void report_undefined_operation(Reporter& reporter, int64_t code);

// A notice that each record of a file may give (two relations of a pair
// that differ, a chest troop without a name): only the first case is told,
// with the count of all of them, by tell_notices. Where the reporter does
// not collapse repeats and `always` is not set, it is told at once, as
// every case is.
void report_once_per_kind(Reporter& reporter, MessageId id,
                          std::initializer_list<MessageArg> args = {},
                          bool always = false);

// Tells each notice kept by report_once_per_kind: its first case, then,
// when there were more, how many; and forgets them.
void tell_notices(Reporter& reporter);

// Adds the reports of `part`, a reporter that one file's work used apart
// from the others, as if they had been made on `reporter` after its own.
void merge_reports(Reporter& reporter, const Reporter& part);

// Tells every collapsed lookup once, with its count; nothing when none.
void print_repeated_reports(const Reporter& reporter);

#endif  // MSREVERSE_BASE_REPORTER_H_
