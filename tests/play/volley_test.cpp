// Volleys in the real level scene, booted headless: the landing point and the count of returned
// balls, the end of a volley, breaks scored by the controller, the skin's damage, the recall, and
// the pickups that act on the volley (lasers leaving when it is back, extra balls joining the next).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "app/Driver.h"
#include "app/GameApp.h"
#include "config/AchiebeInfo.h"
#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextMesh.h"
#include "play/BallControll.h"
#include "play/BrokenControl.h"
#include "play/GameControll.h"
#include "play/Item.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayMode.h"
#include "player/GameData.h"

using engine::Vector2;

namespace {

constexpr float kLaunchY = -6.22f;

}  // namespace

class VolleyTest : public ::testing::Test {
 protected:
  // Cells of a board: index 9 * row + column -> (code, value).
  using Cells = std::map<int, std::pair<int, int>>;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ =
        std::filesystem::temp_directory_path() / ("qz_volley_" + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(dataDir_);
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.seed = 11;
    options.level = 1;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(driver.Until("aiming", 10).ok);
    // Level 1 opens with its tip; a tap closes it without a launch.
    if (driver.Until("object:Tutorial", 0).ok) Shoot({0, 0});
    controller = GameControll::instane.get();
    pools = ObjectPoolerManager::Instance.get();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(pools, nullptr);
  }

  void TearDown() override {
    GameApp::Stop();
    std::filesystem::remove_all(dataDir_);
  }

  /// Replaces the level's board with these cells, spawned by the controller as a level's are.
  void Board(const Cells& cells) {
    pools->OffAllObject();
    GameControll::keysDim.assign(81, 0);
    GameControll::valuesDim.assign(81, 0);
    for (const auto& [index, cell] : cells) {
      GameControll::keysDim[index] = cell.first;
      GameControll::valuesDim[index] = cell.second;
    }
    controller->loaded = 81;
    for (const auto& [index, cell] : cells) controller->SpawnCell(index, controller->posSpawnItem[index]);
  }

  /// A touch toward target and its release: the volley leaves.
  void Shoot(Vector2 target) {
    driver.Pointer(Driver::PointerPhase::Down, target);
    driver.Pointer(Driver::PointerPhase::Up, target);
  }

  std::vector<engine::GameObject*> FlyingBalls() const { return pools->ballPooler->ActiveObjects(); }

  Item* BrickAt(int index) const {
    for (auto* pool : {&pools->squarePooler, &pools->squareHorizontalBomPooler})
      for (auto& handle : (*pool)->PooledObjects)
        if (Item* item = handle->GetComponent<Item>(); item && item->stt == index && handle->activeSelf()) return item;
    return nullptr;
  }

  /// Runs frames one at a time until done() holds; false after maxFrames.
  template <class Done>
  bool FramesUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      driver.Frames(1);
    }
    return done();
  }

  Driver driver;
  GameControll* controller = nullptr;
  ObjectPoolerManager* pools = nullptr;
  std::filesystem::path dataDir_;
};

TEST_F(VolleyTest, TheFirstBallMarksTheLandingPointAndTheOthersRollThereToBeCounted) {
  // The first ball breaks the low brick and comes straight back; the others fly on and land
  // elsewhere, so they have a way to roll.
  Board({{4, {1, 1}}, {9 * 7 + 2, {1, 900}}});
  GameControll::levelBall = 6;
  Shoot({0.3f, 0});
  ASSERT_TRUE(FramesUntil([] { return BallControll::ballEnd == 1; }, 600));
  const Vector2 landing = BallControll::posEnd;
  EXPECT_EQ(landing.y, kLaunchY);
  EXPECT_EQ(controller->posBallFirst, landing) << "the next volley starts where the first ball landed";
  EXPECT_EQ(static_cast<int>(FlyingBalls().size()), controller->ballShooted - 1)
      << "the first ball is counted where it touched the floor";

  // Every later ball rolls along the bottom line to the landing point and is counted there once.
  int counted = 1;
  std::map<engine::GameObject*, Vector2> rolling;
  while (!controller->ballEnd) {
    for (engine::GameObject* ball : FlyingBalls()) {
      if (!ball->GetComponent<BallControll>()->end) continue;
      const Vector2 at = ball->transform().position();
      if (auto seen = rolling.find(ball); seen != rolling.end()) {
        EXPECT_LE(Vector2::Distance(seen->second, landing) - Vector2::Distance(at, landing), 20.f / 60 + 1e-3f)
            << "no faster than 20 units a second";
        EXPECT_LT(Vector2::Distance(at, landing), Vector2::Distance(seen->second, landing) + 1e-4f);
      }
      rolling[ball] = at;
      EXPECT_LT(at.y, kLaunchY + 0.6f) << "it rolls from where it touched the floor";
    }
    const int before = BallControll::ballEnd;
    driver.Frames(1);
    if (!controller->ballEnd) {
      EXPECT_GE(BallControll::ballEnd, before);
      counted = BallControll::ballEnd;
    }
    ASSERT_LT(driver.State()["t"].get<float>(), 60.f);
  }
  EXPECT_EQ(counted, 5) << "five of six counted before the sixth ended the turn";
  EXPECT_EQ(rolling.size(), 5u);
  EXPECT_TRUE(FlyingBalls().empty());
  EXPECT_EQ(BallControll::duplicate, 1);
  EXPECT_EQ(BallControll::ballEnd, 6) << "the end of the turn shows the next volley's size";
}

