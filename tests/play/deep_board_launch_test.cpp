// A ball released after the board has stepped many rows flies like the first one. The balls live
// under the board holder, so their world position comes through its offset and carries rounding;
// the floor must still leave a ball at the launch point clear of it.
#include <cmath>
#include <ostream>

#include "EndlessFixture.h"
#include "engine/core/GameObject.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"

namespace {

constexpr float kRowStep = 1.14f;  // one step of the board
constexpr float kLaunchY = -6.22f;

struct DepthCase {
  const char* name;
  int rows;
  float aimDegrees;
};
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class DeepBoardLaunch : public EndlessFixture, public ::testing::WithParamInterface<DepthCase> {
 protected:
  /// Steps the board holder down as the turn does, one row's subtraction at a time.
  static void StepBoard(int rows) {
    engine::Transform& board = engine::GameObject::Find("ObjectPooling")->transform();
    for (int i = 0; i < rows; ++i) board.SetPosition(board.position() - engine::Vector3(0, kRowStep, 0));
  }
};

TEST_P(DeepBoardLaunch, TheFirstBallFliesAndIsNotCountedAtTheLaunchPoint) {
  Start(2);
  StepBoard(GetParam().rows);
  ASSERT_NEAR(Endless()["board"][1].get<float>(), -kRowStep * GetParam().rows, 1e-3f);
  const Json p = Endless()["posBallFirst"];
  const engine::Vector2 launch{p[0].get<float>(), p[1].get<float>()};
  const float a = GetParam().aimDegrees * engine::Mathf::Deg2Rad;
  Shoot({launch.x + 3 * std::cos(a), launch.y + 3 * std::sin(a)});
  ASSERT_TRUE(driver.Until("object:ObjectPooling/ballPooler/Ball", 1).ok) << "no ball was released";

  driver.Frames(12);  // 0.2 s: a shallow ball is still on its way to the first wall
  EXPECT_EQ(Endless()["ball"]["ballEnd"].get<int>(), 0) << "the ball was counted without flying";
  const auto flying = ObjectPoolerManager::Instance->ballPooler->ActiveObjects();
  ASSERT_EQ(flying.size(), 1u);
  const engine::Vector3 at = flying[0]->transform().position();
  EXPECT_GT(at.y, kLaunchY + 0.5f);
  EXPECT_GT(std::fabs(at.x - launch.x), 1.f);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Rows, DeepBoardLaunch,
                         ::testing::Values(DepthCase{"FreshBoardLeft", 0, 160}, DepthCase{"FortyRowsLeft", 40, 160},
                                           DepthCase{"FortyRowsRight", 40, 20},
                                           DepthCase{"ThirtyFiveRowsLeft", 35, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
