// How the endless guide player reads the board and the guide, and how it follows a volley in its
// head past the guide (the great player's foresight).
#include <gtest/gtest.h>

#include "GuideReading.h"
#include "VolleyForesight.h"

namespace {

using Board = GuideReading::Board;
using Shape = GuideReading::Shape;
using Segment = GuideReading::Segment;

constexpr double kLaunchY = -6.22;
constexpr double kLowestRowY = -5.16;  // one step above the launch line
constexpr double kTopRowY = 5.19;

Board BoardWith(int volley, std::vector<GuideReading::Brick> bricks, std::vector<GuideReading::Pickup> pickups = {}) {
  Board board;
  board.launchX = 0;
  board.launchY = kLaunchY;
  board.volley = volley;
  board.bricks = std::move(bricks);
  board.pickups = std::move(pickups);
  return board;
}

TEST(GuideReading, SeesBricksByShapeAndPickupsByKindAndSkipsEffectsAndBalls) {
  const nlohmann::json endless = {
      {"posBallFirst", {1.5, kLaunchY}},
      {"levelBall", 7},
      {"otherBall", 2},
      {"objects",
       {{{"pool", "squarePooler"}, {"pos", {1.15, 2.89}}, {"stt", 20}, {"value", 9}},
        {{"pool", "triagleTopRightPooler"}, {"pos", {0, 2.89}}, {"stt", 21}, {"value", 4}},
        {{"pool", "plusBallPooler"}, {"pos", {-1.15, 2.89}}, {"stt", 22}, {"value", 2}},
        {{"pool", "laserVerticalPooler"}, {"pos", {-2.3, 2.89}}, {"stt", 23}, {"value", 0}},
        {{"pool", "effectTouchSquarePooler"}, {"pos", {1.15, 2.89}}, {"stt", 20}, {"value", 0}},
        {{"pool", "ballPooler"}, {"pos", {0, -6.22}}}}}};
  const Board board = GuideReading::See(endless);
  EXPECT_DOUBLE_EQ(board.launchX, 1.5);
  EXPECT_EQ(board.volley, 9);
  ASSERT_EQ(board.bricks.size(), 2u);
  EXPECT_EQ(board.bricks[0].value, 9);
  EXPECT_EQ(board.bricks[0].shape, Shape::Square);
  EXPECT_EQ(board.bricks[1].shape, Shape::TopRight);
  ASSERT_EQ(board.pickups.size(), 2u);
  EXPECT_EQ(board.pickups[0].balls, 2);
  EXPECT_EQ(board.pickups[1].balls, 0);
}

TEST(GuideReading, ReadsOnlyTheGuideSegmentsThatAreDrawn) {
  const nlohmann::json endless = {
      {"guide", {{"lines", {{{0, kLaunchY}, {5.175, 1}}, {{5.175, 1}, {0, 5.79}}, nullptr}}, {"markers", {}}}}};
  const std::vector<Segment> guide = GuideReading::Guide(endless);
  ASSERT_EQ(guide.size(), 2u);
  EXPECT_DOUBLE_EQ(guide[1].x1, 0);
  EXPECT_DOUBLE_EQ(guide[1].y1, 5.79);
  EXPECT_TRUE(GuideReading::Guide({{"guide", nullptr}}).empty());
}

TEST(GuideReading, ValuesTheAimsAPersonWouldPrefer) {
  // A low brick about to reach the line, a high one, and a pickup between them on the left.
  const Board board =
      BoardWith(10, {{2.3, kLowestRowY, 5}, {-2.3, kTopRowY, 5}, {2.3, kTopRowY, 50}}, {{-1.15, 0, 1}});
  const Segment toLow{0, kLaunchY, 2.3, kLowestRowY - 0.53};
  const Segment toHigh{0, kLaunchY, -2.3, kTopRowY - 0.53};
  const Segment toCeiling{0, kLaunchY, 0, 5.79};
  const Segment toStrong{0, kLaunchY, 2.3, kTopRowY - 0.53};
  // Hitting the brick about to land beats hitting a high one, even through the pickup.
  EXPECT_GT(GuideReading::Value(board, {toLow}), GuideReading::Value(board, {toHigh}));
  // The path to the high brick crosses the pickup on its way; the pickup adds to it.
  const Board noPickup = BoardWith(10, board.bricks);
  EXPECT_GT(GuideReading::Value(board, {toHigh}), GuideReading::Value(noPickup, {toHigh}));
  // A brick the volley cannot break counts for the share it breaks.
  EXPECT_GT(GuideReading::Value(noPickup, {toHigh}), GuideReading::Value(noPickup, {toStrong}));
  // Getting above every brick is worth something; a hidden guide is worth nothing.
  EXPECT_GT(GuideReading::Value(noPickup, {toCeiling}), 0);
  EXPECT_EQ(GuideReading::Value(noPickup, {}), 0);
}

// The guide's markers stand where the ball's centre touches, a radius off the brick's outline.
TEST(GuideReading, AMarkerWhereTheBallTouchesABrickIsOnThatBrick) {
  const Board board = BoardWith(10, {{0, 0, 5}});
  const struct {
    const char* where;
    double x, y;
    bool onBrick;
  } cases[] = {
      {"below its bottom face", 0.2, -0.66, true},
      {"beside its side", -0.66, 0.1, true},
      {"at its corner", 0.62, -0.62, true},
      {"a cell below", 0, -1.2, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuideReading::Value(board, {{0, kLaunchY, c.x, c.y}}) > 0, c.onBrick) << c.where;
}

TEST(VolleyForesight, TheVolleyBreaksWhatItMeetsAndTheBallsAfterGoOn) {
  struct Case {
    const char* what;
    int volley;
    std::vector<GuideReading::Brick> bricks;
    double angle;
    int64_t broken;
    std::vector<int> left;  // the values of the bricks still standing
  };
  const std::vector<Case> cases = {
      {"straight up, the brick breaks and the rest go past", 5, {{0, 0, 3}}, 90, 3, {}},
      {"straight up, the brick outlasts the volley", 4, {{0, 0, 10}}, 90, 4, {6}},
      {"the first brick breaks, the balls after it reach the next", 6, {{0, 0, 2}, {0, 2.3, 3}}, 90, 5, {}},
      {"a shot past the bricks hits none", 6, {{2.3, 0, 2}}, 90, 0, {2}},
      {"off the right wall onto a brick", 3, {{1.15, 3.0, 9}}, 60, 3, {6}},
  };
  for (const Case& c : cases) {
    const VolleyForesight::Outcome outcome = VolleyForesight::Foresee(BoardWith(c.volley, c.bricks), c.angle);
    EXPECT_EQ(outcome.broken, c.broken) << c.what;
    std::vector<int> left;
    for (const GuideReading::Brick& brick : outcome.after.bricks) left.push_back(brick.value);
    EXPECT_EQ(left, c.left) << c.what;
  }
}

TEST(VolleyForesight, ATriangleTurnsThePathAndThePathTakesThePickupsItCrosses) {
  // The long side of a top-right triangle faces down and left: a ball from below turns left along
  // its row, through the pickup beside it.
  const Board board = BoardWith(2, {{0, 0, 50, Shape::TopRight}}, {{-2.3, -0.1, 2}});
  const VolleyForesight::Outcome outcome = VolleyForesight::Foresee(board, 90);
  EXPECT_EQ(outcome.ballsGained, 2);
  EXPECT_TRUE(outcome.after.pickups.empty());
  const VolleyForesight::Outcome square = VolleyForesight::Foresee(BoardWith(2, {{0, 0, 50}}, board.pickups), 90);
  EXPECT_EQ(square.ballsGained, 0);
}

TEST(VolleyForesight, ABrickLeftOneStepAboveTheLineLosesTheGame) {
  // Three balls straight up break the brick above the launch point; its neighbour stays.
  const Board two = BoardWith(3, {{0, kLowestRowY, 2}, {3.45, kLowestRowY, 2}});
  EXPECT_LT(VolleyForesight::Value(two, VolleyForesight::Foresee(two, 90)), -1e5);
  const Board one = BoardWith(3, {{0, kLowestRowY, 2}});
  EXPECT_GT(VolleyForesight::Value(one, VolleyForesight::Foresee(one, 90)), -1e5);
  // A brick higher up is only a danger, the more so the stronger it is.
  const Board weak = BoardWith(1, {{3.45, 0, 2}}), strong = BoardWith(1, {{3.45, 0, 20}});
  const double weakValue = VolleyForesight::Value(weak, VolleyForesight::Foresee(weak, 90));
  EXPECT_GT(weakValue, -1e5);
  EXPECT_GT(weakValue, VolleyForesight::Value(strong, VolleyForesight::Foresee(strong, 90)));
}

}  // namespace
