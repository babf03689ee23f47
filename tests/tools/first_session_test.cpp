// A new player's first session, played through the built quellzor program in headless mode over
// its JSON-lines driver, as a player plays it: touches on the board to aim, touches on the buttons
// where the screen shows them, the back key. Each case starts from an empty data directory and
// checks what the player sees at each step: coins, booster counts, balls, labels, open panels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AimFan.h"
#include "EndlessGame.h"
#include "GameProcess.h"
#include "GuideReading.h"

namespace {

using Json = nlohmann::json;

enum class Turn { Aiming, Won, Lost, Stuck };

constexpr double kPi = 3.14159265358979323846;
constexpr double kFieldHalfWidth = 5.15;  // aim points stay inside the side walls

class FirstSession : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qz_first_session_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    game_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  /// Starts the program on this case's data directory in a mode ("--level", "1" or "--endless")
  /// and runs until the first aim is possible.
  void Start(const std::vector<std::string>& mode) {
    // A fixed seed and clock, and ads that always fill and finish at once: the same game every run.
    std::vector<std::string> args{
        "--headless", "--data-dir", dataDir_.string(),     "--assets",      QZ_ASSETS_DIR, "--seed",
        "7",          "--clock",    "2025-06-01 10:00:00", "--ads-instant", "--ads-fill",  "1"};
    args.insert(args.end(), mode.begin(), mode.end());
    game_ = std::make_unique<GameProcess>(QZ_QUELLZOR_EXE, args, "");
    ASSERT_TRUE(game_->Until("aiming", 5)) << "the game did not come to aiming";
  }
  /// Quits the program: "quit", then it is waited for.
  void Quit() { game_.reset(); }

  Json Send(const Json& command) {
    const Json answer = game_->Send(command);
    EXPECT_FALSE(answer.contains("error")) << command.dump() << " -> " << answer.dump();
    return answer;
  }
  Json State() { return Send({{"cmd", "state"}}); }
  /// The running mode controller's part of the state (level or endless).
  Json Play() {
    const Json state = State();
    return state.contains("level") ? state["level"] : state["endless"];
  }
  int Golds() { return State()["player"]["Golds"]; }
  bool Until(const std::string& condition, double seconds) { return game_->Until(condition, seconds); }
  bool Holds(const std::string& condition) { return game_->Holds(condition); }
  void Frames(int n) { Send({{"cmd", "frames"}, {"n", n}}); }

  /// Runs frames, a tenth of a second at a time, until holds(state) or `seconds` of game time.
  template <class Check>
  bool Within(double seconds, Check holds) {
    for (double waited = 0; waited <= seconds; waited += 0.1) {
      if (holds(State())) return true;
      Frames(6);
    }
    return false;
  }

