#ifndef MSREVERSE_TESTS_UNIT_MOD_FOLDER_TEST_H_
#define MSREVERSE_TESTS_UNIT_MOD_FOLDER_TEST_H_

// The fixture of the unit tests that run the tool in a mod folder.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/reporter.h"
#include "converters/store.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "statements/statements.h"
#include "tables/tables.h"

// Runs each test inside an empty folder of its own that plays the mod folder,
// as the current directory, with a fresh run state, the name tables built and
// the console captured into out_ and err_. TearDown restores the console, the
// working directory and the run state and removes the folder.
//
// The folder's name joins a random number with the test's suite and name, so
// that test processes running at the same time never share a folder.
class ModFolderTest : public ::testing::Test {
 protected:
  // With `with_reversed_folder` the folder also holds an empty "reversed"
  // folder, for tests that write sources. Without it "reversed" is absent,
  // so a test may put something else in its place.
  explicit ModFolderTest(bool with_reversed_folder = false)
      : with_reversed_folder_(with_reversed_folder) {}

  void SetUp() override {
    previous_ = std::filesystem::current_path();
    const ::testing::TestInfo* test =
        ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("msreverse_" + std::to_string(std::random_device()()) + "_" +
               test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (with_reversed_folder_) {
      std::filesystem::create_directories(folder_ / "reversed");
    }
    std::filesystem::current_path(folder_);
    reset_run_state();
    capture_console(&out_, &err_);
  }

  void TearDown() override {
    capture_console(nullptr, nullptr);
    reset_run_state();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // Writes `bytes` unchanged into the file `name`, replacing what it held.
  static void write_file(const std::filesystem::path& name,
                         const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  // The bytes of the file `name`, or an empty text when it cannot be read.
  static std::string read_file(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // What the driver prints for `error`, with "(key)" after it when the
  // driver then waits for a key.
  std::string fatal_message(const FatalError& error) {
    std::string printed;
    capture_console(&printed, &printed);
    print_fatal_error(error);
    capture_console(&out_, &err_);
    return printed + (error.kind == FatalKind::kOpenFailure ? "(key)" : "");
  }

  // The message of the fatal error that `load` ends with, or "no error".
  template <typename Load>
  std::string load_error(Load load) {
    try {
      load();
    } catch (const FatalError& error) {
      return fatal_message(error);
    }
    return "no error";
  }

  // The contexts of the phases, reporting into reporter_; resolving reads
  // names_ in mode_.
  LoadContext load_context() { return {mode_, &reporter_}; }
  ResolveContext resolve_context() { return {mode_, &names_, &reporter_}; }

  std::filesystem::path folder_;  // the test's mod folder (absolute)
  std::string out_;               // captured standard output
  std::string err_;               // captured standard error
  RunMode mode_ = RunMode::kCompilable;
  Reporter reporter_;
  OperandNames names_;

 private:
  bool with_reversed_folder_;
  std::filesystem::path previous_;
};

#endif  // MSREVERSE_TESTS_UNIT_MOD_FOLDER_TEST_H_
