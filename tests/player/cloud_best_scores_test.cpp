// The same player's two copies of the record, here and in the cloud, keep each level's higher best
// score whichever copy wins on stars; another account's record is another player's and is taken as
// it came.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;
using List = std::vector<int>;

class CloudBestScores : public GameDataFixture {};

TEST_F(CloudBestScores, EachLevelKeepsTheHigherBestOfBothCopies) {
  struct Case {
    const char* name;
    int localStars, cloudStars;
    bool otherAccount;
    List localBests, cloudBests;
    int result;  // 0 nothing to upload, 1 upload what is now local
    int golds;   // whose copy was kept: the local one has 10 coins, the cloud's 20
    List bests;
  };
  const Case cases[] = {
      {"cloud taken, local bests higher", 5, 9, false, {50, 0, 9}, {40, 8}, 1, 20, {50, 8, 9}},
      {"cloud taken, its bests as high", 5, 9, false, {40}, {40, 8}, 0, 20, {40, 8}},
      {"local kept, cloud bests higher", 9, 5, false, {50}, {60, 5}, 1, 10, {60, 5}},
      {"local kept, its bests as high", 9, 5, false, {60, 5}, {60}, 1, 10, {60, 5}},
      {"another account takes over", 9, 5, true, {90, 90}, {1}, 0, 20, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartProcess();
    MsgPlayer cloud = record();
    cloud.TotalStars = c.cloudStars, cloud.Golds = 20, cloud.LevelBestScore = c.cloudBests;
    record().TotalStars = c.localStars, record().Golds = 10, record().LevelBestScore = c.localBests;
    data().SavePlayerData();

    EXPECT_EQ(data().GoogleCoverLocal(GameData::CompressData(Encode(cloud)), c.otherAccount), c.result);
    EXPECT_EQ(record().Golds, c.golds);
    EXPECT_EQ(record().LevelBestScore, c.bests);
    EXPECT_EQ(SavedRecord().LevelBestScore, c.bests) << "the merged record is the one on disk";
    // What the sync uploads on 1 is the merged record.
    MsgPlayer uploaded;
    const std::optional<std::vector<uint8_t>> bytes = GameData::DecompressData(data().LocalUploadGoogle());
    ASSERT_TRUE(bytes);
    ASSERT_EQ(uploaded.Unmarshal(*bytes, 0, static_cast<int>(bytes->size())), 0);
    EXPECT_EQ(uploaded.LevelBestScore, c.bests);
    StopProcess();
  }
}

}  // namespace
