// What keeps the player's record safe: saves that a crash cannot break, unreadable save files
// kept aside instead of overwritten, and cloud copies that cannot exhaust memory or crash the sync.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Damages or interrupts the storage at a chosen point and checks that a usable record survives.
// Local cases save through the game, spoil the save file or cut a write short, and start again to
// see which record is loaded and which files are kept. The cloud cases pass good and bad payloads
// through CompressData, DecompressData and GoogleCoverLocal. The derived suite repeats its two
// recovery checks for several kinds of damage, with and without a backup.
class GameDataMends : public GameDataFixture {
 protected:
  std::vector<std::string> KeptFiles() const {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("playerdata.corrupt-")) kept.push_back(name);
    }
    // Directory iteration has no defined order, so the names are sorted to make comparisons
    // stable.
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  // A record worth losing: coins, stars, levels and strings, so that its envelope is long.
  void MakeRichRecord() {
    // Changes the record in memory only; the caller has to save it, which lets a test arrange for
    // the write to fail first.
    record().Golds = 98765;
    record().TotalStars = 321;
    record().LevelStar.assign(40, 3);
    record().LevelInfo->HorizontalKey = "1,2,3,4,5,6,7,8,9";
    record().LevelInfo->PosBallFirstX = -1.25f;
  }
};

// The fault the atomic write pins: a save that dies at byte k must not leave a truncated file.
TEST_F(GameDataMends, SaveInterruptedAtEveryByteLeavesTheOldRecord) {
  StartProcess();
  data().AddGolds(100, nullptr, nullptr, nullptr);
  const MsgPlayer before = SavedRecord();
  MakeRichRecord();
  // The size is worked out from the same record the loop will save, so k covers each possible
  // stopping point of that file.
  const size_t fileSize = SaveEnvelope::Write(Encode(record())).size();
  ASSERT_GT(fileSize, 60u);

  // The last pass, with k equal to fileSize, stops after the whole temporary file is written but
  // before it replaces the save file, so the old record must still be there.
  for (size_t k = 0; k <= fileSize; ++k) {
    AtomicFile::SetCrashAfterBytes(k);
    data().SavePlayerData();
    // A save may wait for the end of the frame. Flushing here makes the write happen while the
    // crash point is still set.
    GameData::FlushSave();
    // Cleared before anything else is saved, or the later writes would be cut short as well.
    AtomicFile::SetCrashAfterBytes(std::nullopt);
    EXPECT_EQ(SavedRecord(), before) << "crash after " << k << " bytes";
    EXPECT_EQ(std::filesystem::file_size(AtomicFile::TempPath(savePath())), k);
  }
  // The next process starts from the old record, whatever the crash left in the temporary file.
  Restart();
  EXPECT_EQ(record().Golds, 100);
  // The restart loaded the old record, so the rich values have to be set again before a normal
  // save can be checked.
  MakeRichRecord();
  data().SavePlayerData();
  Restart();
  EXPECT_EQ(record().Golds, 98765);
  EXPECT_EQ(record().LevelStar.size(), 40u);
}

TEST_F(GameDataMends, EverySaveKeepsThePreviousRecordAsBackup) {
  StartProcess();
  data().AddGolds(10, nullptr, nullptr, nullptr);
  GameData::FlushSave();  // two saves, not one for the frame
  data().AddGolds(20, nullptr, nullptr, nullptr);
  SaveEnvelope::ReadResult backup = SaveEnvelope::Read(ReadBytes(savePath() + ".bak"));
  ASSERT_TRUE(backup.ok()) << backup.error;
  MsgPlayer previous;
  // Unmarshal returns 0 on success and a negative number for a record it cannot read.
  ASSERT_EQ(previous.Unmarshal(backup.record, 0, static_cast<int>(backup.record.size())), 0);
  EXPECT_EQ(previous.Golds, 10);
  EXPECT_EQ(SavedRecord().Golds, 30);
}

