// When the record reaches the disk: once at the end of a frame however often it changed, off the
// main loop, with the earlier frames' saves done by the next frame's end, and whatever is still
// due written before the process ends.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

class GameDataSaveSchedule : public GameDataFixture {
 protected:
  /// The coins in a save file as a killed process would leave it: read without waiting for the
  /// writer thread.
  static int GoldsOnDiskNow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(bytes);
    EXPECT_TRUE(envelope.ok()) << path << ": " << envelope.error;
    MsgPlayer saved;
    EXPECT_EQ(saved.Unmarshal(envelope.record, 0, static_cast<int>(envelope.record.size())), 0);
    return saved.Golds;
  }
  static void EndFrame() { engine::Engine::Tick(0); }
};

// A bomb's frame changes the record once per broken brick; the disk hears of it once.
TEST_F(GameDataSaveSchedule, AFrameOfChangesIsOneSaveOfTheNewestRecordAtTheFramesEnd) {
  StartProcess();
  data().AddGolds(5, nullptr, nullptr, nullptr);
  EndFrame();
  GameData::FlushSave();
  for (int brick = 0; brick < 100; ++brick) data().AddGolds(1, nullptr, nullptr, nullptr);
  EXPECT_EQ(GoldsOnDiskNow(savePath()), 5) << "nothing is written in the middle of the frame";
  EndFrame();
  EXPECT_EQ(SavedRecord().Golds, 105);
  EXPECT_EQ(GoldsOnDiskNow(GameData::BackupPath()), 5) << "one save: the last good copy is the frame before";
}

TEST_F(GameDataSaveSchedule, AKillAfterAFramesEndLosesNothingOfTheFramesBefore) {
  StartProcess();
  for (int frame = 1; frame <= 20; ++frame) {
    data().AddGolds(1, nullptr, nullptr, nullptr);
    EndFrame();
    EXPECT_GE(GoldsOnDiskNow(savePath()), frame - 1) << "after the end of frame " << frame;
  }
}

TEST_F(GameDataSaveSchedule, AChangeLeftDueIsSavedWhenTheProcessEnds) {
  StartProcess();
  data().AddGolds(42, nullptr, nullptr, nullptr);
  StopProcess();
  EXPECT_EQ(GoldsOnDiskNow(savePath()), 42);
}

}  // namespace
