// Unit tests of the platform layer.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/platform.h"
#include "mod_folder_test.h"

#ifdef _WIN32
#include <io.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path from_utf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

using PlatformTest = ModFolderTest;

// Folders and files are named by UTF-8 texts: on Windows the name that lands
// in the file system must be these characters, whatever the ANSI code page.
TEST_F(PlatformTest, FoldersAndFilesTakeUtf8Names) {
  const std::string sep(1, path_separator());
  const std::string folder = "反编译";
  ASSERT_EQ(make_directory(folder), 0);
  EXPECT_EQ(make_directory(folder), 0) << "an existing folder is fine";

  const std::string name = "module_troops.py.因为关联过多_该文件只可以用来阅读.txt";
  const std::string path = folder + sep + name;
  std::FILE* out = open_file(path, "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite("a\nb\r\n", 1, 5, out);
  std::fclose(out);

  std::vector<std::string> names;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(from_utf8(folder))) {
    names.push_back(utf8(entry.path().filename()));
  }
  EXPECT_EQ(names, std::vector<std::string>{name});

  std::FILE* in = open_file(path, "rb");
  ASSERT_NE(in, nullptr);
  char buffer[16];
  size_t got = std::fread(buffer, 1, sizeof(buffer), in);
  std::fclose(in);
  EXPECT_EQ(std::string(buffer, got), "a\nb\r\n") << "bytes pass unchanged";

  EXPECT_EQ(make_directory(path), EEXIST) << "a file is in the way";
  EXPECT_EQ(make_directory(folder + sep + "missing" + sep + "inner"), ENOENT);
  EXPECT_EQ(open_file(folder + sep + "missing.txt", "rb"), nullptr);

  // A file replaces another in one step, and goes.
  const std::string other = folder + sep + "其他.txt";
  std::fclose(open_file(other, "wb"));
  ASSERT_EQ(make_directory(folder + sep + "内"), 0);
  std::vector<std::string> files = files_in_folder(folder);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{name, "其他.txt"}))
      << "folders are no files";
  EXPECT_EQ(replace_file(other, path), 0);
  EXPECT_EQ(files_in_folder(folder), std::vector<std::string>{name});
  in = open_file(path, "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(std::fread(buffer, 1, sizeof(buffer), in), 0u) << "replaced";
  std::fclose(in);
  EXPECT_EQ(replace_file(path, folder + sep + "内"), EISDIR);
  EXPECT_TRUE(remove_file(path));
  EXPECT_TRUE(remove_file(path)) << "no file is left there";
  EXPECT_TRUE(files_in_folder(folder).empty());
}

#ifdef _WIN32
// Under the test runner the standard streams are pipes: messages go out as
// GBK bytes through the C streams, and there is no key wait.
TEST(Platform, RedirectedStreamsGetGbkAndNoKeyWait) {
  if (_isatty(_fileno(stdout)) || _isatty(_fileno(stderr))) {
    GTEST_SKIP() << "run with a console attached";
  }
  EXPECT_EQ(detect_console_encoding(false), ConsoleEncoding::kGbk);
  EXPECT_EQ(detect_console_encoding(true), ConsoleEncoding::kGbk);
  EXPECT_FALSE(console_is_interactive());
  EXPECT_FALSE(write_console_bytes("", false));
  EXPECT_FALSE(write_wide_console("", true));
}
#endif

}  // namespace
