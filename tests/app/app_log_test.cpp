// The game's log set-up: the terminal keeps to warnings and errors unless --verbose, every line
// goes to the data directory's log file, and a log folder that cannot be used costs one warning.
#include "app/AppLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class AppLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = fs::path(::testing::TempDir()) / ("qz_app_log_" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
  }
  void TearDown() override {
    engine::Log::SetTerminalLevel(engine::LogLevel::Info);
    fs::remove_all(dataDir_);
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // What the terminal shows of one info and one warning line while an AppLog is set up.
  static std::string Terminal(bool verbose, const fs::path& dataDir) {
    ::testing::internal::CaptureStderr();
    {
      const AppLog log(verbose, dataDir);
      engine::Log::Info("levelUnlock:=2");
      engine::Log::Warning("something odd");
    }
    return ::testing::internal::GetCapturedStderr();
  }

  fs::path dataDir_;
};

TEST_F(AppLogTest, TheTerminalShowsInfoLinesOnlyWhenVerboseAndTheFileShowsAll) {
  struct Case {
    bool verbose;
    bool infoOnTerminal;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.verbose ? "--verbose" : "quiet");
    fs::remove_all(dataDir_);
    const std::string terminal = Terminal(c.verbose, dataDir_);
    EXPECT_EQ(terminal.find("[info] levelUnlock:=2") != std::string::npos, c.infoOnTerminal) << terminal;
    EXPECT_NE(terminal.find("[warning] something odd"), std::string::npos) << terminal;
    const std::string file = Read(AppLog::FilePath(dataDir_));
    EXPECT_NE(file.find("[info] levelUnlock:=2"), std::string::npos) << file;
    EXPECT_NE(file.find("[warning] something odd"), std::string::npos) << file;
  }
  // Once the run is over the log writes nothing more to the file.
  engine::Log::Info("after the run");
  EXPECT_EQ(Read(AppLog::FilePath(dataDir_)).find("after the run"), std::string::npos);
}

TEST_F(AppLogTest, EachRunKeepsTheLastRunsBesideItsOwn) {
  for (int run = 1; run <= AppLog::kRotation.keptFiles + 2; ++run) {
    const AppLog log(false, dataDir_);
    engine::Log::Info("run " + std::to_string(run));
  }
  const fs::path file = AppLog::FilePath(dataDir_);
  const int runs = AppLog::kRotation.keptFiles + 2;
  EXPECT_NE(Read(file).find("run " + std::to_string(runs)), std::string::npos);
  for (int n = 1; n <= AppLog::kRotation.keptFiles; ++n)
    EXPECT_NE(Read(file.string() + "." + std::to_string(n)).find("run " + std::to_string(runs - n)), std::string::npos)
        << n;
  EXPECT_FALSE(fs::exists(file.string() + "." + std::to_string(AppLog::kRotation.keptFiles + 1)));
}

TEST_F(AppLogTest, AnUnusableLogFolderGivesOneWarningAndTheLogGoesOn) {
  fs::create_directories(dataDir_);
  std::ofstream(dataDir_ / "logs") << "not a folder";
  const std::string terminal = Terminal(false, dataDir_);
  EXPECT_NE(terminal.find("[warning] log file: cannot make"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("log file", terminal.find("log file") + 1), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("[warning] something odd"), std::string::npos) << terminal;
  EXPECT_EQ(Read(dataDir_ / "logs"), "not a folder");
}

}  // namespace
