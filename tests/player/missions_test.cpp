// Daily missions and achievement tiers: counting reports, completing at the target, claiming the
// coins once, and the red-dot hints.
#include <gtest/gtest.h>

#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Reports progress to the daily missions and achievement tiers through data(), then compares the
// live record with what reached the save. An entry's Nums is its progress and its Award its state:
// 0 in progress, 1 complete but unclaimed, 2 claimed. SetUp starts the process first, because the
// helpers and tests work on its data. Tests that expect no save call MarkUnsaved just before the
// step in question and ask SavedSinceMark after it, so earlier saves don't count.
class Missions : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    StartProcess();
  }

  // Lookups use at(), so an id the tables lack throws instead of quietly adding an empty entry.
  static const MissionCfg& Mission(int id) { return Configure::missionCfg.at(id); }
  // The index counts from 0, so Tier(2, 0) is the tier whose record entry is 201.
  static const AchiebeInfo* Tier(int typeId, size_t index) { return &Configure::achieveCfg.at(typeId).List.at(index); }

  // Nums/Award of every tier of an achievement type, "-" for a tier without an entry.
  std::vector<std::string> Tiers(int typeId) {
    std::vector<std::string> out;
    for (const AchiebeInfo& tier : Configure::achieveCfg.at(typeId).List) {
      const MsgState* s = record().Achievements.Find(tier.Id);
      out.push_back(s ? std::to_string(s->Nums) + "/" + std::to_string(s->Award) : "-");
    }
    return out;
  }

  // Writes the state straight into the live record, with no coins paid. The mission must have an
  // entry, since the result of MissionGet is dereferenced unchecked.
  void SetMissionAward(int id, int award) { data().MissionGet(id)->Award = award; }
};

TEST_F(Missions, WatchingAnAdCompletesItsMissionAtOnce) {
  data().MissionComplete(MissType::SeeAd, 5);
  EXPECT_EQ(data().MissionGet(2)->Nums, 1) << "whatever the target (3) and the amount";
  EXPECT_EQ(data().MissionGet(2)->Award, 1);
  EXPECT_EQ(SavedRecord().Missions.Find(2)->Award, 1);
}

TEST_F(Missions, CountedMissionCompletesAtItsTargetAndThenStops) {
  data().MissionComplete(MissType::PlayGame, 1);
  EXPECT_EQ(data().MissionGet(3)->Nums, 1);
  EXPECT_EQ(data().MissionGet(3)->Award, 0);
  data().MissionComplete(MissType::PlayGame, 1);
  EXPECT_EQ(data().MissionGet(3)->Nums, 2);
  EXPECT_EQ(data().MissionGet(3)->Award, 1);
  // Marked after the completing report, so only the third report is judged.
  MarkUnsaved();
  data().MissionComplete(MissType::PlayGame, 1);
  EXPECT_EQ(data().MissionGet(3)->Nums, 2);
  EXPECT_FALSE(SavedSinceMark()) << "a complete mission saves nothing";
}

// Three reports of 3 reach the target of 9; the fourth would make 12 and must leave 9.
TEST_F(Missions, StarsAreCappedAtTheTarget) {
  for (int i = 0; i < 4; ++i) data().MissionComplete(MissType::GetStars, 3);
  EXPECT_EQ(data().MissionGet(4)->Nums, 9);
  EXPECT_EQ(data().MissionGet(4)->Award, 1);
}

// Covers both halves of a missing mission: a table row without a record entry, then a record entry
// without a table row. The one mark spans both reports, so neither may save.
TEST_F(Missions, ReportsWithoutAMissionChangeNothing) {
  record().Missions.Clear();
  MarkUnsaved();
  data().MissionComplete(MissType::PlayGame, 1);
  EXPECT_EQ(data().MissionGet(3), nullptr);
  EXPECT_FALSE(SavedSinceMark());
  MsgState orphan;
  record().Missions.Set(9, orphan);  // in the record but not in the table
  data().MissionComplete(static_cast<MissType>(9), 1);
  EXPECT_EQ(*data().MissionGet(9), orphan);
  EXPECT_FALSE(SavedSinceMark());
}

// A claim returns the coins paid, here 30, or -1 when there is nothing to claim, whether the
// mission is unfinished or already claimed. The single report of 2 meets the target at once.
TEST_F(Missions, ClaimingPaysOnce) {
  EXPECT_EQ(data().MissionAward(Mission(3), nullptr, nullptr), -1) << "in progress";
  data().MissionComplete(MissType::PlayGame, 2);
  EXPECT_EQ(data().MissionAward(Mission(3), nullptr, nullptr), 30);
  EXPECT_EQ(data().GetGolds(), 30);
  EXPECT_EQ(data().MissionGet(3)->Award, 2);
  const MsgPlayer saved = SavedRecord();
  EXPECT_EQ(saved.Golds, 30);
  EXPECT_EQ(saved.Missions.Find(3)->Award, 2);
  EXPECT_EQ(data().MissionAward(Mission(3), nullptr, nullptr), -1);
  EXPECT_EQ(data().GetGolds(), 30);
}

// Missions 1 and 5 are claimed, 2 and 4 are complete and 3 is still in progress, so the count is
// 2.
TEST_F(Missions, RedPointAndCountFollowCompleteMissions) {
  EXPECT_FALSE(data().HaveMissionRedPoint());
  SetMissionAward(1, 2);
  SetMissionAward(5, 2);
  EXPECT_FALSE(data().HaveMissionRedPoint()) << "claimed missions need no hint";
  SetMissionAward(2, 1);
  SetMissionAward(4, 1);
  EXPECT_TRUE(data().HaveMissionRedPoint());
  EXPECT_EQ(data().MissionCompleteNum(), 2);
}

