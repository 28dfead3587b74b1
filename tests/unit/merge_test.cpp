#include <string>

#include <gtest/gtest.h>

#include "base/console.h"
#include "driver/driver.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

// Without "reversed": a test may put something else in its place.
class MergeModeTest : public ModFolderTest {};

// When the new csv cannot be written the run must not announce it: the
// failure is reported, the closing lines are left out and the status is 1.
TEST_F(MergeModeTest, UnwritableOutputIsNotReportedAsSuccess) {
  write_file("conversation_old.txt", "h\n1\ndlga_a 1\n");
  write_file("conversation_new.txt", "h\n1\ndlga_b 1\n");
  write_file("dialogs.csv", "dlga_a|ay\n");
  write_file("reversed", "a plain file where the folder should be");

  EXPECT_EQ(run_mode(RunMode::kMerge), 1);
  EXPECT_NE(out_.find("错误：无法写入文件 reversed"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("ALL DONE"), std::string::npos) << out_;
}

}  // namespace
