#ifndef MSREVERSE_BASE_CONSOLE_H_
#define MSREVERSE_BASE_CONSOLE_H_

// The console: every message of the tool goes through here. Messages are
// UTF-8 text in the code and are shown in the console's encoding; bytes that
// came from an input file are passed through unchanged. Output is flushed at
// every line end.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"

// Chooses the console encoding from the platform (locale or code page).
void init_console();

// One argument of a message: text of the tool, a number, or bytes from an
// input file. Input bytes are shown as they are, never converted to the
// console's encoding. The text must outlive the argument.
class MessageArg {
 public:
  MessageArg(std::string_view text) : text_(text) {}  // NOLINT: implicit
  MessageArg(const char* text) : text_(text) {}       // NOLINT: implicit
  MessageArg(const std::string& text) : text_(text) {}  // NOLINT: implicit
  MessageArg(int64_t number);                            // NOLINT: implicit
  MessageArg(int number) : MessageArg(static_cast<int64_t>(number)) {}
  MessageArg(size_t number) : MessageArg(static_cast<int64_t>(number)) {}

  // Bytes from an input file.
  static MessageArg input(std::string_view bytes) {
    MessageArg arg(bytes);
    arg.from_input_ = true;
    return arg;
  }

  std::string_view text() const {
    return length_ > 0 ? std::string_view(digits_, length_) : text_;
  }
  bool from_input() const { return from_input_; }

 private:
  std::string_view text_;
  char digits_[24] = {};
  size_t length_ = 0;
  bool from_input_ = false;
};

// Prints message `id` in the chosen language on standard output, each "{}"
// replaced by the next of `args` (a missing argument leaves an empty text).
void print(MessageId id, std::initializer_list<MessageArg> args = {});
void print(MessageId id, std::span<const MessageArg> args);

// The same on standard error.
void print_error(MessageId id, std::initializer_list<MessageArg> args = {});

// The text that `print` would show, in UTF-8, input bytes unchanged.
std::string format_message(MessageId id,
                           std::initializer_list<MessageArg> args = {});

// Waits for one key press without echo, but only when key waits are enabled
// and both standard input and standard output are terminals; otherwise it
// returns at once, so that the tool never hangs in a script or a pipe.
void wait_for_key();

// The wait at the end of a run: as wait_for_key, but one who is to press
// the key is told so first ("按任意键退出……"), and the line ends after the
// key. Nothing is printed when there is no wait.
void wait_for_key_to_exit();

// Turns key waits off or on again (a run whose mode is given on the command
// line asks nothing and waits for nothing). On at start.
void set_key_waits(bool enabled);

// For tests and fuzzers: when `out` is set, everything printed goes into
// `out` (standard output) and `err` (standard error) instead of the console,
// in UTF-8, and key waits are skipped. Passing nulls restores the console.
void capture_console(std::string* out, std::string* err);

// What a thread printed while it could not print in turn: the run loads and
// resolves files on several threads, and each keeps its messages (and its
// key waits) here until the driver shows them in the order of the files.
struct ConsoleRecording {
  enum class Piece { kText, kInput, kKeyWait };
  struct Entry {
    Piece piece;
    bool to_error;
    std::string bytes;  // UTF-8 text of the tool, or input bytes
  };
  std::vector<Entry> entries;
};

// While `recording` is set (for the calling thread only), everything that
// the thread prints goes into it instead of the console. Null ends that.
void record_console(ConsoleRecording* recording);

// Shows what `recording` holds, as it would have been shown at once.
void replay_console(const ConsoleRecording& recording);

// Converts UTF-8 text to GBK (code page 936). Characters that GBK lacks
// become "?"; bytes that are not valid UTF-8 pass unchanged.
std::string utf8_to_gbk(std::string_view utf8);

#endif  // MSREVERSE_BASE_CONSOLE_H_