// Each tier keeps its own entry, and a report adds to every unfinished one up to that tier's
// target. After 50 single reports the first tier still reads 10, and the report of 1000 lifts only
// the third, from 50 to 100.
TEST_F(Missions, AchievementTiersCountInParallel) {
  const int bricks = static_cast<int>(AchieveType::HorizontalNum);  // tiers 10, 50, 100
  data().AchieveComplete(AchieveType::HorizontalNum, 1);
  EXPECT_EQ(Tiers(bricks), (std::vector<std::string>{"1/0", "1/0", "1/0"}));
  for (int i = 1; i < 10; ++i) data().AchieveComplete(AchieveType::HorizontalNum, 1);
  EXPECT_EQ(Tiers(bricks), (std::vector<std::string>{"10/1", "10/0", "10/0"}));
  for (int i = 10; i < 50; ++i) data().AchieveComplete(AchieveType::HorizontalNum, 1);
  EXPECT_EQ(Tiers(bricks), (std::vector<std::string>{"10/1", "50/1", "50/0"}));
  data().AchieveComplete(AchieveType::HorizontalNum, 1000);
  EXPECT_EQ(Tiers(bricks), (std::vector<std::string>{"10/1", "50/1", "100/1"}));
  EXPECT_EQ(SavedRecord().Achievements, record().Achievements);
}

// Only 201 has an entry, complete at 10 and claimed. The report creates the other two from that 10
// and adds its 1, giving 11, while the claimed tier keeps its state.
TEST_F(Missions, ATierAddedLaterStartsFromTheLastCompleteOne) {
  MsgState claimed;
  claimed.Nums = 10;
  claimed.Award = 2;
  record().Achievements.Set(201, claimed);
  data().AchieveComplete(AchieveType::HorizontalNum, 1);
  EXPECT_EQ(Tiers(2), (std::vector<std::string>{"10/2", "11/0", "11/0"}));
}

TEST_F(Missions, AchievementTypeWithoutTiersIsLoggedAndNotSaved) {
  MarkUnsaved();
  data().AchieveComplete(AchieveType::UseBackItemNum, 1);
  EXPECT_TRUE(Logged("get achievement config error 7"));
  EXPECT_TRUE(record().Achievements.empty());
  EXPECT_FALSE(SavedSinceMark());
}

// A null tier, a tier without an entry and an unfinished tier are all refused. The report of 10
// completes tier 0 and leaves tier 1 at 10 of 50, so only the first can pay its 5 coins.
TEST_F(Missions, AchievementClaimPaysOncePerTier) {
  EXPECT_FALSE(data().AchieveAward(nullptr, nullptr, nullptr));
  EXPECT_FALSE(data().AchieveAward(Tier(2, 0), nullptr, nullptr)) << "no entry yet";
  data().AchieveComplete(AchieveType::HorizontalNum, 10);
  EXPECT_FALSE(data().AchieveAward(Tier(2, 1), nullptr, nullptr)) << "in progress";
  EXPECT_TRUE(data().AchieveAward(Tier(2, 0), nullptr, nullptr));
  EXPECT_EQ(data().GetGolds(), 5);
  EXPECT_EQ(SavedRecord().Achievements.Find(201)->Award, 2);
  EXPECT_EQ(SavedRecord().Golds, 5);
  EXPECT_FALSE(data().AchieveAward(Tier(2, 0), nullptr, nullptr));
  EXPECT_EQ(data().GetGolds(), 5);
}

TEST_F(Missions, AchieveGetReturnsTheLastTierReached) {
  EXPECT_EQ(data().AchieveGet(2), nullptr) << "no tier reported";
  data().AchieveComplete(AchieveType::HorizontalNum, 1);
  EXPECT_EQ(data().AchieveGet(2), nullptr) << "the first tier is in progress";
  // 1 + 49 completes 201 and 202 together and leaves 203 at 50 of 100, so 202 is the last tier
  // reached. The pointers are compared, so the result must be the record's own entry and not a
  // copy.
  data().AchieveComplete(AchieveType::HorizontalNum, 49);
  record().Achievements.Find(201)->Award = 2;
  record().Achievements.Find(202)->Award = 2;
  EXPECT_EQ(data().AchieveGet(2), record().Achievements.Find(202));
  data().AchieveComplete(AchieveType::HorizontalNum, 50);
  EXPECT_EQ(data().AchieveGet(2), record().Achievements.Find(203)) << "every tier reached";
  EXPECT_EQ(data().AchieveGet(12), nullptr) << "a type without tiers";
}

// One report completes the first tier of type 4, and claiming that tier clears the hint again.
TEST_F(Missions, AchievementRedPoint) {
  EXPECT_FALSE(data().HaveAchieveRedPoint());
  data().AchieveComplete(AchieveType::AddBallsNum, 1);
  EXPECT_TRUE(data().HaveAchieveRedPoint());
  data().AchieveAward(Tier(4, 0), nullptr, nullptr);
  EXPECT_FALSE(data().HaveAchieveRedPoint());
}

// The first restart stays on the same day and keeps the mission's count. Only the restart after
// the clock has moved a day finds it back at 0.
TEST_F(Missions, ProgressCarriesOverRestartsButMissionsResetNextDay) {
  data().MissionComplete(MissType::PlayGame, 1);
  data().AchieveComplete(AchieveType::HorizontalNum, 5);
  Restart();
  EXPECT_EQ(data().MissionGet(3)->Nums, 1);
  AdvanceDays(1);
  Restart();
  EXPECT_EQ(data().MissionGet(3)->Nums, 0);
  EXPECT_EQ(Tiers(2), (std::vector<std::string>{"5/0", "5/0", "5/0"})) << "achievements stay";
}

}  // namespace
