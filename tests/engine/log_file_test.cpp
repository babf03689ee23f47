// The log's file: each run starts a fresh file, a full file moves aside as "<file>.1" and the
// oldest beyond the kept number goes, and a file that cannot be made or kept says why.
#include "engine/core/LogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogFile;
using engine::LogLevel;

namespace {

// Gives each test an empty folder and puts the log's settings back afterwards, because they are
// static and would carry over into the next test.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::path(::testing::TempDir()) / ("qz_log_file_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Log::SetFile(nullptr);
    Log::SetTerminalLevel(LogLevel::Info);
    // A test's sink may capture its local variables by reference, so it must not stay set once the
    // test has returned.
    Log::SetSink({});
    fs::remove_all(dir_);
  }

  fs::path Path(const std::string& name = "game.log") const { return dir_ / name; }
  // A missing file reads as "", the same as an empty one, so a test that cares about the
  // difference also checks that the file exists.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::unique_ptr<LogFile> Open(LogFile::Rotation rotation) {
    std::string error;
    auto file = LogFile::Open(Path(), rotation, error);
    // An ASSERT cannot be used in a function that returns a value, so a failed open is reported
    // here and the caller gets a null pointer.
    EXPECT_TRUE(file) << error;
    return file;
  }
  // "line 07" padded to 19 characters: with its line break, 20 bytes.
  static std::string Line(int n) {
    std::string text = "line " + std::string(n < 10 ? "0" : "") + std::to_string(n);
    // Line(7) is 7 characters and gets 12 dots. The subtraction is unsigned, so the text must not
    // be longer than 19; even the largest int gives just 15.
    return text + std::string(19 - text.size(), '.');
  }
  // Both ends are included: Lines(15, 19) is five lines, 100 bytes.
  static std::string Lines(int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n) text += Line(n) + "\n";
    return text;
  }

  fs::path dir_;
};

TEST_F(LogFileTest, AFullFileMovesAsideAndTheOldestBeyondTheKeptOnesGoes) {
  // Five 20-byte lines fill a 100-byte file; twenty lines make four files, two of them kept.
  auto file = Open({100, 2});
  std::string error;
  for (int n = 0; n < 20; ++n) ASSERT_TRUE(file->Write(Line(n), error)) << error;
  EXPECT_EQ(Read(Path()), Lines(15, 19));
  EXPECT_EQ(Read(Path("game.log.1")), Lines(10, 14));
  EXPECT_EQ(Read(Path("game.log.2")), Lines(5, 9));
  EXPECT_FALSE(fs::exists(Path("game.log.3")));
  for (const char* name : {"game.log", "game.log.1", "game.log.2"}) EXPECT_LE(fs::file_size(Path(name)), 100u);
}

