// The player record's load at start-up: the new-player record, the day rollover with the login
// run over several simulated days, the fix-ups of old records, the save file's envelope and the
// device settings.
#include <gtest/gtest.h>

#include "engine/settings/SettingsStore.h"
#include "player/GameDataFixture.h"

namespace {

using qztest::GameDataFixture;

// Runs the start-up load against a prepared data directory and checks its result in memory and on
// disk. A case either starts with no save file or writes an earlier record with WriteSaveFile,
// then calls StartProcess, which loads, completes and saves the record. Comparing SavedRecord with
// record shows that the load's changes reached the file. Restart stands for the next launch, and
// AdvanceDays moves the clock between launches. Two parameterised suites cover the day rollover
// and the completion of older records; the last cases cover the envelope and the device settings.
class GameDataLoad : public GameDataFixture {};

// Lists the keys in the map's own iteration order without sorting, so comparisons also pin the
// order of the missions.
std::vector<int> Keys(const MsgStateMap& map) {
  std::vector<int> keys;
  for (const auto& [key, state] : map) keys.push_back(key);
  return keys;
}

TEST_F(GameDataLoad, FreshDataDirectoryHoldsTheNewPlayerRecord) {
  StartProcess();
  ASSERT_TRUE(std::filesystem::exists(savePath()));
  const MsgPlayer saved = SavedRecord();
  EXPECT_EQ(saved.DataVersion, 1);
  EXPECT_EQ(saved.BallList, std::vector<int>{1});
  EXPECT_EQ(saved.BallShape, 1);
  EXPECT_EQ(saved.GoodsCount, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(saved.NowDays, StartDay());
  ASSERT_TRUE(saved.LevelInfo);
  EXPECT_EQ(saved.LevelInfo->LevelUnlock, 1);
  EXPECT_EQ(saved.LevelInfo->GameState, 0);
  ASSERT_TRUE(saved.SevenLogin);
  EXPECT_EQ(saved.SevenLogin->LastDays, 0);
  ASSERT_TRUE(saved.Vip);
  EXPECT_EQ(saved.Golds, 0);
  EXPECT_EQ(saved.DayAward, 0);
  EXPECT_TRUE(saved.Achievements.empty());
  // One zero state per mission, in the table's order rather than by id.
  EXPECT_EQ(Keys(saved.Missions), (std::vector<int>{1, 2, 3, 5, 4}));
  for (const auto& [id, state] : saved.Missions) {
    ASSERT_TRUE(state) << id;
    EXPECT_EQ(*state, MsgState{}) << id;
  }
  EXPECT_EQ(saved, record());
  EXPECT_EQ(data().BallHurt, 1);
  EXPECT_EQ(data().ScoreAddition, 0);
}

TEST_F(GameDataLoad, LoadReportsWhetherTheDayRolledOver) {
  StartProcess();
  // StartProcess has already moved the record to today, so there is no day left to roll over.
  EXPECT_FALSE(data().GetPlayerData()) << "a second load on the same day changes nothing";
  // Both files have to go: with only the save file missing, the load would go on from the .bak
  // copy and find today's date in it.
  std::filesystem::remove(savePath());
  std::filesystem::remove(savePath() + ".bak");
  EXPECT_TRUE(data().GetPlayerData()) << "no save file nor last copy: a new player, whose first day rolls over";
  EXPECT_EQ(SavedRecord(), record()) << "the load's skin step saved it";
  AdvanceDays(1);
  EXPECT_TRUE(data().GetPlayerData());
}

TEST_F(GameDataLoad, SecondStartOnTheSameDayKeepsTheMissions) {
  StartProcess();
  data().MissionComplete(MissType::PlayGame, 1);
  // Six hours from the fixture's noon is still the same day, so the restart must keep the
  // mission's progress.
  platform::SystemClock::Advance(6 * 3600);
  Restart();
  ASSERT_NE(data().MissionGet(3), nullptr);
  EXPECT_EQ(data().MissionGet(3)->Nums, 1);
  EXPECT_EQ(record().NowDays, StartDay());
}

// One earlier record and what the load should make of it. The earlier day is StartDay() minus
// daysSinceLastStart, so -1 puts the last start on tomorrow's date. wantMissionsReset also tells
// whether NowDays moves to today.
struct RolloverCase {
  const char* name;
  int daysSinceLastStart;  // negative: the device clock was set back
  int lastDays, rewardDays;
  int wantLastDays, wantRewardDays;
  bool wantMissionsReset;
};
void PrintTo(const RolloverCase& c, std::ostream* os) { *os << c.name; }

class GameDataRollover : public GameDataFixture, public ::testing::WithParamInterface<RolloverCase> {};

TEST_P(GameDataRollover, MovesTheLoginRunAndResetsMissions) {
  const RolloverCase& c = GetParam();
  MsgPlayer earlier;
  earlier.NowDays = StartDay() - c.daysSinceLastStart;
  earlier.SevenLogin.emplace();
  earlier.SevenLogin->LastDays = c.lastDays;
  earlier.SevenLogin->RewardDays = c.rewardDays;
  // Non-zero progress on mission 3 makes a reset visible; a zero state would look the same whether
  // it was kept or rebuilt.
  MsgState progress;
  progress.Nums = 2;
  progress.Award = 1;
  earlier.Missions.Set(3, progress);
  // A rollover rebuilds the list from the table, so id 99 disappears; without a rollover it stays,
  // which shows that the list was not touched.
  earlier.Missions.Set(99, MsgState{});  // a mission the table no longer has
  WriteSaveFile(earlier);

  StartProcess();
  EXPECT_EQ(record().SevenLogin->LastDays, c.wantLastDays);
  EXPECT_EQ(record().SevenLogin->RewardDays, c.wantRewardDays);
  if (c.wantMissionsReset) {
    EXPECT_EQ(record().NowDays, StartDay());
    EXPECT_EQ(Keys(record().Missions), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_EQ(*data().MissionGet(3), MsgState{});
  } else {
    // With the clock set back, the recorded day stays ahead of the clock instead of being pulled
    // back to it.
    EXPECT_EQ(record().NowDays, earlier.NowDays);
    EXPECT_EQ(Keys(record().Missions), (std::vector<int>{3, 99}));
    EXPECT_EQ(*data().MissionGet(3), progress);
  }
  EXPECT_EQ(SavedRecord(), record());
}

// On the next day the run grows by one and RewardDays stays, so 3 and 2 become 4 and 2. After a
// run of 7 it restarts at 1 with RewardDays 0. A gap of two days or more sets both to 0, while the
// same day or an earlier clock changes nothing.
INSTANTIATE_TEST_SUITE_P(Days, GameDataRollover,
                         ::testing::Values(RolloverCase{"NextDayAfterRunOf3", 1, 3, 2, 4, 2, true},
                                           RolloverCase{"NextDayAfterRunOf7", 1, 7, 5, 1, 0, true},
                                           RolloverCase{"TwoDaysLater", 2, 3, 2, 0, 0, true},
                                           RolloverCase{"AMonthLater", 30, 6, 6, 0, 0, true},
                                           RolloverCase{"SameDay", 0, 3, 2, 3, 2, false},
                                           RolloverCase{"ClockSetBack", -1, 3, 2, 3, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Daily starts from a new player on: the run counts 0 (first day), 1 .. 7, wraps to 1, and a
// missed day breaks it.
TEST_F(GameDataLoad, LoginRunOverSimulatedDays) {
  // dayOffset counts from the fixture's first day, not from the previous start.
  struct Start {
    int dayOffset;
    int wantLastDays;
  };
  // The step from 9 to 11 leaves out day 10, so the run falls to 0 there and day 12 counts as 1
  // again.
  const Start starts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                          {6, 6}, {7, 7}, {8, 1}, {9, 2}, {11, 0}, {12, 1}};
  int day = 0;
  for (const Start& s : starts) {
    // AdvanceDays moves the clock relative to where it stands, so only the difference from the
    // previous offset is passed; the first pass advances by 0.
    AdvanceDays(s.dayOffset - day);
    day = s.dayOffset;
    Restart();
    EXPECT_EQ(record().SevenLogin->LastDays, s.wantLastDays) << "day " << s.dayOffset;
    EXPECT_EQ(record().NowDays, StartDay() + s.dayOffset);
  }
}

// A change to a common base record and the check on the loaded result. before runs ahead of
// writing the save file, and check sees the live record after the start.
struct FixUpCase {
  const char* name;
  std::function<void(MsgPlayer&)> before;
  std::function<void(const MsgPlayer&)> check;
};
void PrintTo(const FixUpCase& c, std::ostream* os) { *os << c.name; }

class GameDataFixUp : public GameDataFixture, public ::testing::WithParamInterface<FixUpCase> {};

TEST_P(GameDataFixUp, OlderRecordsAreCompletedOnLoad) {
  MsgPlayer earlier;
  // Today's date keeps the day rollover out of these cases, so the differences come from the
  // completion steps.
  earlier.NowDays = StartDay();
  // The base differs from a new player's record in skins and goods, so a value replaced by its
  // default cannot pass for one that was kept.
  earlier.BallList = {1, 2};
  earlier.BallShape = 2;
  earlier.GoodsCount = {5, 6, 7};
  GetParam().before(earlier);
  WriteSaveFile(earlier);
  StartProcess();
  GetParam().check(record());
  EXPECT_EQ(SavedRecord(), record()) << "the skin step saves the load's changes";
}

INSTANTIATE_TEST_SUITE_P(
    Records, GameDataFixUp,
    ::testing::Values(FixUpCase{"EmptyGoodsGetThreeOfOne", [](MsgPlayer& p) { p.GoodsCount.clear(); },
                                [](const MsgPlayer& p) {
                                  EXPECT_EQ(p.GoodsCount, (std::vector<int>{1, 1, 1}));
                                }},
                      FixUpCase{"TwoGoodsAreLeftAlone",
                                [](MsgPlayer& p) {
                                  // Neither a list shorter than three nor a count of zero is
                                  // topped up; only an empty list gets the default.
                                  p.GoodsCount = {4, 0};
                                },
                                [](const MsgPlayer& p) {
                                  EXPECT_EQ(p.GoodsCount, (std::vector<int>{4, 0}));
                                }},
                      FixUpCase{"NoSkinsGetTheFreeOne",
                                [](MsgPlayer& p) {
                                  p.BallList.clear();
                                  // Skin 3 is in use but no longer owned once the list is empty,
                                  // so the load must replace the skin in use along with the list.
                                  p.BallShape = 3;
                                },
                                [](const MsgPlayer& p) {
                                  EXPECT_EQ(p.BallList, std::vector<int>{1});
                                  EXPECT_EQ(p.BallShape, 1);
                                }},
                      FixUpCase{"SkinsAreKept", [](MsgPlayer&) {},
                                [](const MsgPlayer& p) {
                                  EXPECT_EQ(p.BallList, (std::vector<int>{1, 2}));
                                  EXPECT_EQ(p.BallShape, 2);
                                }},
                      FixUpCase{"NewerDataVersionIsSetToOne", [](MsgPlayer& p) { p.DataVersion = 7; },
                                [](const MsgPlayer& p) { EXPECT_EQ(p.DataVersion, 1); }},
                      FixUpCase{"MissingSubRecordsAreCreated",
                                [](MsgPlayer& p) {
                                  // These three parts are optional in the record, and the game
                                  // reads them without a check after a start, as other cases here
                                  // do with SevenLogin.
                                  p.SevenLogin.reset();
                                  p.Vip.reset();
                                  p.LevelInfo.reset();
                                },
                                [](const MsgPlayer& p) {
                                  EXPECT_TRUE(p.SevenLogin);
                                  EXPECT_TRUE(p.Vip);
                                  ASSERT_TRUE(p.LevelInfo);
                                  EXPECT_EQ(p.LevelInfo->LevelUnlock, 1);
                                }},
                      FixUpCase{"UnlockedLevelIsKept",
                                [](MsgPlayer& p) {
                                  p.LevelInfo.emplace();
                                  // 42 differs from the default of 1, so overwriting an existing
                                  // LevelInfo would show.
                                  p.LevelInfo->LevelUnlock = 42;
                                },
                                [](const MsgPlayer& p) { EXPECT_EQ(p.LevelInfo->LevelUnlock, 42); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataLoad, LoadAppliesTheSkinInUse) {
  MsgPlayer earlier;
  earlier.BallList = {1, 3};
  earlier.BallShape = 3;
  WriteSaveFile(earlier);
  StartProcess();
  // These values are not set by the test: the load derives them from BallShape 3. A new player
  // with skin 1 gets 1 and 0 instead.
  EXPECT_EQ(data().BallHurt, 3);
  EXPECT_EQ(data().ScoreAddition, 25);
  EXPECT_EQ(data().GetCurBallShape(), "ball3");
}

TEST_F(GameDataLoad, EmptyRecordIsSavedAsThe28ByteEnvelope) {
  StartProcess();
  // Calls SaveFile directly with no record bytes, so what lands on disk is the envelope alone.
  ASSERT_TRUE(data().SaveFile({}));
  // The exact bytes are pinned because existing save files have to stay readable; a change here is
  // a change of the file format.
  const std::vector<uint8_t> want = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x01, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x0B};
  EXPECT_EQ(ReadBytes(savePath()), want);
  EXPECT_EQ(data().GetFile(), std::vector<uint8_t>{});
}

TEST_F(GameDataLoad, SaveFileWrapsTheEncodedRecord) {
  StartProcess();
  data().AddGolds(300, nullptr, nullptr, nullptr);
  const std::vector<uint8_t> file = ReadBytes(savePath());
  const std::vector<uint8_t> encoded = Encode(record());
  // Asserted rather than expected, because the slice below would run outside the buffer if the
  // file were too short.
  ASSERT_EQ(file.size(), 28 + encoded.size());
  // The record sits after 27 bytes and is followed by a single closing byte, which together make
  // the 28 bytes of the empty envelope.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 27, file.end() - 1), encoded);
  EXPECT_EQ(data().GetFile(), encoded);
}

TEST_F(GameDataLoad, SoundSetting) {
  StartProcess();
  EXPECT_TRUE(data().IsPlayAudio()) << "absent";
  // Only a stored 1 means on. An absent setting also counts as on, so the default cannot be told
  // from the stored number alone.
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}};
  for (auto [stored, on] : cases) {
    data().SetPlayAudio(stored);
    EXPECT_EQ(data().IsPlayAudio(), on) << stored;
  }
}

TEST_F(GameDataLoad, CloudSignInSetting) {
  StartProcess();
  // Unlike sound, this setting is off until it has been stored as 1.
  EXPECT_FALSE(data().IsUseGooglePlay()) << "absent";
  data().SetUseGooglePlay(0);
  EXPECT_FALSE(data().IsUseGooglePlay());
  data().SetUseGooglePlay(1);
  EXPECT_TRUE(data().IsUseGooglePlay());
  Restart();
  EXPECT_TRUE(data().IsUseGooglePlay()) << "kept on the device";
}

// The language is Configure's, which the translations follow; it is read once per process like
// the other device settings.
TEST_F(GameDataLoad, LanguageIsReadOncePerProcess) {
  StartProcess();
  Configure& configure = *Configure::instance;
  EXPECT_EQ(configure.GetLanguage(), 0);
  // Writes to the store behind Configure's back; the value already read in this process keeps
  // being returned.
  engine::SettingsStore::SetInt("language", 2);
  EXPECT_EQ(configure.GetLanguage(), 0) << "a change by other means is not seen";
  configure.SetLanguage(1);
  EXPECT_EQ(configure.GetLanguage(), 1);
  Restart();
  // The instance is fetched again after the restart instead of using the earlier reference.
  // Reading 1, not 2, shows that SetLanguage replaced the stored value as well as the one in
  // memory.
  EXPECT_EQ(Configure::instance->GetLanguage(), 1);
}

TEST_F(GameDataLoad, AccountSettingDefaultsToEmpty) {
  StartProcess();
  EXPECT_EQ(data().GetGMail(), "");
  data().SetGMail("player-17");
  // Nothing of the running process is relied on after this, so the name must come back from the
  // device settings.
  Restart();
  EXPECT_EQ(data().GetGMail(), "player-17");
}

TEST_F(GameDataLoad, RatingIsKeptInTheRecord) {
  StartProcess();
  EXPECT_FALSE(data().IsEvaluate());
  data().SetEvaluate();
  // Reads the saved copy, so setting the flag in memory alone would not pass.
  EXPECT_TRUE(SavedRecord().Evaluate);
}

}  // namespace
