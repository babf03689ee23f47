// The missions and achievements dialog in the real level scene, opened by the HUD's mission
// button: the tab it opens on, what each cell shows, claiming one award and claiming all with
// their coins, states and coin flight, the notice of a day with every mission claimed, the pages
// of the achievements, the back key and the captions in the player's language.
#include <string>

#include "ProgressFixture.h"
#include "play/BackDeviceGame.h"
#include "play/EndlessFixture.h"
#include "screens/UIMission.h"

namespace {

// Each test starts in a running level whose progress has just been reset, then sets the mission
// and achievement records it needs before it opens the dialog. Records go in first because the
// button picks the tab, and the cells are filled, from what is recorded at that moment.
class MissionDialog : public ProgressFixture {
 protected:
  void SetUp() override {
    // The qualified call goes straight to HudFixture, so a SetUp added to a class between it and
    // this one would not run here.
    HudFixture::SetUp();
    StartCeiling();
    FreshDay();
  }
};

// The rows open and close the dialog in the same level, so each row also proves that the previous
// close left the button usable. Missions win the choice of tab: with both kinds waiting the dialog
// opens on tab 1, and only an achievement waiting alone leads to tab 2.
TEST_F(MissionDialog, TheMissionButtonOpensTheTabOfTheAwardsWaitingAndCloseClearsTheDialog) {
  struct Case {
    const char* awards;
    bool mission, achievement;
    int tab;
  };
  const Case cases[] = {
      {"none", false, false, 1},
      {"an achievement", false, true, 2},
      {"a mission and an achievement", true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awards);
    // The rows share one player record, so the awards of the row before must be reset before this
    // row sets its own.
    FreshDay();
    if (c.mission) SetMission(0, Mission(0).Num, AwardState::Complete);
    if (c.achievement) SetTier(1, 0, Achievement(1).List[0].Num, AwardState::Complete);
    OpenByButton();
    const Json dialog = Dialog();
    // This is an assertion rather than an expectation because everything below reads fields of the
    // dialog, which mean nothing if it is null.
    ASSERT_FALSE(dialog.is_null()) << "the dialog did not open";
    EXPECT_EQ(dialog["tabid"], c.tab);
    EXPECT_EQ(dialog["tab"], c.tab);
    EXPECT_EQ(dialog["tabs"]["tab1Img"], c.tab == 1 ? "Sprites/tab-hover" : "Sprites/tab");
    EXPECT_EQ(dialog["tabs"]["tab2Img"], c.tab == 2 ? "Sprites/tab-hover" : "Sprites/tab");
    EXPECT_EQ(dialog["counters"]["gold"], std::to_string(Golds())) << "a copy of the HUD's coin counter";
    EXPECT_EQ(dialog["counters"]["star"], Hud()["labels"]["StarTxt"]);

    driver.Click(std::string(kDialog) + "/Box/ButtonClose");
    // The checks come a frame after the click, so the dialog does not have to be gone within the
    // click itself.
    driver.Frames(1);
    EXPECT_TRUE(Dialogs().is_null());
    EXPECT_FALSE(UIMission::instance) << "the instance is cleared with the dialog";
  }
}

TEST_F(MissionDialog, TheTabsSwitchPages) {
  OpenByButton();
  driver.Click(std::string(kDialog) + "/Box/Tab2");
  EXPECT_EQ(Dialog()["tab"], 2);
  // The way back uses the operation behind the tabs instead of a click, since only the operation
  // can be given an index such as 3 that has no tab to click.
  driver.Call("UIMission", "TabBtnClick", {{"index", 1}});
  EXPECT_EQ(Dialog()["tab"], 1);
  driver.Call("UIMission", "TabBtnClick", {{"index", 3}});
  EXPECT_EQ(Dialog()["tab"], 1) << "a tab that is not there changes nothing";
}

// The four missions cover the four situations: complete, in progress, claimed and without a
// record. The claimed one drops out of both the list and the total, so the count reads 1 complete
// of 3 listed.
TEST_F(MissionDialog, EachMissionStillToClaimShowsItsProgressAndItsButton) {
  const MissionCfg& counting = Mission(1);  // a target above 1
  // Mission 1 is recorded with a count of 1 below, which is only short of the target if the target
  // is higher.
  ASSERT_GT(counting.Num, 1);
  SetMission(0, Mission(0).Num, AwardState::Complete);
  SetMission(1, 1, AwardState::InProgress);
  SetMission(2, Mission(2).Num, AwardState::Claimed);
  // Storing nullopt leaves the mission without a record. It must still get a cell, counted from 0
  // and with the same button as a mission in progress.
  Record().Missions.Set(Mission(3).Id, std::nullopt);  // no progress yet
  OpenByButton();
  const Json dialog = Dialog();
  ASSERT_EQ(dialog["missions"]["cells"].size(), 3u) << "a claimed mission is not listed";
  EXPECT_TRUE(MissionCell(2).is_null());
  EXPECT_EQ(dialog["labels"]["completeNum"], "1/3");
  EXPECT_EQ(dialog["labels"]["titleTxt"], "Task");
  EXPECT_EQ(dialog["labels"]["mClaimAll"], "Claim all");

  struct Case {
    int k, nums;
    const char* caption;
    const char* picture;
  };
  // Index 2 is left out because the claimed mission has no cell to compare.
  const Case cases[] = {{0, Mission(0).Num, "Receive", "Sprites/mission_btn"},
                        {1, 1, "GO!", "Sprites/mission_btn2"},
                        {3, 0, "GO!", "Sprites/mission_btn2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Mission(c.k).Title);
    const Json cell = MissionCell(c.k);
    ASSERT_FALSE(cell.is_null());
    const MissionCfg& m = Mission(c.k);
    EXPECT_EQ(cell["Title"], m.Title);
    std::string desc = m.Desc;
    // The first capital X in the description stands for the target number. Every mission listed in
    // the cases needs one: without it find returns npos and replace throws std::out_of_range.
    desc.replace(desc.find('X'), 1, std::to_string(m.Num));
    EXPECT_EQ(cell["Desc"], desc);
    EXPECT_EQ(cell["Award"], "x" + std::to_string(m.AddGolds));
    EXPECT_EQ(cell["JinduTxt"], std::to_string(c.nums) + "/" + std::to_string(m.Num));
    EXPECT_FLOAT_EQ(cell["bar"].get<float>(), Bar(c.nums, m.Num));
    EXPECT_EQ(cell["BtnTxt"], c.caption);
    EXPECT_EQ(cell["button"], c.picture);
  }
}

// The payment and the claimed state are checked right after the click, before any further frame,
// while the cell and the coin flight are checked a frame later. The flight is only display: the
// balance is already final when the coins set off.
TEST_F(MissionDialog, ClaimingOneMissionPaysItFliesTheCoinsAndTakesTheCellAway) {
  SetMission(0, Mission(0).Num, AwardState::Complete);
  SetMission(1, 1, AwardState::InProgress);
  const int before = Golds();
  OpenByButton();

  // A mission on its way ignores its button.
  driver.Click(std::string(kDialog) + "/Box/Tab1View/MissionList/CellMission" + std::to_string(Mission(1).Id) +
               "/Btn");
  EXPECT_EQ(Golds(), before);
  EXPECT_FALSE(MissionCell(1).is_null());

  driver.Click(std::string(kDialog) + "/Box/Tab1View/MissionList/CellMission" + std::to_string(Mission(0).Id) +
               "/Btn");
  EXPECT_EQ(Golds(), before + Mission(0).AddGolds);
  EXPECT_EQ(Record().Missions.Find(Mission(0).Id)->Award, AwardState::Claimed);
  EXPECT_EQ(GameData::instance->playerData->Golds, before + Mission(0).AddGolds);
  driver.Frames(1);
  Json dialog = Dialog();
  EXPECT_TRUE(MissionCell(0).is_null()) << "a claimed mission leaves the list at once";
  // Claiming lowers both numbers: the complete mission is no longer waiting and no longer listed,
  // which leaves 3 of the 4 missions with none complete.
  EXPECT_EQ(dialog["labels"]["completeNum"], "0/3");
  EXPECT_TRUE(dialog["counters"]["flight"]["flying"].get<bool>()) << "the coins fly to the copied counter";

  ASSERT_TRUE(UntilCoinLanded());
  dialog = Dialog();
  EXPECT_FALSE(dialog["counters"]["flight"]["coinShown"].get<bool>());
  EXPECT_EQ(dialog["counters"]["gold"], std::to_string(before + Mission(0).AddGolds));
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The expected payment is summed from the configuration, so changed rewards need no edit here. The
// counts do: "4/4" holds only while exactly four missions are configured.
TEST_F(MissionDialog, ClaimAllPaysEveryCompleteMissionAndTheNoticeFollows) {
  const int before = Golds();
  int sum = 0;
  for (int k = 0; k < static_cast<int>(Configure::missionCfg.size()); ++k) {
    SetMission(k, Mission(k).Num, AwardState::Complete);
    sum += Mission(k).AddGolds;
  }
  OpenByButton();
  EXPECT_EQ(Dialog()["labels"]["completeNum"], "4/4");
  // Every mission is complete at this point but none is claimed, so the notice must wait for the
  // claims and not for the completed targets.
  EXPECT_FALSE(Dialog()["allDone"].get<bool>());

  driver.Click(std::string(kDialog) + "/Box/Tab1View/ClaimAll");
  EXPECT_EQ(Golds(), before + sum);
  for (const auto& [id, m] : Configure::missionCfg) EXPECT_EQ(Record().Missions.Find(id)->Award, AwardState::Claimed);
  driver.Frames(1);
  Json dialog = Dialog();
  EXPECT_TRUE(dialog["missions"]["cells"].empty());
  EXPECT_EQ(dialog["labels"]["completeNum"], "0/0");
  EXPECT_TRUE(dialog["allDone"].get<bool>()) << "the notice once nothing is left to claim";
  EXPECT_EQ(dialog["labels"]["NoMissionTxt"], "Today's task has been completed, refresh at 00:00 every day");
  ASSERT_TRUE(UntilCoinLanded());
  EXPECT_EQ(Dialog()["counters"]["gold"], std::to_string(before + sum));

  // Opened again on a day with every mission claimed: the notice, and no list.
  driver.Call("UIMission", "CloseBtnClick", nullptr);
  OpenByButton();
  dialog = Dialog();
  // This dialog has seen no claim of its own, so the notice has to come from the recorded states
  // alone.
  EXPECT_TRUE(dialog["allDone"].get<bool>());
  EXPECT_TRUE(dialog["missions"]["cells"].empty());
  EXPECT_EQ(dialog["labels"]["completeNum"], "0/0");
}

// The cell shows the first tier not yet claimed, or the last tier once all are claimed. Four
// achievements cover an untouched chain, one part way, one finished and one with an award waiting.
TEST_F(MissionDialog, AnAchievementShowsTheTierThePlayerIsOn) {
  const AchieveCfg& chain = Achievement(1);
  ASSERT_GE(chain.List.size(), 3u);
  // Tiers 1 and 2 claimed; tier 3 recorded below what tier 2 reached (a tier added later).
  SetTier(1, 0, chain.List[0].Num, AwardState::Claimed);
  SetTier(1, 1, chain.List[1].Num, AwardState::Claimed);
  // The count of 3 is deliberately lower than the target of tier 2, which is already claimed. The
  // cell is expected to show tier 2's target as the progress towards tier 3, as the second row of
  // the table states.
  SetTier(1, 2, 3, AwardState::InProgress);
  const AchieveCfg& done = Achievement(2);
  for (size_t t = 0; t < done.List.size(); ++t) SetTier(2, static_cast<int>(t), done.List[t].Num, AwardState::Claimed);
  SetTier(3, 0, Achievement(3).List[0].Num, AwardState::Complete);
  OpenByButton();

  struct Case {
    int k;
    // The reference points into the loaded configuration, so the achievement lists must stay in
    // place while the table is in use.
    const AchiebeInfo& tier;
    int nums, award;
    bool canAward;
    const char* caption;
  };
  const Case cases[] = {
      {0, Achievement(0).List[0], 0, AwardState::InProgress, false, "GO!"},  // nothing reported yet
      {1, chain.List[2], chain.List[1].Num, AwardState::InProgress, false, "GO!"},
      {2, done.List.back(), done.List.back().Num, AwardState::Claimed, false, "Received"},
      {3, Achievement(3).List[0], Achievement(3).List[0].Num, AwardState::Complete, true, "Receive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Achievement(c.k).Title);
    const Json cell = AchievementCell(c.k);
    ASSERT_FALSE(cell.is_null());
    EXPECT_EQ(cell["tier"], c.tier.Id);
    EXPECT_EQ(cell["award"], c.award);
    EXPECT_EQ(cell["canAward"], c.canAward);
    EXPECT_EQ(cell["Award"], "X" + std::to_string(c.tier.AddGolds));
    EXPECT_EQ(cell["JinduTxt"], std::to_string(c.nums) + "/" + std::to_string(c.tier.Num));
    // Only the presence of the target number in the description is checked, not its whole wording.
    EXPECT_NE(cell["Desc"].get<std::string>().find(std::to_string(c.tier.Num)), std::string::npos);
    EXPECT_FLOAT_EQ(cell["bar"].get<float>(), Bar(c.nums, c.tier.Num));
    EXPECT_EQ(cell["BtnTxt"], c.caption);
  }
  EXPECT_EQ(Record().Achievements.Find(chain.List[2].Id)->Nums, 3)
      << "the dialog only shows; the record keeps its count";
  // Only achievement 3 has an award waiting. The finished achievement still counts in the total,
  // unlike a claimed mission, which leaves it.
  EXPECT_EQ(Dialog()["labels"]["aCompleteNum"], "1/" + std::to_string(Configure::achieveCfg.size()));
}

// Achievement 1 has two complete tiers and achievement 4 has one, followed by a tier in progress.
// That is three claimable tiers but a count of 2, because the count is of achievements. Claim all
// then pays the first tier of each and leaves the second tier of achievement 1 complete.
TEST_F(MissionDialog, ClaimAllOnAchievementsClaimsOneTierOfEach) {
  const AchieveCfg& twice = Achievement(1);
  const AchieveCfg& once = Achievement(4);
  SetTier(1, 0, twice.List[0].Num, AwardState::Complete);
  SetTier(1, 1, twice.List[1].Num, AwardState::Complete);
  SetTier(4, 0, once.List[0].Num, AwardState::Complete);
  SetTier(4, 1, once.List[0].Num, AwardState::InProgress);
  const int before = Golds();
  const std::string all = std::to_string(Configure::achieveCfg.size());
  OpenByButton();
  EXPECT_EQ(Dialog()["tab"], 2);
  EXPECT_EQ(Dialog()["labels"]["aCompleteNum"], "2/" + all);

  driver.Click(std::string(kDialog) + "/Box/Tab2View/ClaimAll");
  EXPECT_EQ(Golds(), before + twice.List[0].AddGolds + once.List[0].AddGolds);
  EXPECT_EQ(Record().Achievements.Find(twice.List[1].Id)->Award, AwardState::Complete) << "one tier per achievement";
  Json cell = AchievementCell(1);
  EXPECT_EQ(cell["tier"], twice.List[1].Id) << "the cell moves on to the next tier";
  EXPECT_TRUE(cell["canAward"].get<bool>());
  EXPECT_EQ(AchievementCell(4)["tier"], once.List[1].Id);
  EXPECT_EQ(AchievementCell(4)["BtnTxt"], "GO!");
  EXPECT_EQ(Dialog()["labels"]["aCompleteNum"], "0/" + all);

  // The operation takes the achievement's type, not a tier, and claims the tier the cell is on.
  // The first call therefore pays the second tier, and the repeat finds the chain on a tier with
  // nothing to claim.
  driver.Call("UIMission", "ClaimAchievement", {{"type", twice.TypeId}});
  EXPECT_EQ(Golds(), before + twice.List[0].AddGolds + twice.List[1].AddGolds + once.List[0].AddGolds);
  EXPECT_EQ(Dialog()["labels"]["aCompleteNum"], "0/" + all);
  driver.Call("UIMission", "ClaimAchievement", {{"type", twice.TypeId}});
  EXPECT_EQ(Golds(), before + twice.List[0].AddGolds + twice.List[1].AddGolds + once.List[0].AddGolds)
      << "a tier in progress pays nothing";

  // Closing refreshes the level's mission button: nothing is waiting any more.
  driver.Call("UIMission", "CloseBtnClick", nullptr);
  // No frames are requested between closing and this check, so the close itself has to refresh the
  // button.
  EXPECT_EQ(Hud()["mission"]["button"], "Sprites/rewardBtn_d");
}

TEST_F(MissionDialog, TheAchievementsComeInPagesOfFour) {
  OpenByButton();
  driver.Call("UIMission", "TabBtnClick", {{"index", 2}});
  const Json pages = Dialog()["achievements"]["pages"];
  const int total = static_cast<int>(Configure::achieveCfg.size());
  // Adding 3 before dividing by 4 rounds up: 8 achievements give 11 / 4 = 2 pages, and 9 give 12 /
  // 4 = 3.
  EXPECT_EQ(pages["pages"], (total + 3) / 4);
  EXPECT_EQ(pages["label"], "1/" + std::to_string((total + 3) / 4));
  EXPECT_EQ(Dialog()["missions"]["pages"]["pages"], 1);

  // Cells of other pages stay in the list with their shown flag off, so the page is read as the
  // indices whose flag is on. The dialog state is fetched again on each call, which lets the same
  // lambda be used after every page change.
  auto shown = [&] {
    std::vector<int> on;
    const Json cells = Dialog()["achievements"]["cells"];
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
      if (cells[static_cast<size_t>(i)]["shown"].get<bool>()) on.push_back(i);
    return on;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));
  driver.Click(std::string(kDialog) + "/Box/Tab2View/AchieveList/BtnNext");
  // A full second page needs at least eight configured achievements.
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(Dialog()["achievements"]["pages"]["label"], "2/" + std::to_string((total + 3) / 4));
  // The first call returns from page 2 to page 1, and the second has nowhere to go and must leave
  // page 1 showing.
  driver.Call("UIMission", "PreviousPage", {{"tab", 2}});
  driver.Call("UIMission", "PreviousPage", {{"tab", 2}});
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3})) << "no page before the first";
}

