#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "driver/console.h"
#include "driver/driver.h"
#include "tables/tables.h"

namespace {

namespace fs = std::filesystem;

// Runs each test inside a fresh folder and restores the working directory,
// the console and the run state afterwards.
class MergeModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    folder_ = fs::temp_directory_path() / "msreverse_merge_test";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
    capture_console(&out_, &err_);
  }
  void TearDown() override {
    capture_console(nullptr, nullptr);
    run_state().output_failed = false;
    fs::current_path(saved_);
    fs::remove_all(folder_);
  }
  static void put(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }

  fs::path saved_;
  fs::path folder_;
  std::string out_;
  std::string err_;
};

// When the new csv cannot be written the run must not announce it: the
// failure is reported, the closing lines are left out and the status is 1.
TEST_F(MergeModeTest, UnwritableOutputIsNotReportedAsSuccess) {
  put("conversation_old.txt", "h\n1\ndlga_a 1\n");
  put("conversation_new.txt", "h\n1\ndlga_b 1\n");
  put("dialogs.csv", "dlga_a|ay\n");
  put("reversed", "a plain file where the folder should be");

  EXPECT_EQ(run_mode(2), 1);
  EXPECT_NE(out_.find("错误：无法写入文件 reversed"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("ALL DONE"), std::string::npos) << out_;
}

}  // namespace
