/*
 * Sends messages to the standard streams in the encoding found by init_console, or appends them to
 * strings while a capture is set. Both print functions go through write_message, which looks at
 * the capture first; input bytes skip the conversion. Until init_console runs, messages go out as
 * UTF-8.
 */
#include "driver/console.h"

#include <cstdio>

#include "driver/platform.h"

namespace {

struct ConsoleState {
  ConsoleEncoding encoding = ConsoleEncoding::kUtf8;
  std::string* captured_out = nullptr;
  std::string* captured_err = nullptr;
};

ConsoleState& console_state() {
  static ConsoleState state;
  return state;
}

void write_stream(std::FILE* stream, std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  // Text without a newline may stay in the stream's buffer, which is why wait_for_key flushes
  // before it reads.
  if (bytes.find('\n') != std::string_view::npos) std::fflush(stream);
}

void write_message(std::string_view message, bool to_error) {
  ConsoleState& state = console_state();
  if (state.captured_out != nullptr) {
    (to_error ? state.captured_err : state.captured_out)->append(message);
    return;
  }
  std::FILE* stream = to_error ? stderr : stdout;
  switch (state.encoding) {
    case ConsoleEncoding::kUtf8:
      write_stream(stream, message);
      break;
    case ConsoleEncoding::kGbk:
      write_stream(stream, utf8_to_gbk(message));
      break;
    case ConsoleEncoding::kWide:
      // The wide write does not go through `stream`, so bytes still buffered there must go out
      // first to keep the order.
      std::fflush(stream);
      write_wide_console(message, to_error);
      break;
  }
}

}  // namespace

void init_console() { console_state().encoding = detect_console_encoding(); }

void print(std::string_view message) { write_message(message, false); }

void print_error(std::string_view message) { write_message(message, true); }

void print_input_bytes(std::string_view bytes) {
  ConsoleState& state = console_state();
  if (state.captured_out != nullptr) {
    state.captured_out->append(bytes);
    return;
  }
  write_stream(stdout, bytes);
}

void wait_for_key() {
  if (console_state().captured_out != nullptr) return;
  if (!console_is_interactive()) return;
  std::fflush(stdout);
  read_key_press();
}

// Keeps the pointers only, so the strings must outlive the capture. A null `err` sends both
// streams to `out`; a null `out` ends the capture.
void capture_console(std::string* out, std::string* err) {
  console_state().captured_out = out;
  console_state().captured_err = err != nullptr ? err : out;
}
