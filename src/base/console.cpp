#include "base/console.h"

#include <cstdio>

#include "base/platform.h"

namespace {

struct ConsoleState {
  ConsoleEncoding out_encoding = ConsoleEncoding::kUtf8;
  ConsoleEncoding err_encoding = ConsoleEncoding::kUtf8;
  std::string* captured_out = nullptr;
  std::string* captured_err = nullptr;
};

ConsoleState& console_state() {
  static ConsoleState state;
  return state;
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
  ConsoleState& state = console_state();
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

void print(std::string_view message) { write_message(message, false); }

void print_error(std::string_view message) { write_message(message, true); }

void print_input_bytes(std::string_view bytes) {
  ConsoleState& state = console_state();
  if (state.captured_out != nullptr) {
    state.captured_out->append(bytes);
    return;
  }
  write_stream(false, bytes);
}

void wait_for_key() {
  if (console_state().captured_out != nullptr) return;
  if (!console_is_interactive()) return;
  std::fflush(stdout);
  read_key_press();
}

void capture_console(std::string* out, std::string* err) {
  console_state().captured_out = out;
  console_state().captured_err = err != nullptr ? err : out;
}
