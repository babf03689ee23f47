// What a level makes of odd values in the player record and the tables: a start-ball count below
// one (from the table or a saved board) is played as one ball, a saved score at the top of the int
// range stays there, and a level won out of order keeps its stars in its own slot.
#include <fstream>
#include <iterator>

#include "LevelFixture.h"
#include "data/MsgPlayer.h"
#include "data/SaveEnvelope.h"

namespace {

class LevelRecordLimits : public LevelFixture {
 protected:
  // Easy squares low on the board under a row of unbreakable ones.
  static Board Easy() {
    Board b(81);
    for (int c = 2; c < 7; ++c) b.Set(0, c, 1, 1);
    for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
    return b;
  }

  // Changes the saved board in the save file between two runs.
  void EditSavedBoard(const std::function<void(MsgNowLevel&)>& edit) const {
    const std::filesystem::path path = dataDir() / "playerdata";
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(file);
    ASSERT_TRUE(envelope.ok()) << envelope.error;
    MsgPlayer record;
    ASSERT_EQ(record.Unmarshal(envelope.record, 0, static_cast<int>(envelope.record.size())), 0);
    ASSERT_TRUE(record.LevelInfo);
    edit(*record.LevelInfo);
    std::vector<uint8_t> bytes(static_cast<size_t>(record.Size()));
    record.MarshalTo(bytes, 0);
    const std::vector<uint8_t> out = SaveEnvelope::Write(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  }
};

TEST_F(LevelRecordLimits, AStartBallCountBelowOneIsPlayedAsOneBall) {
  WriteLevels({Easy(), Easy()});
  WriteFile("ball_starting.txt", "0\n-3\n");
  for (int level : {1, 2}) {
    problems.clear();
    if (level == 1) {
      Start(level);
    } else {
      Restart(level);
    }
    EXPECT_EQ(Level()["levelBall"], 1) << level;
    EXPECT_TRUE(Logged("read ball_starting error line " + std::to_string(level))) << level;
    ShootUp();
    EXPECT_TRUE(UntilTurnOver()) << "the turn ends";
  }
}

TEST_F(LevelRecordLimits, ASavedBoardWithNoBallsResumesWithOne) {
  WriteLevels({Easy()});
  WriteBalls({4});
  Start(1);
  GameApp::Stop();
  EditSavedBoard([](MsgNowLevel& info) { info.LevelBall = 0; });
  problems.clear();
  Start(1);
  EXPECT_EQ(Level()["levelBall"], 1);
  EXPECT_TRUE(Logged("saved level 1 has LevelBall 0; playing it with 1 ball"));
  ShootUp();
  ASSERT_TRUE(UntilTurnOver()) << "the first turn ends";
  EXPECT_EQ(Player()["LevelInfo"]["LevelBall"], 1);
}

TEST_F(LevelRecordLimits, AScoreAtTheTopOfTheRangeStaysThere) {
  WriteLevels({Easy()});
  WriteBalls({5});
  Start(1);
  GameApp::Stop();
  EditSavedBoard([](MsgNowLevel& info) { info.Score = INT32_MAX - 5; });
  Start(1);
  ASSERT_EQ(Level()["score"], INT32_MAX - 5);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  EXPECT_EQ(Level()["score"], INT32_MAX);
}

// A --level start on a locked level: its stars go to its own slot, the ones before stay empty.
TEST_F(LevelRecordLimits, ALevelWonOutOfOrderKeepsItsStarsInItsOwnSlot) {
  Board one(81);
  one.Set(0, 4, 1, 1);
  WriteLevels({one, one, one, one, one});
  WriteBalls({1, 1, 1, 1, 1});
  Start(5);
  ShootUp();
  ASSERT_TRUE(driver.Until("won", 10).ok);
  const int star = Level()["star"].get<int>();
  ASSERT_GT(star, 0);
  EXPECT_EQ(Player()["LevelStar"], Json::array({0, 0, 0, 0, star}));
}

}  // namespace
