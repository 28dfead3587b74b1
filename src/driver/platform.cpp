// Every platform-specific call of the tool: console encoding, key wait,
// directories and file names.
#include "driver/platform.h"

#ifdef _WIN32
#include <conio.h>
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#endif

#include <string>

#ifdef _WIN32

namespace {

std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return std::wstring();
  // The first call only measures. The length is passed explicitly, so no terminating null is
  // counted: the two bytes of "é" become one wide character.
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                   static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), length);
  return wide;
}

bool is_console(DWORD which) {
  DWORD mode;
  // GetConsoleMode fails for a file or a pipe, which is how redirection is noticed.
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

ConsoleEncoding detect_console_encoding() {
  if (!is_console(STD_OUTPUT_HANDLE)) return ConsoleEncoding::kGbk;
  if (GetConsoleOutputCP() == 936) return ConsoleEncoding::kGbk;
  return ConsoleEncoding::kWide;
}

void write_wide_console(std::string_view utf8, bool to_error) {
  std::wstring wide = widen(utf8);
  DWORD written;
  // WriteConsoleW works on console handles only; detect_console_encoding picks kWide only when
  // standard output is one.
  WriteConsoleW(GetStdHandle(to_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE),
                wide.data(), static_cast<DWORD>(wide.size()), &written,
                nullptr);
}

bool console_is_interactive() {
  return is_console(STD_INPUT_HANDLE) && is_console(STD_OUTPUT_HANDLE);
}

void read_key_press() { _getch(); }

bool make_directory(const std::string& path) {
  std::wstring wide = widen(path);
  if (CreateDirectoryW(wide.c_str(), nullptr)) return true;
  DWORD attributes = GetFileAttributesW(wide.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would pass
  // as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::FILE* open_file(const std::string& path, const char* mode) {
  // The wide call keeps names outside the system's code page intact; _wfopen wants the mode wide
  // as well.
  return _wfopen(widen(path).c_str(), widen(mode).c_str());
}

char path_separator() { return '\\'; }

#else  // POSIX

ConsoleEncoding detect_console_encoding() {
  // A program starts in the "C" locale, so the user's own must be set before nl_langinfo can tell
  // its codeset. Going back to "C" afterwards keeps number formats independent of the user's
  // settings.
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  std::setlocale(LC_ALL, "C");
  if (codeset != nullptr) {
    for (const char* gbk : {"GBK", "GB2312", "GB18030", "CP936"}) {
      if (strcasecmp(codeset, gbk) == 0) return ConsoleEncoding::kGbk;
    }
  }
  return ConsoleEncoding::kUtf8;
}

void write_wide_console(std::string_view utf8, bool to_error) {
  std::FILE* stream = to_error ? stderr : stdout;
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

bool console_is_interactive() { return isatty(0) && isatty(1); }

void read_key_press() {
  termios saved;
  // Without a terminal on standard input this fails, and the function returns without waiting.
  if (tcgetattr(0, &saved) != 0) return;
  termios raw = saved;
  // Clearing ICANON delivers bytes without Enter, and clearing ECHO hides them. VMIN 1 with VTIME
  // 0 makes read wait, without a time limit, for one byte.
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(0, TCSANOW, &raw);
  char key;
  ssize_t got = read(0, &key, 1);
  (void)got;
  // The terminal's settings outlive the process, so the saved ones must be put back.
  tcsetattr(0, TCSANOW, &saved);
}

bool make_directory(const std::string& path) {
  if (mkdir(path.c_str(), 0777) == 0) return true;
  struct stat info;
  // mkdir also fails when the path exists, so stat decides: a folder, or a link to one, counts as
  // success, a plain file does not.
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::FILE* open_file(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

char path_separator() { return '/'; }

#endif