  void Touch(const char* phase, double x, double y) {
    Send({{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
  }
  /// A finger on the button where the screen shows it; false when it is not there to be pressed.
  [[nodiscard]] bool Press(const std::string& nameOrPath) {
    const Json tree = Send({{"cmd", "tree"}});
    for (const Json& object : tree["objects"]) {
      if ((object["path"] != nameOrPath && object["name"] != nameOrPath) || !object.value("button", false)) continue;
      Touch("down", object["x"], object["y"]);
      Touch("up", object["x"], object["y"]);
      return true;
    }
    ADD_FAILURE() << nameOrPath << " is not on screen to be pressed";
    return false;
  }

  void Shoot(double x, double y) {
    TapTipAway();
    Touch("down", x, y);
    Touch("up", x, y);
  }
  /// Level 1 shows "Touch to start" at every start; the player taps it away before aiming, and
  /// that tap launches nothing.
  void TapTipAway() {
    if (!Holds("object:Tutorial")) return;
    const int shot = Play()["ballShooted"];
    Touch("down", 0, 0);
    Touch("up", 0, 0);
    EXPECT_FALSE(Holds("object:Tutorial")) << "the tap closes the tip";
    EXPECT_EQ(Play()["ballShooted"], shot) << "and launches nothing";
  }
  /// Waits until the player may aim again, or the game has been won or lost.
  Turn AwaitTurn(double maxSeconds = 120) {
    for (double waited = 0; waited < maxSeconds; waited += 0.5) {
      if (Until("aiming", 0.5)) return Turn::Aiming;
      if (Holds("won")) return Turn::Won;
      if (Holds("lost")) return Turn::Lost;
    }
    return Turn::Stuck;
  }

  static bool IsBrick(const Json& object) {
    const std::string pool = object["pool"];
    return pool.rfind("square", 0) == 0 || pool.rfind("tria", 0) == 0;
  }
  static std::vector<Json> Bricks(const Json& play) {
    std::vector<Json> bricks;
    for (const Json& object : play["objects"])
      if (IsBrick(object)) bricks.push_back(object);
    return bricks;
  }
  /// Every object on the board by cell: its number and where it stands.
  static std::map<int, Json> Cells(const Json& play) {
    std::map<int, Json> cells;
    for (const Json& object : play["objects"]) cells[object["stt"]] = {object.value("value", 0), object["pos"]};
    return cells;
  }
  static double LaunchX(const Json& play) { return play["posBallFirst"][0]; }
  static double LaunchY(const Json& play) { return play["posBallFirst"][1]; }

  /// A volley at the lowest brick on the board, the one closest to the bottom line.
  void ShootAtLowestBrick() {
    const std::vector<Json> bricks = Bricks(Play());
    ASSERT_FALSE(bricks.empty());
    const Json lowest = *std::min_element(bricks.begin(), bricks.end(), [](const Json& a, const Json& b) {
      return a["pos"][1].get<double>() < b["pos"][1].get<double>();
    });
    Shoot(lowest["pos"][0], lowest["pos"][1]);
  }
  /// A volley aimed as a player who wants to win aims: the finger sweeps the fan of directions,
  /// the guide the game draws for each is read against the board, and the best-looking one is let go.
  void ShootByGuide() {
    TapTipAway();
    const Json play = Play();
    const GuideReading::Board board = GuideReading::See(play);
    BoardView view;
    view.launchX = LaunchX(play);
    view.launchY = LaunchY(play);
    struct Look {
      double value = 0, angle = 0;
      EndlessGame::Shot shot;
    };
    std::vector<Look> looks;
    const char* phase = "down";
    auto sweep = [&](const std::vector<double>& angles) {
      for (double angle : angles) {
        const std::optional<EndlessGame::Shot> point = EndlessGame::AimPoint(view, angle);
        if (!point) continue;
        Touch(phase, point->x, point->y);
        phase = "drag";
        looks.push_back({GuideReading::Value(board, GuideReading::Guide(Play())), angle, *point});
      }
      std::stable_sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.value > b.value; });
    };
    const std::vector<double> even = AimFan::Even(21);
    sweep(even);
    ASSERT_FALSE(looks.empty()) << "no direction can be aimed";
    std::vector<double> finalists;
    for (size_t k = 0; k < std::min<size_t>(2, looks.size()); ++k) finalists.push_back(looks[k].angle);
    sweep(AimFan::Around(finalists, even[1] - even[0], 2));
    const EndlessGame::Shot shot = looks.front().shot;
    Touch("drag", shot.x, shot.y);
    Touch("up", shot.x, shot.y);
  }
  /// Volleys aimed by the guide until the level is won; false when it is lost or runs out of turns.
  bool PlayToWin(int maxTurns = 40) {
    for (int turn = 0; turn < maxTurns; ++turn) {
      if (Holds("won")) return true;
      if (Bricks(Play()).empty()) return Until("won", 3);
      LandmineWhenBricksAreAboutToLand();
      ShootByGuide();
      const Turn end = AwaitTurn();
      if (end == Turn::Won) return true;
      if (end != Turn::Aiming) return false;
    }
    return false;
  }
  /// A player who wants to win spends a landmine they hold when bricks are one step from the
  /// launch line, as the booster is meant for.
  void LandmineWhenBricksAreAboutToLand() {
    const Json state = State();
    if (state["skill"]["goodsCount"][2].get<int>() == 0 || !state["skill"]["badges"][2]["offered"].get<bool>()) return;
    const GuideReading::Board board = GuideReading::See(state["level"]);
    const bool aboutToLand = std::any_of(board.bricks.begin(), board.bricks.end(), [&](const GuideReading::Brick& b) {
      return GuideReading::StepsToLine(board, b) <= 1;
    });
    if (!aboutToLand || !Press("ButtonLandmine")) return;
    Frames(60);  // the booster's turn ends without a step
  }
  /// A bad player's volley: straight up from the launch point, into the column it stands in.
  Turn ShootStraightUp() {
    const Json play = Play();
    Shoot(LaunchX(play), 0);
    return AwaitTurn();
  }
  /// A volley flat along the floor toward the far wall, 12 degrees above it: it climbs from wall
  /// to wall into the lowest rows.
  Turn ShootFlat() {
    const Json play = Play();
    const double x = LaunchX(play), y = LaunchY(play);
    const double angle = (x > 0 ? 168 : 12) * kPi / 180, dx = std::cos(angle);
    const double reach = std::min(3.0, ((dx > 0 ? kFieldHalfWidth : -kFieldHalfWidth) - x) / dx);
    Shoot(x + reach * dx, y + reach * std::sin(angle));
    return AwaitTurn();
  }
  /// Straight-up volleys until the game is lost; false when it is not lost within maxTurns.
  bool PlayToLoss(int maxTurns = 40) {
    for (int turn = 0; turn < maxTurns; ++turn) {
      const Turn end = ShootStraightUp();
      if (end == Turn::Lost) return true;
      if (end != Turn::Aiming) return false;
    }
    return false;
  }

  /// On the result panel of a won level: the rewarded ad for coins, then Next. The coins it
  /// paid are checked; false when a step could not be taken.
  bool TakeCoinsAndGoOn() {
    if (!Within(3, [](const Json& s) { return s["end_panels"]["result"]["buttons"]["BtnAd"] == true; })) return false;
    const int golds = Golds();
    if (!Press("BtnAd") || !Until("ad_showing", 2) || !Until("ad_closed", 2)) return false;
    EXPECT_TRUE(Within(1, [&](const Json& s) { return s["player"]["Golds"] == golds + 50; }))
        << "the ad pays 50 coins";
    const int level = Play()["levelPlaying"];
    if (!Press("ButNext") || !Until("aiming", 3)) return false;
    return Play()["levelPlaying"] == level + 1;
  }

  /// The game is played with no panel open: the back key pauses it, leaving the board as it is,
  /// and a second back key resumes it.
  void BackKeyPausesAndResumes() {
    const Json before = State();
    EXPECT_EQ(before["hud"]["status"], 0);
    Send({{"cmd", "key"}, {"key", "back"}});
    Json state = State();
    EXPECT_EQ(state["hud"]["status"], 2);
    EXPECT_EQ(state["hud"]["panels"], Json({"SettingPause"}));
    const char* mode = state.contains("level") ? "level" : "endless";
    EXPECT_EQ(state[mode]["objects"].size(), before[mode]["objects"].size());
    Send({{"cmd", "key"}, {"key", "back"}});
    state = State();
    EXPECT_EQ(state["hud"]["status"], 0);
    EXPECT_TRUE(state["hud"]["panels"].empty());
  }

  std::unique_ptr<GameProcess> game_;
  std::filesystem::path dataDir_;
};

TEST_F(FirstSession, ALevelIsWonWithEachBoosterAndAdsPayBallsAndCoinsAndAnUndoTakesAVolleyBack) {
  ASSERT_NO_FATAL_FAILURE(Start({"--level", "1"}));
  Json state = State();
  EXPECT_EQ(state["scene"], "Level");
  EXPECT_EQ(state["level"]["levelPlaying"], 1);
  EXPECT_EQ(state["level"]["labels"]["TxtStage"], "Stage1");
  EXPECT_EQ(state["player"]["Golds"], 0) << "a new player has no coins";
  EXPECT_EQ(state["hud"]["labels"]["GoldTxt"], "0");
  EXPECT_EQ(state["skill"]["goodsCount"], Json({1, 1, 1})) << "and one booster of each kind";
  EXPECT_FALSE(state["skill"]["badges"][0]["offered"].get<bool>()) << "the boosters come after the first volley";

  // Level 1. The first volley, then the landmine and the bomb between turns.
  ShootAtLowestBrick();
  ASSERT_EQ(AwaitTurn(), Turn::Aiming);
  state = State();
  for (const Json& badge : state["skill"]["badges"]) {
    EXPECT_TRUE(badge["offered"].get<bool>()) << badge["name"];
    EXPECT_EQ(badge["count"]["text"], "x1") << badge["name"];
  }
  const int steps = state["level"]["slMoveNext"];

  // The landmine blows the lowest row away; the board stays where it is.
  std::vector<Json> bricks = Bricks(state["level"]);
  double lowestY = 100;
  for (const Json& brick : bricks) lowestY = std::min(lowestY, brick["pos"][1].get<double>());
  ASSERT_TRUE(Press("ButtonLandmine"));
  Frames(60);  // the booster's turn ends without a step
  state = State();
  EXPECT_EQ(state["skill"]["goodsCount"], Json({1, 1, 0}));
  EXPECT_EQ(state["skill"]["badges"][2]["price"]["text"], "100") << "an empty booster shows its price";
  EXPECT_TRUE(state["skill"]["badges"][2]["price"]["shown"].get<bool>());
  for (const Json& brick : Bricks(state["level"]))
    EXPECT_GT(brick["pos"][1].get<double>(), lowestY + 0.5)
        << "a brick of the lowest row is left at cell " << brick["stt"];
  EXPECT_LT(Bricks(state["level"]).size(), bricks.size());
  EXPECT_EQ(state["level"]["slMoveNext"], steps);
  EXPECT_GT(state["level"]["score"].get<int>(), 0);
  ASSERT_TRUE(Holds("aiming"));

  // The bomb weakens every brick on the board and breaks the weakest.
  const std::map<int, Json> beforeBomb = Cells(state["level"]);
  ASSERT_TRUE(Press("ButtonBomb"));
  state = State();
  EXPECT_EQ(state["skill"]["goodsCount"], Json({0, 1, 0}));
  EXPECT_EQ(state["skill"]["golds"], 0) << "both were paid from the counts";
  EXPECT_LT(Bricks(state["level"]).size(), beforeBomb.size()) << "the weakest bricks break";
  for (const Json& brick : Bricks(state["level"])) {
    const int cell = brick["stt"];
    ASSERT_TRUE(beforeBomb.count(cell));
    EXPECT_LT(brick["value"].get<int>(), beforeBomb.at(cell)[0].get<int>()) << "cell " << cell;
  }
  Frames(60);
  EXPECT_EQ(Play()["slMoveNext"], steps);

  // Volleys at the bricks until the level is won (the bomb may have won it already).
  ASSERT_TRUE(PlayToWin());
  ASSERT_TRUE(Until("result:win", 1));
  ASSERT_TRUE(Within(3, [](const Json& s) {
    const Json& result = s["end_panels"]["result"];
    return std::count(result["stars"].begin(), result["stars"].end(), true) == result["unitStar"].get<int>();
  })) << "the stars light one after another";
  state = State();
  Json result = state["end_panels"]["result"];
  EXPECT_EQ(state["level"]["panel"], "PanelEndgame");
  EXPECT_EQ(result["labels"]["TxtInfo"], "Win");
  EXPECT_EQ(result["labels"]["TxtResultStage"], "Stage - 1");
  EXPECT_EQ(result["unitStar"], 3) << "a score of " << state["level"]["score"] << " of " << state["level"]["maxScore"];
  EXPECT_EQ(result["buttons"], Json({{"BtnAd", true}, {"ButNext", true}, {"ButReplay", false}}));
  EXPECT_EQ(state["player"]["Golds"], 10) << "the first three stars of a level pay 10 coins";
  EXPECT_EQ(state["player"]["LevelInfo"]["LevelUnlock"], 2);
  EXPECT_EQ(state["hud"]["labels"]["StarTxt"], "3");

  // The rewarded ad for coins, then the coin counters.
  ASSERT_TRUE(Press("BtnAd"));
  ASSERT_TRUE(Until("ad_showing", 2));
  ASSERT_TRUE(Until("ad_closed", 2));
  EXPECT_TRUE(Within(3, [](const Json& s) { return s["end_panels"]["result"]["labels"]["TxtGoldNumber"] == "60"; }))
      << "the panel's coin counter runs up to the new total";
  state = State();
  EXPECT_EQ(state["player"]["Golds"], 60);
  EXPECT_EQ(state["hud"]["labels"]["GoldTxt"], "60");
  EXPECT_FALSE(state["end_panels"]["result"]["buttons"]["BtnAd"].get<bool>()) << "one ad per panel";

  // Level 2: the ad offer before the first volley brings 30 balls.
  ASSERT_TRUE(Press("ButNext"));
  ASSERT_TRUE(Until("aiming", 3));
  state = State();
  EXPECT_EQ(state["level"]["levelPlaying"], 2);
  EXPECT_EQ(state["level"]["labels"]["TxtStage"], "Stage2");
  EXPECT_EQ(state["level"]["score"], 0);
  EXPECT_TRUE(state["level"]["panel"].is_null());
  const int startBalls = state["level"]["levelBall"];
  ASSERT_TRUE(Until("button:GroupFirstFire", 0)) << "the offer is on screen while an ad is ready";
  EXPECT_EQ(state["level"]["labels"]["TxtFirstFire"], "Get 30 extra balls from ads");
  ASSERT_TRUE(Press("GroupFirstFire"));
  ASSERT_TRUE(Until("ad_showing", 2));
  ASSERT_TRUE(Until("ad_closed", 2));
  ASSERT_TRUE(Within(1, [&](const Json& s) {
    return s["level"]["labels"]["TxtSllBallStart"] == "x" + std::to_string(startBalls) + "+30";
  }));
  EXPECT_EQ(Play()["adRewardBall"], 30);
  EXPECT_FALSE(Holds("object:GroupFirstFire")) << "the offer goes once taken";
  ShootAtLowestBrick();
  EXPECT_EQ(Play()["totalBallNow"], startBalls + 30);
  Turn end = AwaitTurn();
  ASSERT_NE(end, Turn::Lost);

  // The multiple: 50 more balls in the next volley.
  if (end == Turn::Aiming) {
    ASSERT_TRUE(Press("ButtonMultiple"));
    state = State();
    EXPECT_EQ(state["skill"]["goodsCount"], Json({0, 0, 0}));
    EXPECT_EQ(state["level"]["skillBall"], 50);
    const int volley = state["level"]["levelBall"].get<int>() + state["level"]["otherBall"].get<int>() + 50;
    ShootAtLowestBrick();
    EXPECT_EQ(Play()["totalBallNow"], volley);
    ASSERT_NE(AwaitTurn(), Turn::Lost);
  } else {
    ADD_FAILURE() << "level 2 was won before the multiple could be used";
  }
  ASSERT_TRUE(PlayToWin());
  ASSERT_TRUE(TakeCoinsAndGoOn());

  // Level 3: a volley taken back in flight. The undo costs 100 coins, and the board, the score
  // and the launch point are as the turn began.
  const int golds = Golds();
  ASSERT_GE(golds, 100) << "two won levels and two ads pay for an undo";
  const Json before = Play();
  EXPECT_EQ(before["levelPlaying"], 3);
  ShootAtLowestBrick();
  ASSERT_TRUE(Within(5, [&](const Json& s) { return s["level"]["values"] != before["values"]; }))
      << "the volley hit nothing";
  ASSERT_TRUE(Holds("button:ButtonUnDo")) << "the volley is still out";
  ASSERT_TRUE(Press("ButtonUnDo"));
  state = State();
  const Json after = state["level"];
  EXPECT_EQ(state["player"]["Golds"], golds - 100);
  EXPECT_EQ(state["hud"]["labels"]["GoldTxt"], std::to_string(golds - 100));
  EXPECT_EQ(after["keys"], before["keys"]);
  EXPECT_EQ(after["values"], before["values"]);
  EXPECT_EQ(Cells(after), Cells(before));
  EXPECT_EQ(after["score"], before["score"]);
  EXPECT_EQ(after["labels"]["TxtScore"], before["labels"]["TxtScore"]);
  EXPECT_EQ(after["posBallFirst"], before["posBallFirst"]);
  EXPECT_EQ(after["slMoveNext"], before["slMoveNext"]);
  EXPECT_EQ(after["ball"]["active"], 0) << "no ball is left on the board";
  Frames(90);
  EXPECT_EQ(Play()["board"], before["board"]) << "an undone volley does not step the board";
  EXPECT_EQ(Play()["values"], before["values"]);
  EXPECT_TRUE(Holds("aiming")) << "the player may aim again";

  // Play goes on from there.
  ShootAtLowestBrick();
  EXPECT_EQ(Play()["totalBallNow"], before["levelBall"].get<int>() + before["otherBall"].get<int>());
  EXPECT_NE(AwaitTurn(), Turn::Stuck);
  EXPECT_EQ(Golds(), golds - 100);
}

TEST_F(FirstSession, ALostLevelIsContinuedWithCoinsAndLostAgainToTheResult) {
  // Levels 1 and 2 won, each with the ad for coins: enough for a continue.
  ASSERT_NO_FATAL_FAILURE(Start({"--level", "1"}));
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(PlayToWin());
    ASSERT_TRUE(TakeCoinsAndGoOn());
  }
  const int golds = Golds();
  ASSERT_GE(golds, 100);

