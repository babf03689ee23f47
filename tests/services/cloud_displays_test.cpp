// The cloud service's own displays and timing through the real game: the account picker of an
// interactive sign-in, the saved-game selection, the leaderboard with the player's row marked,
// and answers that wait for the service's latency.
#include "services/CloudFixture.h"

namespace {

// Each test puts the game in front of the simulated cloud service, calls GooglePlayGame as the
// game's buttons would, and waits for a named display or for the cloud to become idle. What is on
// screen is then read from the driver's object tree, and the account state from Cloud(). Answers
// arrive on later frames, so a check made straight after a call sees the state before the answer.
// Several tests start the game more than once, because accounts and scores in the cloud outlast a
// single run.
class CloudDisplays : public CloudFixture {
 protected:
  // An empty text means that the name alone decides. The contains test comes before the
  // comparison, so an object without a text is simply no match.
  bool HasObject(const std::string& name, const std::string& text = "") {
    for (const Json& o : driver.Tree())
      if (o["name"] == name && (text.empty() || (o.contains("text") && o["text"] == text))) return true;
    return false;
  }
  // The texts of the labels under the object named name.
  std::vector<std::string> TextsUnder(const std::string& name) {
    std::vector<std::string> out;
    for (const Json& o : driver.Tree()) {
      const std::string path = o["path"];
      // The slashes on both sides keep Row_1 from matching Row_10, and leave out the text of the
      // named object itself, whose path ends without a slash.
      if (path.find("/" + name + "/") != std::string::npos && o.contains("text")) out.push_back(o["text"]);
    }
    return out;
  }
};

TEST_F(CloudDisplays, InteractiveSignInWithoutAnAccountShowsThePicker) {
  Start("b");
  Sync();  // makes the account "ann" in the cloud
  // The second device starts with no account, so its interactive sign-in has to ask, and the
  // picker offers the one left in the cloud by the first.
  Start("a", "");
  driver.Call("GooglePlayGame", "SignIn", nullptr);
  ASSERT_TRUE(driver.Until("cloud_display:accounts", 2).ok);
  EXPECT_TRUE(HasObject("Account_ann"));
  driver.Click("Cancel");
  ASSERT_TRUE(driver.Until("cloud_idle", 2).ok);
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>());
  EXPECT_EQ(LogCount("*** HandleAuthenticated: success = Canceled"), 1);

  // A canceled sign-in must leave the service ready for another, so the same call is made again in
  // the same run.
  driver.Call("GooglePlayGame", "SignIn", nullptr);
  ASSERT_TRUE(driver.Until("cloud_display:accounts", 2).ok);
  driver.Click("Account_ann");
  ASSERT_TRUE(driver.Until("cloud_idle", 2).ok);
  EXPECT_EQ(Cloud()["account"], "ann");
  EXPECT_EQ(Cloud()["storedAccount"], "ann");
  EXPECT_EQ(Cloud()["display"], "none");
}

TEST_F(CloudDisplays, AddedAccountIsANewOne) {
  Start("a", "");
  driver.Call("GooglePlayGame", "SignIn", nullptr);
  ASSERT_TRUE(driver.Until("cloud_display:accounts", 2).ok);
  driver.Click("AddAccount");
  ASSERT_TRUE(driver.Until("cloud_idle", 2).ok);
  EXPECT_EQ(Cloud()["account"], "player1");
  // The new account has no saved game, so its first sign-in uploads the local record and makes
  // revision 1.
  EXPECT_EQ(CloudMeta("player1").revision, 1u);
}

TEST_F(CloudDisplays, SavedGameSelectionShowsTheCloudCopy) {
  Start("a");
  Sync();
  driver.Call("GooglePlayGame", "ShowSelectUI", nullptr);
  ASSERT_TRUE(driver.Until("cloud_display:savedgames", 2).ok);
  EXPECT_TRUE(HasObject("Label", "Select saved game"));
  EXPECT_TRUE(HasObject("SavedGame_0"));
  EXPECT_FALSE(HasObject("SavedGame_1"));
  const std::vector<std::string> detail = TextsUnder("Detail_0");
  ASSERT_EQ(detail.size(), 1u);
  // A single upload counts as one hour of play, whatever time the test really took.
  EXPECT_TRUE(detail[0].starts_with("Played 1 h 0 min")) << detail[0];
  driver.Click("Close");
  ASSERT_TRUE(driver.Until("cloud_display:none", 2).ok);
}

