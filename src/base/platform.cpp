// Every platform-specific call of the tool: console encoding, key wait,
// directories and file names.
#include "base/platform.h"

#ifdef _WIN32
// _wfopen is the only way to open a file by its UTF-16 name with a FILE*
// result; the Microsoft C library's advice to use _wfopen_s does not apply.
#ifndef _CRT_SECURE_NO_WARNINGS
#define _CRT_SECURE_NO_WARNINGS
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <cerrno>
#else
#include <dirent.h>
#include <langinfo.h>
#include <strings.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#endif

#include <string>

#ifdef _WIN32

namespace {

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                   static_cast<int>(utf8.size()), nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), length);
  return wide;
}

// The standard handle `which` when it is a console, else null. A redirected
// stream (file, pipe) or a process without a console has none.
HANDLE console_handle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
      GetConsoleMode(handle, &mode) == 0) {
    return nullptr;
  }
  return handle;
}

// Console writes go past the C library: its buffers are emptied first so
// that the order on the screen stays the order of the calls.
void flush_c_streams() {
  std::fflush(stdout);
  std::fflush(stderr);
}

// Old consoles refuse very long single writes; the tool writes in pieces of
// at most this many characters.
constexpr size_t kConsolePiece = 8192;

}  // namespace

// UTF-16 to UTF-8.
std::string narrow(const wchar_t* wide) {
  int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr,
                                   nullptr);
  if (length <= 1) return std::string();
  std::string utf8(static_cast<size_t>(length - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr,
                      nullptr);
  return utf8;
}

std::vector<std::string> command_line_arguments(int /*argc*/, char** /*argv*/) {
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(narrow(wide[i]));
  LocalFree(wide);
  return args;
}