  // Level 3 shot badly: straight up through an empty column while the rows come down.
  ASSERT_TRUE(PlayToLoss());
  ASSERT_TRUE(Until("continue_offer", 0));
  Json state = State();
  Json offer = state["end_panels"]["continue"];
  EXPECT_EQ(state["level"]["panel"], "PanelContinue");
  EXPECT_EQ(offer["labels"]["Title"], "Keep playing?");
  EXPECT_EQ(offer["labels"]["TxtClearThree"], "Clear 3 lines");
  EXPECT_EQ(offer["labels"]["TxtGoldNumber"], std::to_string(golds));
  EXPECT_GT(offer["timeBuyRuby"].get<double>(), 0);
  EXPECT_EQ(state["hud"]["status"], 4);
  EXPECT_FALSE(Holds("result"));

  // The three lowest rows of bricks, by cell.
  std::vector<Json> bricks = Bricks(state["level"]);
  std::set<double> rowYs;
  for (const Json& brick : bricks) rowYs.insert(std::round(brick["pos"][1].get<double>() * 100) / 100);
  ASSERT_GE(rowYs.size(), 4u) << "a row is left after the clearing";
  const double thirdRowY = *std::next(rowYs.begin(), 2);
  std::set<int> kept, cleared;
  for (const Json& brick : bricks)
    (brick["pos"][1].get<double>() <= thirdRowY + 0.01 ? cleared : kept).insert(brick["stt"].get<int>());

