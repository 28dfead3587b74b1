// The console: messages in the chosen language and the console's encoding.

#include "base/console.h"

#include <charconv>
#include <cstdio>

#include "base/platform.h"

namespace {

// Sends each message of the tool to the calling thread's recording, to the capture strings or to
// the console in its encoding, whichever comes first in that order. The print functions go through
// walk_message, which splits a message into tool text and input bytes. The two kinds then take
// separate writers, because only tool text is converted for a GBK or wide console. The recording
// belongs to one thread, while ConsoleState is shared by the whole process. A recording keeps text
// from before any conversion, so replay_console can send it through the same writers later.
struct ConsoleState {
  ConsoleEncoding out_encoding = ConsoleEncoding::kUtf8;
  ConsoleEncoding err_encoding = ConsoleEncoding::kUtf8;
  std::string* captured_out = nullptr;
  std::string* captured_err = nullptr;
  bool key_waits = true;
};

ConsoleState& console_state() {
  static ConsoleState state;
  return state;
}

// Not owned: the recording has to stay alive until this thread calls record_console with null or
// with another recording.
thread_local ConsoleRecording* t_recording = nullptr;

// Keeps `bytes` in the calling thread's recording; false when it has none.
bool record(ConsoleRecording::Piece piece, bool to_error,
            std::string_view bytes) {
  if (t_recording == nullptr) return false;
  t_recording->entries.push_back({piece, to_error, std::string(bytes)});
  return true;
}

// Bytes for standard output or standard error: straight to the console when
// the stream is a Windows console, else through the C stream, flushed at
// every line end.
void write_stream(bool to_error, std::string_view bytes) {
  if (write_console_bytes(bytes, to_error)) return;
  std::FILE* stream = to_error ? stderr : stdout;
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  if (bytes.find('\n') != std::string_view::npos) std::fflush(stream);
}

void write_message(std::string_view message, bool to_error) {
  if (record(ConsoleRecording::Piece::kText, to_error, message)) return;
  ConsoleState& state = console_state();
  // Testing captured_out alone is enough for both streams, because capture_console never leaves
  // captured_err null while captured_out is set.
  if (state.captured_out != nullptr) {
    (to_error ? state.captured_err : state.captured_out)->append(message);
    return;
  }
  switch (to_error ? state.err_encoding : state.out_encoding) {
    case ConsoleEncoding::kUtf8:
      write_stream(to_error, message);
      break;
    case ConsoleEncoding::kGbk:
      write_stream(to_error, utf8_to_gbk(message));
      break;
    case ConsoleEncoding::kWide:
      // When the wide write fails, the text goes out as GBK bytes instead, so the message is not
      // lost.
      if (!write_wide_console(message, to_error)) {
        write_stream(to_error, utf8_to_gbk(message));
      }
      break;
  }
}

}  // namespace

void init_console() {
  prepare_console_streams();
  console_state().out_encoding = detect_console_encoding(false);
  console_state().err_encoding = detect_console_encoding(true);
}