TEST_F(CloudDisplays, LeaderboardRanksReportedScoresAndMarksThePlayer) {
  // The order matters: ann comes last, so she is the signed-in player when the board opens. Her
  // 200 lies between 300 and 120, which puts the marked row in the middle.
  const std::pair<const char*, int> players[] = {{"bob", 300}, {"carl", 120}, {"ann", 200}};
  for (auto [account, score] : players) {
    Start(account, account);
    Sync();
    driver.Call("GooglePlayGame", "ReportScore", {{"score", score}});
    driver.Call("GooglePlayGame", "ReportScore", {{"score", score - 50}});  // a lower score keeps the best
    ASSERT_TRUE(driver.Until("cloud_idle", 2).ok);
  }
  // Three players report twice each, and the lower score is also answered with success although it
  // does not replace the best.
  EXPECT_EQ(LogCount("HandleScoreReported: success = True"), 6);
  driver.Call("GooglePlayGame", "ShowLeaderboard", nullptr);
  ASSERT_TRUE(driver.Until("cloud_display:leaderboard", 2).ok);
  EXPECT_EQ(TextsUnder("Row_0"), (std::vector<std::string>{"#1", "bob", "300"}));
  EXPECT_EQ(TextsUnder("MyRow"), (std::vector<std::string>{"#2", "ann  (you)", "200"}));
  EXPECT_EQ(TextsUnder("Row_2"), (std::vector<std::string>{"#3", "carl", "120"}));
}

TEST_F(CloudDisplays, SignedOutShowsNoLeaderboardAndReportsNothing) {
  Start("a");
  driver.Call("GooglePlayGame", "ShowLeaderboard", nullptr);
  driver.Call("GooglePlayGame", "ReportScore", {{"score", 10}});
  // The frames give a wrongly opened display or a late answer time to appear before their absence
  // is checked.
  driver.Frames(5);
  EXPECT_EQ(Cloud()["display"], "none");
  EXPECT_EQ(LogCount("*** GooglePlayGame: showLeaderboard"), 1);
  EXPECT_EQ(LogCount("HandleScoreReported"), 0);
}

TEST_F(CloudDisplays, EndlessGameOverReportsTheBestScore) {
  Start("a", "ann", "", 0, true);
  Sync();
  // The best score is set directly, so the 77 on the board shows that the stored best is reported
  // and not the score of this run.
  Local().EndlessMaxScore = 77;
  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 3).ok);
  // Waiting for idle only makes sense after the result is up, since the cloud may also be idle
  // before the score has been sent.
  ASSERT_TRUE(driver.Until("cloud_idle", 2).ok);
  const Json rows = driver.Call("CloudService", "Leaderboard", {{"board", GooglePlayGame::LEADER_BOARD_ID}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["account"], "ann");
  EXPECT_EQ(rows[0]["score"], 77);
}

TEST_F(CloudDisplays, AnswersWaitForTheLatencyAndNeverComeInsideTheCall) {
  Start("a", "ann", "", 0.5);
  driver.Call("GooglePlayGame", "SignIn", nullptr);
  EXPECT_GT(Cloud()["pending"].get<int>(), 0);
  driver.Frames(15);  // a quarter of a second
  EXPECT_FALSE(Cloud()["signedIn"].get<bool>());
  // Together with the first 15 this makes 35 frames, about 0.58 seconds at 60 frames a second,
  // just past the latency of 0.5.
  driver.Frames(20);
  EXPECT_TRUE(Cloud()["signedIn"].get<bool>());
  driver.Call("CloudService", "SetLatency", {{"seconds", 0}});
  driver.Call("GooglePlayGame", "ReportScore", {{"score", 5}});
  EXPECT_EQ(LogCount("HandleScoreReported"), 0) << "even an instant service answers on a later frame";
  driver.Frames(1);
  EXPECT_EQ(LogCount("HandleScoreReported: success = True"), 1);
}

}  // namespace