  // The continue: 100 coins, the three rows go and the board steps as after a volley.
  const int stepsAtLoss = state["level"]["slMoveNext"];
  ASSERT_TRUE(Press("ButtonContinue"));
  EXPECT_EQ(Golds(), golds - 100);
  EXPECT_FALSE(Holds("continue_offer"));
  ASSERT_TRUE(Within(5, [&](const Json& s) {
    return s["level"]["slMoveNext"] == stepsAtLoss + 1 && !s["level"]["stepping"].get<bool>();
  }));
  ASSERT_TRUE(Until("aiming", 2));
  state = State();
  std::set<int> left;
  for (const Json& brick : Bricks(state["level"])) left.insert(brick["stt"].get<int>());
  EXPECT_EQ(left, kept) << cleared.size() << " bricks were in the three lowest rows";
  EXPECT_TRUE(state["level"]["panel"].is_null());
  EXPECT_EQ(state["level"]["levelPlaying"], 3);
  // Play goes on after the continue, and the back key pauses and resumes it again.
  BackKeyPausesAndResumes();

  // Lost again: the offer comes back; declined, the result panel shows the loss.
  ASSERT_TRUE(PlayToLoss());
  ASSERT_TRUE(Until("continue_offer", 0));
  EXPECT_EQ(State()["end_panels"]["continue"]["labels"]["TxtGoldNumber"], std::to_string(golds - 100));
  ASSERT_TRUE(Press("PanelCanvas/PanelContinue/Box/ButtonClose"));
  ASSERT_TRUE(Until("result:lose", 1));
  state = State();
  const Json result = state["end_panels"]["result"];
  EXPECT_EQ(state["level"]["panel"], "PanelEndgame");
  EXPECT_EQ(result["labels"]["TxtInfo"], "Lose");
  EXPECT_EQ(result["labels"]["TxtResultStage"], "Stage - 3");
  EXPECT_EQ(result["buttons"], Json({{"BtnAd", false}, {"ButNext", false}, {"ButReplay", true}}));
  EXPECT_EQ(state["player"]["Golds"], golds - 100) << "declining costs nothing";
  EXPECT_EQ(state["player"]["LevelInfo"]["LevelUnlock"], 3) << "a lost level unlocks nothing";
  EXPECT_EQ(state["hud"]["status"], 3);
}

