// The settings store: typed values that survive a restart, atomic rewrites, and a damaged file
// that is kept aside instead of losing the game.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "EngineTest.h"
#include "engine/files/FileWrites.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public EngineTest {
 protected:
  fs::path File() const { return dataDir_ / "data" / "settings"; }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const std::string& text) const {
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << text;
  }
  std::vector<fs::path> DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(File().parent_path())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
  const std::string awkward = "a=b\\c\nnext line\r";
  SettingsStore::SetInt("playaudio", 1);
  SettingsStore::SetInt("language", -7);
  SettingsStore::SetFloat("volume", 0.1f);
  SettingsStore::SetString("gmail", "someone@example.com");
  SettingsStore::SetString("odd=key\n", awkward);
  SettingsStore::SetString("empty", "");
  Restart();

  EXPECT_EQ(SettingsStore::GetInt("playaudio"), 1);
  EXPECT_EQ(SettingsStore::GetInt("language"), -7);
  EXPECT_EQ(SettingsStore::GetFloat("volume"), 0.1f);
  EXPECT_EQ(SettingsStore::GetString("gmail"), "someone@example.com");
  EXPECT_EQ(SettingsStore::GetString("odd=key\n"), awkward);
  EXPECT_TRUE(SettingsStore::HasKey("empty"));
  EXPECT_EQ(SettingsStore::GetString("empty", "default"), "");
  EXPECT_TRUE(problems_.empty());
}

TEST_F(SettingsTest, MissingAndMistypedKeysReadAsTheDefault) {
  SettingsStore::SetString("language", "3");
  EXPECT_FALSE(SettingsStore::HasKey("usegoogleplay"));
  EXPECT_EQ(SettingsStore::GetInt("usegoogleplay", 5), 5);
  EXPECT_EQ(SettingsStore::GetInt("language", 0), 0);
  SettingsStore::DeleteKey("language");
  Restart();
  EXPECT_FALSE(SettingsStore::HasKey("language"));
}

TEST_F(SettingsTest, EveryFrameWithAChangeReplacesTheWholeFile) {
  SettingsStore::SetInt("playaudio", 1);
  Frames(1);
  FileWrites::Flush();  // the writer thread is done with the file
  // A second name for the old file shows whether it was replaced or rewritten in place.
  fs::create_hard_link(File(), dataDir_ / "old-settings");
  std::string before = Read(File());
  SettingsStore::SetInt("language", 2);
  Frames(1);
  FileWrites::Flush();

  EXPECT_EQ(Read(dataDir_ / "old-settings"), before) << "the old file is never written into";
  EXPECT_NE(Read(File()), before);
  EXPECT_EQ(DataFiles(), (std::vector<fs::path>{"settings"})) << "no temporary file is left behind";
}

TEST_F(SettingsTest, AFramesChangesReachTheFileOnceAtItsEndWithTheNewestValues) {
  SettingsStore::SetInt("language", 1);
  Frames(1);
  FileWrites::Flush();
  const std::string before = Read(File());
  for (int volume = 0; volume < 50; ++volume) SettingsStore::SetInt("volume", volume);
  EXPECT_EQ(Read(File()), before) << "nothing is written in the middle of a frame";
  Frames(1);
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("volume"), 49);
  EXPECT_EQ(SettingsStore::GetInt("language"), 1);
}

// Reload takes the file as it is on disk: a change of ours not yet written gives way to it.
TEST_F(SettingsTest, TheFileIsReadOnceUntilReload) {
  SettingsStore::SetInt("language", 1);
  WriteFile("language=i:4\n");
  EXPECT_EQ(SettingsStore::GetInt("language"), 1);
  SettingsStore::Reload();
  EXPECT_EQ(SettingsStore::GetInt("language"), 4);
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const char* damaged[] = {
      "language=i:1\nno separator\n", "language=x:1\n", "language=i:12abc\n", "language=f:\n",
      "gmail=s:bad\\q escape\n",      "=i:1\n",
  };
  for (const char* text : damaged) {
    WriteFile(text);
    problems_.clear();
    SettingsStore::Reload();
    EXPECT_FALSE(SettingsStore::HasKey("language")) << text;
    EXPECT_EQ(problems_.size(), 1u) << text;

    std::vector<fs::path> files = DataFiles();
    ASSERT_EQ(files.size(), 1u) << text;
    EXPECT_TRUE(files[0].string().starts_with("settings.corrupt-")) << files[0];
    EXPECT_EQ(Read(File().parent_path() / files[0]), text) << "the damaged file is kept as it was";

    SettingsStore::SetInt("playaudio", 1);
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("playaudio"), 1) << "a fresh file replaces the damaged one";
    fs::remove_all(File().parent_path());
  }
}

// A settings path that cannot be read as a file (here a directory) is moved aside with its
// reason on one line, and the store goes on; reading it used to throw out of the game.
TEST_F(SettingsTest, ASettingsPathThatCannotBeReadIsKeptAsideWithItsReason) {
  fs::create_directories(File() / "inside");
  problems_.clear();
  SettingsStore::Reload();
  EXPECT_FALSE(SettingsStore::HasKey("language"));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("cannot be read (Is a directory)"), std::string::npos) << problems_[0];
  std::vector<fs::path> files = DataFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].string().starts_with("settings.corrupt-")) << files[0];
  SettingsStore::SetInt("language", 2);
  Frames(1);
  FileWrites::Flush();
  EXPECT_EQ(SettingsStore::GetInt("language"), 2);
}

// A link planted as the temporary file must not carry the write to its target.
TEST_F(SettingsTest, ATemporaryFileThatIsALinkIsNotFollowed) {
  SettingsStore::SetInt("playaudio", 1);
  Frames(1);
  FileWrites::Flush();
  const fs::path victim = dataDir_ / "victim";
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, File().string() + ".tmp");
  SettingsStore::SetInt("playaudio", 0);
  Frames(1);
  FileWrites::Flush();
  EXPECT_EQ(Read(victim), "keep me");
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
  Restart();
  EXPECT_EQ(SettingsStore::GetInt("playaudio", 7), 0);
}

}  // namespace