TEST_F(MissionDialog, OpenedWithoutCountersItStillClaims) {
  // A screen without star and coin counters (the menu may open it so): no copies, no flight.
  SetMission(0, Mission(0).Num, AwardState::Complete);
  ASSERT_NE(UIMission::Open(&BackDeviceGame::instance->gameObject(), 1, nullptr, nullptr), nullptr);
  driver.Frames(1);
  EXPECT_TRUE(Dialog()["counters"]["gold"].is_null());
  EXPECT_TRUE(Dialog()["counters"]["star"].is_null());
  const int before = Golds();
  // With no counter to copy there is nowhere for coins to fly, yet the claim must still pay,
  // remove the cell and report no problems.
  driver.Call("UIMission", "ClaimMission", {{"id", Mission(0).Id}});
  EXPECT_EQ(Golds(), before + Mission(0).AddGolds);
  driver.Frames(1);
  EXPECT_TRUE(MissionCell(0).is_null());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(MissionDialog, TheBackKeyClosesTheDialogInsteadOfPausing) {
  OpenByButton();
  // Finding the dialog here shows that the condition name is right, so its failure after the key
  // really means the dialog has closed.
  ASSERT_TRUE(driver.Until("dialog:mission", 0).ok);
  driver.Key("back");
  driver.Frames(1);
  EXPECT_FALSE(driver.Until("dialog:mission", 0).ok);
  // A pause would show as the kPause status, a panel and a time scale of 0, so these three checks
  // together show that the key stopped at the dialog.
  EXPECT_EQ(Status(), 0);
  EXPECT_TRUE(Panels().empty());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(MissionDialog, TheCaptionsAreInThePlayersLanguage) {
  // The language is set before the dialog opens, so the captions are expected in it from the
  // start.
  Configure::instance->SetLanguage(4);  // German
  SetMission(0, Mission(0).Num, AwardState::Complete);
  OpenByButton();
  const Json dialog = Dialog();
  EXPECT_EQ(dialog["labels"]["titleTxt"], Configure::instance->GetLanguageTxt("Task"));
  // Without this check the comparison above would also pass if the lookup simply returned its key.
  EXPECT_NE(dialog["labels"]["titleTxt"], "Task");
  EXPECT_EQ(dialog["labels"]["tab2Txt"], Configure::instance->GetLanguageTxt("Achievement"));
  EXPECT_EQ(MissionCell(0)["BtnTxt"], Configure::instance->GetLanguageTxt("Receive"));
  // The exclamation mark is added after translation: the key in the language table is "GO", not
  // "GO!".
  EXPECT_EQ(MissionCell(1)["BtnTxt"], Configure::instance->GetLanguageTxt("GO") + "!");
  EXPECT_EQ(MissionCell(1)["Title"], Configure::instance->GetLanguageTxt(Mission(1).Title));
}

class EndlessMissionDialog : public EndlessFixture {};

// The endless HUD runs the same operation as the level's button. The dialog must open on the
// mission tab and copy this HUD's own coin counter, and closing it must leave no dialog behind.
TEST_F(EndlessMissionDialog, TheEndlessHudOpensItToo) {
  Start();
  driver.Call("GameHud", "MissionBtnClick", nullptr);
  driver.Frames(1);
  const Json dialog = driver.State()["dialogs"]["mission"];
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["tab"], 1);
  EXPECT_EQ(dialog["counters"]["gold"], driver.State()["hud"]["labels"]["GoldTxt"]);
  driver.Call("UIMission", "CloseBtnClick", nullptr);
  driver.Frames(1);
  EXPECT_TRUE(driver.State()["dialogs"].is_null());
}

}  // namespace