TEST_F(FirstSession, TheBackKeyPausesAndARetryConfirmedStartsTheLevelAnew) {
  ASSERT_NO_FATAL_FAILURE(Start({"--level", "1"}));
  const Json fresh = Play();
  ShootAtLowestBrick();
  ASSERT_EQ(AwaitTurn(), Turn::Aiming);
  ASSERT_GT(Play()["score"].get<int>(), 0);
  ASSERT_GT(Play()["slMoveNext"].get<int>(), 0);

  // The back key pauses: the pause panel opens and the game time stands still.
  Send({{"cmd", "key"}, {"key", "back"}});
  Json state = State();
  EXPECT_EQ(state["hud"]["status"], 2);
  EXPECT_EQ(state["hud"]["panels"], Json({"SettingPause"}));
  EXPECT_EQ(state["hud"]["labels"]["SettingPause"]["TxtTitle"], "Pause");
  EXPECT_EQ(state["time_scale"], 0.0);
  const double pausedAt = state["t"];
  Frames(30);
  EXPECT_EQ(State()["t"], pausedAt);

  // Retry asks first; yes starts the level anew.
  ASSERT_TRUE(Press("GameHud/SettingPause/Box/ButRetry"));
  state = State();
  EXPECT_EQ(state["hud"]["panels"], Json({"SettingPause", "BackToRetry"}));
  EXPECT_EQ(state["hud"]["status"], 5);
  EXPECT_GT(state["level"]["score"].get<int>(), 0) << "nothing starts over before the answer";
  EXPECT_GT(state["level"]["slMoveNext"].get<int>(), 0);
  ASSERT_TRUE(Press("GameHud/BackToRetry/Box/ButYes"));
  ASSERT_TRUE(Until("aiming", 2));
  state = State();
  const Json level = state["level"];
  EXPECT_TRUE(state["hud"]["panels"].empty());
  EXPECT_EQ(state["hud"]["status"], 0);
  EXPECT_EQ(state["time_scale"], 1.0);
  EXPECT_EQ(level["levelPlaying"], 1);
  EXPECT_EQ(level["score"], 0);
  EXPECT_EQ(level["labels"]["TxtScore"], "0");
  EXPECT_EQ(level["slMoveNext"], 0);
  EXPECT_EQ(level["board"], fresh["board"]);
  EXPECT_EQ(level["keys"], fresh["keys"]);
  EXPECT_EQ(level["values"], fresh["values"]);
  EXPECT_EQ(Cells(level), Cells(fresh));
  EXPECT_EQ(level["levelBall"], fresh["levelBall"]);
  EXPECT_EQ(level["labels"]["TxtSllBallStart"], fresh["labels"]["TxtSllBallStart"]);
  EXPECT_EQ(level["posBallFirst"], fresh["posBallFirst"]);
  EXPECT_TRUE(Holds("button:GroupFirstFire")) << "a level begun with an ad ready offers the extra balls";

  // The new start plays.
  ShootAtLowestBrick();
  EXPECT_EQ(AwaitTurn(), Turn::Aiming);
}