namespace {

// Bytes from an input file, unchanged.
void write_input_bytes(std::string_view bytes, bool to_error) {
  if (record(ConsoleRecording::Piece::kInput, to_error, bytes)) return;
  ConsoleState& state = console_state();
  if (state.captured_out != nullptr) {
    (to_error ? state.captured_err : state.captured_out)->append(bytes);
    return;
  }
  write_stream(to_error, bytes);
}

// Calls `text(piece)` for each piece of the message's text and `input(arg)`
// for each argument that holds input bytes, in order.
template <typename Text, typename Input>
void walk_message(MessageId id, std::span<const MessageArg> args, Text text,
                  Input input) {
  std::string_view pattern = message_text(id);
  // English counts agree in number with their count.
  if (const EnglishSingular* singular = english_singular(id);
      singular != nullptr && language() == Language::kEnglish &&
      singular->count_arg < args.size() &&
      args[singular->count_arg].text() == "1") {
    pattern = singular->english_one;
  }
  // Tool text and tool arguments gather in `pending`, so that they go out as one piece; only an
  // input argument splits it. "error: cannot open the file {}.\n" with an input name gives the
  // text up to the name, the name's bytes, then ".\n"; with a plain name it is a single piece.
  // Arguments are never searched for holes, so a "{}" inside one is shown as it stands.
  auto next = args.begin();
  std::string pending;
  while (true) {
    size_t hole = pattern.find("{}");
    // Without a further hole, `hole` is npos and substr takes the whole rest, so the tail is in
    // `pending` before the loop ends.
    pending.append(pattern.substr(0, hole));
    if (hole == std::string_view::npos) break;
    pattern.remove_prefix(hole + 2);
    if (next == args.end()) continue;
    if (next->from_input()) {
      text(pending);
      pending.clear();
      input(next->text());
    } else {
      pending.append(next->text());
    }
    ++next;
  }
  text(pending);
}

void print_message(MessageId id, std::span<const MessageArg> args,
                   bool to_error) {
  walk_message(
      id, args,
      [&](std::string_view piece) {
        if (!piece.empty()) write_message(piece, to_error);
      },
      [&](std::string_view bytes) { write_input_bytes(bytes, to_error); });
}

}  // namespace

// The longest value, the minimum of int64_t, takes 20 characters, so 24 always suffice. Even 0
// gives a length of 1, and text() relies on a length above 0 to choose the digits.
MessageArg::MessageArg(int64_t number) {
  auto result = std::to_chars(digits_, digits_ + sizeof(digits_), number);
  length_ = static_cast<size_t>(result.ptr - digits_);
}

void print(MessageId id, std::initializer_list<MessageArg> args) {
  print_message(id, {args.begin(), args.size()}, false);
}

void print(MessageId id, std::span<const MessageArg> args) {
  print_message(id, args, false);
}

void print_error(MessageId id, std::initializer_list<MessageArg> args) {
  print_message(id, {args.begin(), args.size()}, true);
}

std::string format_message(MessageId id,
                           std::initializer_list<MessageArg> args) {
  std::string out;
  auto append = [&](std::string_view piece) { out.append(piece); };
  walk_message(id, {args.begin(), args.size()}, append, append);
  return out;
}

void wait_for_key() {
  if (record(ConsoleRecording::Piece::kKeyWait, false, {})) return;
  if (console_state().captured_out != nullptr) return;
  if (!console_state().key_waits || !console_is_interactive()) return;
  // Text without a line feed, such as a prompt, may still sit in the C stream's buffer; it must be
  // visible before the wait.
  std::fflush(stdout);
  read_key_press();
}

void wait_for_key_to_exit() {
  if (console_state().captured_out != nullptr) return;
  if (!console_state().key_waits || !console_is_interactive()) return;
  print(MessageId::kPressAnyKey);
  std::fflush(stdout);
  read_key_press();
  write_message("\n", /*to_error=*/false);
}

void set_key_waits(bool enabled) { console_state().key_waits = enabled; }

void record_console(ConsoleRecording* recording) { t_recording = recording; }

// The calling thread must have no recording set, or the entries would be recorded again instead of
// shown.
void replay_console(const ConsoleRecording& recording) {
  for (const ConsoleRecording::Entry& entry : recording.entries) {
    switch (entry.piece) {
      case ConsoleRecording::Piece::kText:
        write_message(entry.bytes, entry.to_error);
        break;
      case ConsoleRecording::Piece::kInput:
        write_input_bytes(entry.bytes, entry.to_error);
        break;
      case ConsoleRecording::Piece::kKeyWait:
        wait_for_key();
        break;
    }
  }
}

void capture_console(std::string* out, std::string* err) {
  console_state().captured_out = out;
  // A null `err` sends both streams into `out` in the order of printing; two nulls turn the
  // capture off.
  console_state().captured_err = err != nullptr ? err : out;
}