TEST_F(VolleyTest, AVolleyOfOneBallEndsItsTurnTheMomentItLands) {
  Board({{9 * 6 + 4, {1, 900}}});
  GameControll::levelBall = 1;
  Shoot({0.4f, 0});
  ASSERT_TRUE(FramesUntil([] { return BallControll::ballEnd != 0 || BallControll::ballEndShow != 0; }, 600));
  EXPECT_TRUE(controller->ballEnd) << "the turn ended in the frame of the landing";
  EXPECT_TRUE(FlyingBalls().empty());
}

TEST_F(VolleyTest, BreaksAreScoredByTheControllerAndShownOnTheirPopups) {
  // Straight up: the first ball breaks the lower brick, the second the upper one.
  Board({{9 * 2 + 4, {1, 1}}, {9 * 5 + 4, {1, 1}}, {9 * 8 + 0, {1, 50}}});
  GameControll::levelBall = 2;
  const int scoreBefore = controller->score;
  Shoot({0, 0});
  ASSERT_TRUE(FramesUntil([&] { return pools->brokenPooler->ActiveObjects().size() == 2; }, 300));
  std::vector<int> points;
  for (engine::GameObject* effect : pools->brokenPooler->ActiveObjects())
    points.push_back(
        std::stoi(effect->GetComponent<BrokenControl>()->txtScore->GetComponent<engine::TextMesh>()->text));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_GT(points[0], 0);
  EXPECT_EQ(points[0] + points[1], controller->score - scoreBefore);
  EXPECT_EQ(GameControll::keysDim[9 * 2 + 4], 0);
  EXPECT_EQ(GameControll::keysDim[9 * 5 + 4], 0);
}

TEST_F(VolleyTest, TheSkinsDamageIsWhatAHitTakesAndABreakIsReported) {
  GameData& data = *GameData::instance;
  data.BallHurt = 3;
  const auto* tiers = Configure::GetAchieveByType(static_cast<int>(AchieveType::HorizontalNum));
  ASSERT_NE(tiers, nullptr);
  auto broken = [&] {
    const MsgState* s = data.playerData->Achievements.Find(tiers->front().Id);
    return s ? s->Nums : 0;
  };
  const int brokenBefore = broken();
  Board({{9 * 2 + 4, {1, 1}}, {9 * 3 + 4, {1, 7}}, {9 * 8 + 8, {1, 50}}});
  Item* low = BrickAt(9 * 2 + 4);
  Item* high = BrickAt(9 * 3 + 4);
  GameControll::levelBall = 2;
  Shoot({0, 0});
  ASSERT_TRUE(FramesUntil([&] { return controller->ballEnd; }, 900));
  EXPECT_EQ(low->value, -2) << "1 - 3: the test is at or below zero";
  EXPECT_FALSE(low->gameObject().activeSelf());
  EXPECT_EQ(high->value, 4);
  EXPECT_EQ(GameControll::valuesDim[9 * 3 + 4], 4);
  EXPECT_EQ(broken(), brokenBefore + 1);
}

TEST_F(VolleyTest, ARecallBeforeAnyLandingSendsEveryBallToThePreviousLandingPoint) {
  Board({{9 * 8 + 4, {1, 900}}});
  GameControll::levelBall = 1;
  Shoot({2.5f, 0});
  ASSERT_TRUE(driver.Until("aiming", 30).ok);
  const Vector2 previous = BallControll::posEnd;
  ASSERT_NE(previous.x, 0.f);

  GameControll::levelBall = 5;
  Shoot({previous.x, 2});
  ASSERT_TRUE(FramesUntil([&] { return !controller->shotBall; }, 120));
  ASSERT_EQ(BallControll::ballEnd, 0) << "no ball has landed yet";
  Item* brick = BrickAt(9 * 8 + 4);
  const int valueAtRecall = brick->value;
  GameControll::eventBallComeBack.Raise();
  ASSERT_TRUE(PlayMode::StartOnController(BallControll::CheckEndTurn()));
  for (engine::GameObject* ball : FlyingBalls())
    EXPECT_FALSE(ball->GetComponent<engine::CircleCollider2D>()->enabled()) << "recalled balls pass through";
  ASSERT_TRUE(driver.Until("aiming", 30).ok);
  EXPECT_EQ(brick->value, valueAtRecall);
  EXPECT_EQ(controller->posBallFirst, previous) << "the next volley leaves from the previous landing point";
  EXPECT_EQ(BallControll::ballEnd, 5);
  EXPECT_TRUE(FlyingBalls().empty());
}

TEST_F(VolleyTest, ALaserLeavesWhenItsVolleyIsBackAndAnExtraBallJoinsTheNext) {
  // Straight up from the middle: through the laser and the pickup in column 4.
  Board({{9 * 1 + 4, {18, 0}}, {9 * 1 + 0, {1, 40}}, {9 * 4 + 4, {21, 3}}, {9 * 8 + 4, {1, 900}}});
  GameControll::levelBall = 3;
  GameControll::otherBall = 0;
  Shoot({0, 0});
  ASSERT_TRUE(FramesUntil([&] { return GameControll::keysDim[9 * 4 + 4] == 0; }, 300));
  EXPECT_EQ(GameControll::otherBall, 1);
  EXPECT_EQ(GameControll::keysDim[9 * 1 + 4], 18) << "the laser stays while its volley is out";
  EXPECT_LT(BrickAt(9 * 1 + 0)->value, 40) << "its beam hit the brick across the row";
  ASSERT_TRUE(driver.Until("aiming", 30).ok);
  EXPECT_EQ(GameControll::keysDim[9 * 1 + 4], 0);
  EXPECT_TRUE(pools->laserHorizontalPooler->ActiveObjects().empty());
  Shoot({0, 0});
  EXPECT_EQ(controller->totalBallNow, 4) << "three of the level and the one picked up";
}