// A level started from the result panel is played with no panel open: the back key pauses it
// (it once still closed the hidden result panel, which cleared the new level's board).
TEST_F(FirstSession, TheBackKeyPausesALevelStartedFromTheResultPanel) {
  ASSERT_NO_FATAL_FAILURE(Start({"--level", "1"}));
  ASSERT_TRUE(PlayToWin());
  ASSERT_TRUE(TakeCoinsAndGoOn());
  BackKeyPausesAndResumes();
  ShootAtLowestBrick();
  EXPECT_EQ(AwaitTurn(), Turn::Aiming);
  EXPECT_LT(Play()["slMoveNext"].get<int>(), 3) << "the board steps once a volley";
}

TEST_F(FirstSession, AnEndlessGameOverKeepsItsBestScoreAcrossARestart) {
  ASSERT_NO_FATAL_FAILURE(Start({"--endless"}));
  Json state = State();
  EXPECT_EQ(state["scene"], "Endless");
  EXPECT_EQ(state["build_index"], 3);
  EXPECT_EQ(state["endless"]["curFloor"], 1);
  EXPECT_EQ(state["endless"]["labels"]["BestScore"], "0");

  // Two games to their game over, the continue declined each time: the first opens with a few
  // volleys along the walls, the second is shot badly from the start.
  int best = 0;
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    const int fairVolleys = game == 1 ? 4 : 0;
    for (int volley = 0; volley < fairVolleys; ++volley) ASSERT_EQ(ShootFlat(), Turn::Aiming);
    ASSERT_TRUE(PlayToLoss(60));
    ASSERT_TRUE(Until("continue_offer", 0));
    state = State();
    EXPECT_EQ(state["endless"]["panel"], "PanelContinue");
    EXPECT_EQ(state["end_panels"]["continue"]["labels"]["Title"], "Keep playing?");
    const int score = state["endless"]["score"];
    best = std::max(best, score);
    ASSERT_TRUE(Press("PanelCanvas/PanelContinue/Box/ButtonClose"));
    ASSERT_TRUE(Until("result", 1));

    state = State();
    const Json result = state["end_panels"]["result"];
    EXPECT_EQ(state["endless"]["panel"], "PanelEndgame");
    EXPECT_EQ(result["labels"]["TxtResultScore"], std::to_string(score));
    EXPECT_EQ(result["labels"]["TxtResultBest"], std::to_string(best));
    EXPECT_EQ(result["buttons"], Json({{"BtnAd", false}, {"ButNext", false}, {"ButReplay", true}}));
    EXPECT_EQ(state["endless"]["endlessMaxScore"], best);
    EXPECT_EQ(state["endless"]["labels"]["BestScore"], std::to_string(best));
    EXPECT_EQ(state["player"]["EndlessMaxScore"], best);
    if (game == 1) {
      EXPECT_GT(score, 0);
      ASSERT_TRUE(Press("ButReplay"));
      ASSERT_TRUE(Until("aiming", 3));
      state = State();
      EXPECT_EQ(state["endless"]["curFloor"], 1);
      EXPECT_EQ(state["endless"]["score"], 0);
      EXPECT_EQ(state["endless"]["labels"]["BestScore"], std::to_string(best));
      BackKeyPausesAndResumes();
    }
  }

  // The program quits and starts again on the same data directory: the best score is kept.
  Quit();
  ASSERT_NO_FATAL_FAILURE(Start({"--endless"}));
  state = State();
  EXPECT_EQ(state["endless"]["curFloor"], 1);
  EXPECT_EQ(state["endless"]["score"], 0);
  EXPECT_EQ(state["endless"]["endlessMaxScore"], best);
  EXPECT_EQ(state["endless"]["recordBest"], best);
  EXPECT_EQ(state["endless"]["labels"]["BestScore"], std::to_string(best));
  EXPECT_EQ(state["player"]["EndlessMaxScore"], best);
}

}  // namespace