// A start writes the record once: a second write in the same load would leave the load's own
// first write as the backup instead of the record the player had before the start.
TEST_F(GameDataMends, AStartWritesTheRecordOnceSoTheBackupIsTheRecordBeforeIt) {
  const struct {
    const char* name;
    std::optional<int> daysSinceLastStart;  // none: a new player, no save file yet
  } cases[] = {{"new player", std::nullopt}, {"same day", 0}, {"next day", 1}, {"a week later", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one data directory. A .bak left by the previous case would be taken as the
    // last good copy, and the new-player case would not start from nothing.
    std::filesystem::remove(savePath());
    std::filesystem::remove(savePath() + ".bak");
    std::vector<uint8_t> before;
    if (c.daysSinceLastStart) {
      MsgPlayer earlier;
      earlier.NowDays = StartDay() - *c.daysSinceLastStart;
      earlier.Golds = 55;
      WriteSaveFile(earlier);
      // Taken before the start, because the load rewrites the save file and should move exactly
      // these bytes to the .bak.
      before = ReadBytes(savePath());
    }
    StartProcess();
    if (c.daysSinceLastStart)
      EXPECT_EQ(ReadBytes(savePath() + ".bak"), before);
    else
      EXPECT_FALSE(std::filesystem::exists(savePath() + ".bak")) << "one write leaves no backup";
    EXPECT_EQ(SavedRecord(), record());
    StopProcess();
  }
}

// One way to spoil a save file. damage receives the bytes of a healthy file and returns what is
// written in their place, so a case may alter them or ignore them.
struct Corruption {
  const char* name;
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
  const char* logLine;  // the line the load must log, or "" when only the kind matters
};
void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class GameDataCorruptFile : public GameDataMends, public ::testing::WithParamInterface<Corruption> {
 protected:
  // An earlier run saved twice (Golds 10, then Golds 30) and then the file got damaged.
  std::vector<uint8_t> DamageAfterTwoSaves(bool keepBackup) {
    StartProcess();
    data().AddGolds(10, nullptr, nullptr, nullptr);
    GameData::FlushSave();  // two saves, not one for the frame
    data().AddGolds(20, nullptr, nullptr, nullptr);
    // The process is stopped before the file is damaged, so no save of the running game can
    // replace the damaged bytes.
    StopProcess();
    if (!keepBackup) std::filesystem::remove(savePath() + ".bak");
    const std::vector<uint8_t> damaged = GetParam().damage(ReadBytes(savePath()));
    WriteBytes(savePath(), damaged);
    // Drops the lines of the two good saves, so what the checks find was logged by the load that
    // follows.
    logLines.clear();
    return damaged;
  }

  void ExpectKeptAside(const std::vector<uint8_t>& damaged) {
    // The name carries the fixture's clock time. Asserting exactly one file also makes the index 0
    // below valid.
    ASSERT_EQ(KeptFiles(), std::vector<std::string>{"playerdata.corrupt-20240310-120000"});
    EXPECT_EQ(ReadBytes(dataDir() + "/" + KeptFiles()[0]), damaged) << "kept byte for byte";
    if (*GetParam().logLine) {
      EXPECT_TRUE(Logged(GetParam().logLine));
    }
    EXPECT_TRUE(
        Logged("GetPlayerData kept the unreadable save file as " + dataDir() + "/playerdata.corrupt-20240310-120000"));
  }
};

// Without a .bak nothing is left to go on from, so the coins start at 0, but the damaged bytes
// must still be on disk.
TEST_P(GameDataCorruptFile, IsKeptAsideAndTheGameGoesOnAsANewPlayer) {
  const std::vector<uint8_t> damaged = DamageAfterTwoSaves(false);
  StartProcess();
  ExpectKeptAside(damaged);
  EXPECT_EQ(record().Golds, 0);
  EXPECT_EQ(record().GoodsCount, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(SavedRecord(), record()) << "a fresh, readable save file";
}

// The backup is one save behind, so the game goes on with 10 coins instead of 30. The second
// restart shows that the recovered record was written back as a good save file and is not set
// aside again.
TEST_P(GameDataCorruptFile, IsKeptAsideAndTheGameGoesOnFromTheLastGoodCopy) {
  const std::vector<uint8_t> damaged = DamageAfterTwoSaves(true);
  StartProcess();
  ExpectKeptAside(damaged);
  EXPECT_EQ(record().Golds, 10) << "the record before the last save";
  EXPECT_EQ(SavedRecord().Golds, 10);
  Restart();
  EXPECT_EQ(record().Golds, 10);
  EXPECT_EQ(KeptFiles().size(), 1u) << "the restored file is readable again";
}

// The first three cases spoil the file itself. The other three wrap bad record bytes in a
// well-formed envelope, so it is Unmarshal that refuses them, and its error number is checked in
// the log.
INSTANTIATE_TEST_SUITE_P(
    Damage, GameDataCorruptFile,
    ::testing::Values(Corruption{"Truncated",
                                 [](std::vector<uint8_t> f) {
                                   // Takes off just the closing byte, which leaves the record
                                   // inside complete; the file must be refused all the same.
                                   f.resize(f.size() - 1);
                                   return f;
                                 },
                                 ""},
                      Corruption{"HeaderByte",
                                 [](std::vector<uint8_t> f) {
                                   f[0] = 0x01;
                                   return f;
                                 },
                                 ""},
                      Corruption{"EmptyFile", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, ""},
                      Corruption{"RecordWithFieldZero",
                                 [](std::vector<uint8_t>) { return SaveEnvelope::Write(std::vector<uint8_t>{0x00}); },
                                 "GetPlayerData Unmarshal err -2"},
                      Corruption{"RecordCutInAVarint",
                                 [](std::vector<uint8_t>) {
                                   // The last byte has its continuation bit set, so the number
                                   // goes on past the end of the record.
                                   return SaveEnvelope::Write(std::vector<uint8_t>{0x10, 0xAC});
                                 },
                                 "GetPlayerData Unmarshal err -2"},
                      Corruption{"OverlongVarint",
                                 [](std::vector<uint8_t>) {
                                   std::vector<uint8_t> record = {0x10};
                                   // Ten bytes that each announce another one exceed the longest
                                   // varint allowed. That gives -1, where a number cut off by the
                                   // end of the data gives -2.
                                   record.insert(record.end(), 10, 0x80);
                                   return SaveEnvelope::Write(record);
                                 },
                                 "GetPlayerData Unmarshal err -1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataMends, TwoDamagedFilesInOneSecondAreBothKept) {
  // The clock does not move between the runs, so both damaged files ask for the same name and the
  // second gets the suffix -2 instead of replacing the first.
  for (int run = 0; run < 2; ++run) {
    WriteBytes(savePath(), {0x13, 0x37});
    StartProcess();
    StopProcess();
  }
  EXPECT_EQ(KeptFiles(),
            (std::vector<std::string>{"playerdata.corrupt-20240310-120000", "playerdata.corrupt-20240310-120000-2"}));
}

TEST_F(GameDataMends, CompressionRoundTripsARecord) {
  StartProcess();
  MakeRichRecord();
  const std::vector<uint8_t> encoded = Encode(record());
  const std::vector<uint8_t> packed = GameData::CompressData(encoded);
  ASSERT_GE(packed.size(), 2u);
  EXPECT_EQ(packed[0], 0x78) << "a zlib stream header";
  EXPECT_EQ(GameData::DecompressData(packed), encoded);
}

TEST_F(GameDataMends, DecompressionRefusesWhatIsNotOneBoundedZlibStream) {
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<uint8_t> noise(300);
  for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
  const std::vector<uint8_t> stream = GameData::CompressData(std::vector<uint8_t>(1000, 7));
  const std::vector<uint8_t> cut(stream.begin(), stream.begin() + stream.size() / 2);
  // One byte over the limit is enough to be refused, and equal bytes compress so well that the
  // input stays tiny.
  const std::vector<uint8_t> bomb =
      GameData::CompressData(std::vector<uint8_t>(GameData::MaxDecompressedBytes + 1, 0));
  ASSERT_LT(bomb.size(), 10000u) << "a small payload that inflates beyond the bound";

  const std::pair<const char*, const std::vector<uint8_t>*> refused[] = {
      {"noise", &noise}, {"cut stream", &cut}, {"beyond the bound", &bomb}};
  for (auto [what, bytes] : refused) {
    logLines.clear();
    EXPECT_EQ(GameData::DecompressData(*bytes), std::nullopt) << what;
    EXPECT_EQ(logLines.size(), 1u) << what;
  }
  // The limit is inclusive: exactly MaxDecompressedBytes must still come back whole.
  const std::vector<uint8_t> atBound(GameData::MaxDecompressedBytes, 1);
  EXPECT_EQ(GameData::DecompressData(GameData::CompressData(atBound)), atBound);
}

TEST_F(GameDataMends, CloudCopyThatIsNotZlibChangesNothing) {
  StartProcess();
  data().AddGolds(55, nullptr, nullptr, nullptr);
  const std::vector<uint8_t> before = ReadBytes(savePath());
  const std::vector<uint8_t> plainRecord = Encode(record());
  // The record is valid but was not compressed, so it is refused with -1 before its content is
  // considered, even with the other-account flag set.
  EXPECT_EQ(data().GoogleCoverLocal(plainRecord, true), -1);
  EXPECT_EQ(record().Golds, 55);
  EXPECT_EQ(ReadBytes(savePath()), before);
}

TEST_F(GameDataMends, CloudCopyWithMoreStarsReplacesTheLocalRecord) {
  StartProcess();
  MsgPlayer cloud = record();
  cloud.TotalStars = 90;
  cloud.Golds = 777;
  // The cloud copy was taken before this, so the comparison is 90 stars in the cloud against 10
  // here.
  data().AddTotalStars(10);
  EXPECT_EQ(data().GoogleCoverLocal(GameData::CompressData(Encode(cloud)), false), 0);
  EXPECT_EQ(record().Golds, 777);
  EXPECT_EQ(SavedRecord().Golds, 777);
  // The local record now holds the 90 stars it took over, so a cloud copy with 5 loses and the
  // result 1 asks for an upload.
  cloud.TotalStars = 5;
  EXPECT_EQ(data().GoogleCoverLocal(GameData::CompressData(Encode(cloud)), false), 1);
  // A cloud copy with a higher DataVersion than the game's 1 gives 2, even when the other-account
  // flag is set.
  cloud.DataVersion = 2;
  EXPECT_EQ(data().GoogleCoverLocal(GameData::CompressData(Encode(cloud)), true), 2);
  // This payload decompresses but holds no readable record. It gives 1, not the -1 of data that is
  // not zlib.
  EXPECT_EQ(data().GoogleCoverLocal(GameData::CompressData({0x00}), true), 1);
  EXPECT_TRUE(Logged("GoogleCoverLocal Unmarshal err -2"));
}

}  // namespace
