// The save file against hostile disks: a missing save beside a good last copy, save paths that
// are directories or links, saves that fail for a while (logged once per reason, shown to the
// player), records from a newer game and garbled last copies, all kept instead of overwritten.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

class GameDataFiles : public GameDataFixture {
 protected:
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix)) found.push_back(name);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  std::string backupPath() const { return savePath() + ".bak"; }
  /// One turn's coin and the end of its frame, where the save is queued.
  void Turn() {
    data().AddGolds(1, nullptr, nullptr, nullptr);
    engine::Engine::Tick(0);
  }

  // An earlier run saved Golds 10 and then Golds 30: the .bak holds 10, the save file 30.
  void TwoSaves() {
    StartProcess();
    data().AddGolds(10, nullptr, nullptr, nullptr);
    GameData::FlushSave();  // two saves, not one for the frame
    data().AddGolds(20, nullptr, nullptr, nullptr);
    StopProcess();
    logLines.clear();
  }
  size_t LinesWith(const std::string& part) const {
    return std::count_if(logLines.begin(), logLines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

// A full disk in the run after a damaged save left no save file: the next start must go on from
// the last good copy, and no save of this run may replace that copy with something else.
TEST_F(GameDataFiles, AMissingSaveFileGoesOnFromTheLastGoodCopy) {
  TwoSaves();
  std::filesystem::remove(savePath());
  const std::vector<uint8_t> goodCopy = ReadBytes(backupPath());
  StartProcess();
  EXPECT_EQ(record().Golds, 10);
  EXPECT_EQ(LinesWith("GetPlayerData went on from the last good copy " + backupPath() + " (the save file is missing)"),
            1u);
  EXPECT_EQ(ReadBytes(backupPath()), goodCopy) << "the load's own save leaves the copy alone";
  data().AddGolds(5, nullptr, nullptr, nullptr);
  EXPECT_EQ(SavedRecord().Golds, 15);
  Restart();
  EXPECT_EQ(record().Golds, 15);
}

TEST_F(GameDataFiles, ASaveFileThatIsADirectoryIsKeptAsideWithItsReason) {
  TwoSaves();
  std::filesystem::remove(savePath());
  std::filesystem::create_directories(savePath() + "/inside");
  StartProcess();
  EXPECT_EQ(LinesWith("GetPlayerData cannot read " + savePath() + ": Is a directory"), 1u);
  EXPECT_EQ(FilesStartingWith("playerdata.corrupt-"), std::vector<std::string>{"playerdata.corrupt-20240310-120000"});
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/playerdata.corrupt-20240310-120000/inside"));
  EXPECT_EQ(record().Golds, 10) << "from the last good copy";
  EXPECT_EQ(SavedRecord().Golds, 10);
  EXPECT_EQ(data().GetFile(), Encode(record()));
}

TEST_F(GameDataFiles, ATemporaryFileThatIsALinkIsNotFollowed) {
  StartProcess();
  const std::string victim = dataDir() + "/../victim";
  WriteBytes(victim, {'k', 'e', 'e', 'p'});
  std::filesystem::create_symlink(victim, AtomicFile::TempPath(savePath()));
  data().AddGolds(7, nullptr, nullptr, nullptr);
  EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(SavedRecord().Golds, 7);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(savePath())));
}

// While saves fail the log hears of it once per reason, and the player sees it on screen.
TEST_F(GameDataFiles, AFailingSaveIsLoggedOncePerReasonAndReportedUntilItWorks) {
  StartProcess();
  logLines.clear();
  const std::string temp = AtomicFile::TempPath(savePath());
  // The file size limit stands in for a full disk: it fails the write the same way for root too.
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  tight.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  for (int turn = 0; turn < 10; ++turn) Turn();
  GameData::FlushSave();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_EQ(data().GetSaveTrouble(), GameData::SaveTrouble::DiskFull);
  EXPECT_EQ(LinesWith("SavePlayerData cannot save the progress: cannot write " + temp + ": File too large"), 1u);
  EXPECT_EQ(logLines.size(), 1u);

  std::filesystem::create_directories(temp + "/inside");  // another reason
  for (int turn = 0; turn < 10; ++turn) Turn();
  GameData::FlushSave();
  EXPECT_EQ(data().GetSaveTrouble(), GameData::SaveTrouble::Other);
  EXPECT_EQ(LinesWith("SavePlayerData cannot save the progress: cannot create " + temp + ": File exists"), 1u);
  EXPECT_EQ(logLines.size(), 2u);

  std::filesystem::remove_all(temp);
  Turn();
  Turn();
  GameData::FlushSave();
  EXPECT_EQ(data().GetSaveTrouble(), GameData::SaveTrouble::None);
  EXPECT_EQ(LinesWith("SavePlayerData: saving works again"), 1u);
  EXPECT_EQ(logLines.size(), 3u);
  EXPECT_EQ(SavedRecord().Golds, 22) << "nothing of the failing stretch was lost";
}

TEST_F(GameDataFiles, ARecordFromANewerGameIsKeptAsideBeforeItIsRewritten) {
  MsgPlayer newer;
  newer.DataVersion = 999;
  newer.Golds = 77;
  WriteSaveFile(newer);
  const std::vector<uint8_t> original = ReadBytes(savePath());
  StartProcess();
  ASSERT_EQ(FilesStartingWith("playerdata.newer-"), std::vector<std::string>{"playerdata.newer-20240310-120000"});
  EXPECT_EQ(ReadBytes(dataDir() + "/playerdata.newer-20240310-120000"), original);
  EXPECT_EQ(LinesWith("GetPlayerData: " + savePath() + " comes from a newer game (DataVersion 999); kept it as " +
                      dataDir() + "/playerdata.newer-20240310-120000 before saving it as version 1"),
            1u);
  EXPECT_EQ(SavedRecord().DataVersion, 1);
  EXPECT_EQ(SavedRecord().Golds, 77);
}

TEST_F(GameDataFiles, AGarbledLastCopyIsKeptAsideBeforeANewPlayerStarts) {
  TwoSaves();
  std::filesystem::remove(savePath());
  WriteBytes(backupPath(), {0x13, 0x37});
  StartProcess();
  EXPECT_EQ(FilesStartingWith("playerdata.bak.corrupt-"),
            std::vector<std::string>{"playerdata.bak.corrupt-20240310-120000"});
  EXPECT_EQ(ReadBytes(dataDir() + "/playerdata.bak.corrupt-20240310-120000"), (std::vector<uint8_t>{0x13, 0x37}));
  EXPECT_EQ(LinesWith("GetPlayerData kept the unreadable last good copy as"), 1u);
  EXPECT_EQ(record().Golds, 0);
  data().AddGolds(3, nullptr, nullptr, nullptr);
  data().AddGolds(3, nullptr, nullptr, nullptr);
  EXPECT_EQ(ReadBytes(dataDir() + "/playerdata.bak.corrupt-20240310-120000"), (std::vector<uint8_t>{0x13, 0x37}));
}

}  // namespace