void prepare_console_streams() {
  // Binary mode: "\n" reaches a file or pipe as a single line feed, the same
  // bytes as on every other platform; a console treats the line feed as a
  // line break either way.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

ConsoleEncoding detect_console_encoding(bool for_error) {
  if (console_handle(for_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE) ==
      nullptr) {
    return ConsoleEncoding::kGbk;
  }
  if (GetConsoleOutputCP() == 936) return ConsoleEncoding::kGbk;
  return ConsoleEncoding::kWide;
}

bool write_wide_console(std::string_view utf8, bool to_error) {
  HANDLE handle =
      console_handle(to_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (handle == nullptr) return false;
  flush_c_streams();
  std::wstring wide = widen(utf8);
  size_t done = 0;
  while (done < wide.size()) {
    size_t count = wide.size() - done;
    if (count > kConsolePiece) {
      // Never split a surrogate pair.
      count = kConsolePiece;
      wchar_t last = wide[done + count - 1];
      if (last >= 0xD800 && last <= 0xDBFF) --count;
    }
    DWORD written = 0;
    if (!WriteConsoleW(handle, wide.data() + done, static_cast<DWORD>(count),
                       &written, nullptr) ||
        written == 0) {
      // Nothing shown yet: the caller may show the text another way.
      return done > 0;
    }
    done += written;
  }
  return true;
}

bool write_console_bytes(std::string_view bytes, bool to_error) {
  HANDLE handle =
      console_handle(to_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  if (handle == nullptr) return false;
  // Not through the C stream: a C library may translate bytes on their way
  // to a console (Wine's does, even in binary mode); WriteConsoleA hands
  // them to the console unchanged.
  flush_c_streams();
  size_t done = 0;
  while (done < bytes.size()) {
    size_t count = bytes.size() - done;
    if (count > kConsolePiece) {
      // Cut after a line feed where there is one, so that no two-byte
      // character is split between two writes.
      size_t feed = bytes.rfind('\n', done + kConsolePiece - 1);
      count = feed != std::string_view::npos && feed >= done
                  ? feed + 1 - done
                  : kConsolePiece;
    }
    DWORD written = 0;
    if (!WriteConsoleA(handle, bytes.data() + done, static_cast<DWORD>(count),
                       &written, nullptr) ||
        written == 0) {
      break;
    }
    done += written;
  }
  return true;
}

bool console_is_interactive() {
  return console_handle(STD_INPUT_HANDLE) != nullptr &&
         console_handle(STD_OUTPUT_HANDLE) != nullptr;
}

bool input_is_terminal() { return console_handle(STD_INPUT_HANDLE) != nullptr; }

void read_key_press() {
  // A function or arrow key arrives as two codes, 0 or 0xE0 first; take both
  // so that nothing of the key press is left behind.
  int key = _getch();
  if (key == 0 || key == 0xE0) _getch();
}

namespace {

// The C library's error number for the system's last error, so that every
// failure is told by one table of reasons.
int error_number_of_last_error() {
  switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      return ENOENT;
    default:
      return -1;
  }
}

}  // namespace

int make_directory(const std::string& path) {
  std::wstring wide = widen(path);
  if (CreateDirectoryW(wide.c_str(), nullptr)) return 0;
  const int error = error_number_of_last_error();
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return error;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? 0 : EEXIST;
}

int replace_file(const std::string& from, const std::string& to) {
  const std::wstring target = widen(to);
  if (MoveFileExW(widen(from).c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING)) {
    return 0;
  }
  const int error = error_number_of_last_error();
  // A folder in the file's place refuses as "access denied"; the reason
  // that users read is that it is a folder.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return EISDIR;
  }
  return error;
}

bool remove_file(const std::string& path) {
  const std::wstring wide = widen(path);
  return DeleteFileW(wide.c_str()) ||
         GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> files_in_folder(const std::string& path) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(widen(path + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(narrow(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool change_directory(const std::string& path) {
  return SetCurrentDirectoryW(widen(path).c_str()) != 0;
}

std::FILE* open_file(const std::string& path, const char* mode) {
  // The wide-character call: a UTF-8 name such as the troop listing's Chinese
  // one is right whatever the system's ANSI code page is.
  const std::wstring wide = widen(path);
  std::FILE* stream = _wfopen(wide.c_str(), widen(mode).c_str());
  // The C library tells a folder in the file's place as "permission
  // denied"; the reason that users read is that it is a folder.
  if (stream == nullptr && errno == EACCES) {
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      errno = EISDIR;
    }
  }
  return stream;
}

char path_separator() { return '\\'; }

// The heap of the C runtime gives large blocks back by itself.
void return_free_memory() {}

void keep_large_blocks_apart() {}

#else  // POSIX

std::vector<std::string> command_line_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void prepare_console_streams() {}

ConsoleEncoding detect_console_encoding(bool /*for_error*/) {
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

bool write_wide_console(std::string_view utf8, bool to_error) {
  std::FILE* stream = to_error ? stderr : stdout;
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
  return true;
}

bool write_console_bytes(std::string_view /*bytes*/, bool /*to_error*/) {
  return false;
}

bool console_is_interactive() { return isatty(0) && isatty(1); }

bool input_is_terminal() { return isatty(0) != 0; }

void read_key_press() {
  termios saved;
  if (tcgetattr(0, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(0, TCSANOW, &raw);
  char key;
  ssize_t got = read(0, &key, 1);
  (void)got;
  tcsetattr(0, TCSANOW, &saved);
}

int make_directory(const std::string& path) {
  if (mkdir(path.c_str(), 0777) == 0) return 0;
  const int error = errno;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return error;
  return S_ISDIR(info.st_mode) ? 0 : EEXIST;
}

int replace_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool remove_file(const std::string& path) {
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> files_in_folder(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    struct stat info;
    if (stat((path + "/" + name).c_str(), &info) == 0 &&
        S_ISREG(info.st_mode)) {
      names.push_back(name);
    }
  }
  closedir(folder);
  return names;
}

bool change_directory(const std::string& path) {
  return chdir(path.c_str()) == 0;
}

std::FILE* open_file(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

char path_separator() { return '/'; }

void return_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void keep_large_blocks_apart() {
#ifdef __GLIBC__
  // Setting a threshold also ends its raising; blocks below a MiB, the
  // records' many small texts, stay in the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

#endif
