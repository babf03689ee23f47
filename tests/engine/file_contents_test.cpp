// The one way the game reads its files and makes its temporary files: every failure comes back
// as a value with its errno text, and nothing already at a temporary file's name is followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/files/FileContents.h"
#include "engine/files/FreshTempFile.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory of its own and removes it afterwards. The process id in the
// name keeps test processes running at the same time out of each other's files.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("qz_files_" + std::to_string(::getpid()));
    // A run that was killed may have left a directory under a reused process id.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads through a plain stream, so that what was written is checked without the code under test.
  // A file that can't be opened reads as an empty string.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(FilesTest, ReadGivesTheBytesOrTheReason) {
  // The explicit length keeps the zero byte, which would end a C string after "a". The temporary
  // stream closes at the end of the statement, so the bytes are in the file before it is read.
  std::ofstream(Path("file"), std::ios::binary) << std::string("a\0b", 3);
  fs::create_directories(Path("dir"));
  // Opening a FIFO that has no writer blocks by default; the read has to come back with EINVAL
  // instead of hanging the test.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
  fs::create_symlink(Path("file"), Path("link"));
  const struct {
    const char* name;
    int errorNumber;
    const char* error;
    std::string bytes;
  } cases[] = {
      {"file", 0, "", std::string("a\0b", 3)},
      {"link", 0, "", std::string("a\0b", 3)},
      {"missing", ENOENT, "No such file or directory", ""},
      {"dir", EISDIR, "Is a directory", ""},
      {"fifo", EINVAL, "Invalid argument", ""},
  };
  for (const auto& c : cases) {
    const engine::FileContents read = engine::FileContents::Read(Path(c.name));
    EXPECT_EQ(read.errorNumber, c.errorNumber) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_EQ(read.text(), c.bytes) << c.name;
    // Only ENOENT counts as missing, so a caller can tell an absent file from one that is there
    // but can't be read.
    EXPECT_EQ(read.missing(), c.errorNumber == ENOENT) << c.name;
  }
}

TEST_F(FilesTest, AFreshTempFileReplacesWhateverWasAtItsNameWithoutFollowingIt) {
  std::ofstream(Path("victim")) << "keep me";
  const struct {
    const char* name;
    std::function<void(const std::string&)> plant;
  } cases[] = {
      {"nothing", [](const std::string&) {}},
      {"stale file", [](const std::string& p) { std::ofstream(p) << "stale"; }},
      {"link to a file", [this](const std::string& p) { fs::create_symlink(Path("victim"), p); }},
      {"dangling link", [this](const std::string& p) { fs::create_symlink(Path("nowhere"), p); }},
      {"empty directory", [](const std::string& p) { fs::create_directory(p); }},
  };
  for (const auto& c : cases) {
    const std::string temp = Path("x.tmp");
    c.plant(temp);
    std::string error;
    const int fd = engine::FreshTempFile::Open(temp, error);
    ASSERT_GE(fd, 0) << c.name << ": " << error;
    ASSERT_EQ(::write(fd, "new", 3), 3);
    ::close(fd);
    EXPECT_FALSE(fs::is_symlink(temp)) << c.name;
    EXPECT_EQ(Read(temp), "new") << c.name;
    // Had the planted link been followed, "new" would have landed in the victim.
    EXPECT_EQ(Read(Path("victim")), "keep me") << c.name;
    // Creating through the dangling link would have made its target.
    EXPECT_FALSE(fs::exists(Path("nowhere"))) << c.name;
    // The cases share one name, and planting a link or a directory needs that name free.
    fs::remove(temp);
  }
}

TEST_F(FilesTest, AFreshTempFileThatCannotBeMadeGivesTheReason) {
  // A directory with something in it can't be removed by a plain remove, so the name stays taken
  // and creating the file fails.
  fs::create_directories(Path("x.tmp/inside"));
  std::string error;
  EXPECT_LT(engine::FreshTempFile::Open(Path("x.tmp"), error), 0);
  // Open must leave errno as the failure set it; keep calls that could change it from coming
  // between the two.
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(error, "cannot create " + Path("x.tmp") + ": File exists");
  EXPECT_TRUE(fs::is_directory(Path("x.tmp/inside"))) << "what is in it is left alone";
}

}  // namespace