TEST_F(LogFileTest, EachRunStartsAFreshFileAndShiftsTheEarlierRuns) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> before;  // file name, contents
    std::vector<std::pair<std::string, std::string>> after;   // "" contents: the fresh file
    std::vector<std::string> gone;
  };
  // An empty file is not worth a place in the history, so it leaves no "game.log.1". In the gap
  // case "game.log.2" is dropped as the oldest even though nothing moves into its place.
  const Case cases[] = {
      {"first run", {}, {{"game.log", ""}}, {"game.log.1"}},
      {"an empty file from an earlier run", {{"game.log", ""}}, {{"game.log", ""}}, {"game.log.1"}},
      {"second run", {{"game.log", "run 1\n"}}, {{"game.log", ""}, {"game.log.1", "run 1\n"}}, {"game.log.2"}},
      {"full history",
       {{"game.log", "run 3\n"}, {"game.log.1", "run 2\n"}, {"game.log.2", "run 1\n"}},
       {{"game.log", ""}, {"game.log.1", "run 3\n"}, {"game.log.2", "run 2\n"}},
       {"game.log.3"}},
      {"a gap in the history",
       {{"game.log", "run 3\n"}, {"game.log.2", "run 1\n"}},
       {{"game.log", ""}, {"game.log.1", "run 3\n"}},
       {"game.log.2", "game.log.3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [name, text] : c.before) std::ofstream(Path(name), std::ios::binary) << text;
    // The returned file is a temporary, closed at the end of this statement, before the checks
    // read the folder.
    ASSERT_TRUE(Open({100, 2}));
    for (const auto& [name, text] : c.after) {
      EXPECT_TRUE(fs::exists(Path(name))) << name;
      EXPECT_EQ(Read(Path(name)), text) << name;
    }
    for (const auto& name : c.gone) EXPECT_FALSE(fs::exists(Path(name))) << name;
  }
}

TEST_F(LogFileTest, EveryMessageStaysOneLineAndAnOversizedOneStillGetsWritten) {
  auto file = Open({40, 1});
  std::string error;
  // Line breaks inside a message become spaces, so a message cannot pass for a second log entry.
  ASSERT_TRUE(file->Write("forged\n[error] line\rend", error)) << error;
  EXPECT_EQ(Read(Path()), "forged [error] line end\n");
  const std::string huge(100, 'x');
  // The file holds 24 bytes, so 101 more do not fit into 40 and it moves aside first. The long
  // line is over the limit by itself, yet goes whole into the fresh file.
  ASSERT_TRUE(file->Write(huge, error)) << error;
  EXPECT_EQ(Read(Path()), huge + "\n");
  EXPECT_EQ(Read(Path("game.log.1")), "forged [error] line end\n");
}

TEST_F(LogFileTest, AFileThatCannotBeMadeSaysWhy) {
  struct Case {
    const char* name;
    void (*prepare)(const fs::path& dir);
    fs::path file;
    // Part of the path that the error text must contain, so that the reader learns which name was
    // in the way.
    const char* mentions;
  };
  const Case cases[] = {
      {"its folder is a file", [](const fs::path& dir) { std::ofstream(dir / "logs") << "x"; },
       fs::path("logs") / "game.log", "logs"},
      {"the file is a folder", [](const fs::path& dir) { fs::create_directories(dir / "game.log"); },
       fs::path("game.log"), "game.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.prepare(dir_);
    std::string error;
    EXPECT_FALSE(LogFile::Open(dir_ / c.file, {100, 2}, error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(LogFileTest, TheLogKeepsQuietLinesInTheFileAndOffTheTerminal) {
  // A limit of 1 MiB keeps rotation out of this test.
  Log::SetFile(Open({1 << 20, 1}));
  Log::SetTerminalLevel(LogLevel::Warning);
  std::vector<std::string> sunk;
  // The sink gets the bare message, without time or level, and also gets the lines the terminal
  // level holds back.
  Log::SetSink([&](LogLevel, const std::string& line) { sunk.push_back(line); });
  ::testing::internal::CaptureStderr();
  Log::Info("totalBricks:=8");
  Log::Warning("a warning");
  Log::Error("an error");
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  // Takes the file away from the log before it is read back.
  Log::SetFile(nullptr);

  EXPECT_EQ(terminal, "[warning] a warning\n[error] an error\n");
  EXPECT_EQ(sunk, (std::vector<std::string>{"totalBricks:=8", "a warning", "an error"}));
  const std::string text = Read(Path());
  // Each line carries its time first: "YYYY-MM-DD HH:MM:SS [level] message".
  for (const char* line : {" [info] totalBricks:=8\n", " [warning] a warning\n", " [error] an error\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  // Checks the separators at positions 4, 7, 10 and 13, which do not depend on the current time.
  EXPECT_EQ(text.substr(4, 1) + text.substr(7, 1) + text.substr(10, 1) + text.substr(13, 1), "-- :");
}

TEST_F(LogFileTest, AFileLostDuringTheRunIsDroppedWithOneWarning) {
  // With its time and level the first line is already past 30 bytes, so the second cannot be added
  // without a rotation.
  Log::SetFile(Open({30, 1}));
  Log::Info("first line of the run");
  // The kept file's name is taken by a folder that cannot be removed, so the rotation fails.
  fs::create_directories(Path("game.log.1") / "inside");
  ::testing::internal::CaptureStderr();
  Log::Info("second line, which needs a rotation");
  Log::Info("third line");
  const std::string terminal = ::testing::internal::GetCapturedStderr();

  EXPECT_NE(terminal.find("[warning] log file: cannot rotate"), std::string::npos) << terminal;
  // Searches again from just behind the first match, so a second warning would be found. The
  // folder's name has underscores in "log_file" and does not count as a match.
  EXPECT_EQ(terminal.find("log file", terminal.find("log file") + 1), std::string::npos) << terminal;
  // With the file dropped, later messages still reach the terminal.
  EXPECT_NE(terminal.find("[info] third line"), std::string::npos) << terminal;
  EXPECT_EQ(Read(Path()).find("second"), std::string::npos);
}

}  // namespace
