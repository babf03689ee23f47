// The guide is the first ball's centre path: for aims straight up, at the seam between two
// bricks, at a brick's corner, at a triangle and at the walls, the guide's first and second
// bounce points are where the first ball's centre stands at its first and second contacts.
#include <vector>

#include "LevelFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "play/BoardGeometry.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"

namespace {

using engine::Vector2;

// Records the ball's centre at each contact, the contact point pushed out by the radius, from
// the ball itself and from the floor (the first ball is put away the moment it lands).
class ContactCentres : public engine::Component {
 public:
  std::vector<Vector2>* centres = nullptr;
  float towardBall = 1;  // the collision's normal points at this object: -1 on the floor
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    if (c.contactCount > 0 && centres)
      centres->push_back(c.contacts[0].point + c.normal * (towardBall * BoardGeometry::kBallRadius));
  }
};

struct Aim {
  const char* name;
  Vector2 at;  // the touch point
};

// Rows 3 and 4 of columns 3 to 5 are a block of squares around x = 0; a triangle stands in
// row 3, column 7 (x = -2.3); every number is too high to break on the way.
class GuidePath : public LevelFixture, public ::testing::WithParamInterface<Aim> {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Board board(81);
    for (int row : {3, 4})
      for (int column : {3, 4, 5}) board.Set(row, column, 1, 9000);
    board.Set(3, 6, 3, 9000);
    WriteLevels({board});
    WriteBalls({1});
    Start(1);
  }
  static Vector2 P(const Json& point) { return {point[0].get<float>(), point[1].get<float>()}; }
};

TEST_P(GuidePath, TheGuidesBouncesAreTheFirstBallsContacts) {
  const Aim aim = GetParam();
  driver.Pointer(Phase::Down, aim.at);
  const Json markers = Level()["guide"]["markers"];
  ASSERT_TRUE(markers[0].is_array() && markers[1].is_array()) << "two bounces are drawn";
  ObjectPooler* balls = ObjectPoolerManager::Instance->ballPooler.get();
  driver.Pointer(Phase::Up, aim.at);
  std::vector<Vector2> centres;
  engine::GameObject* floor = engine::GameObject::Find("Floor");
  ASSERT_NE(floor, nullptr);
  auto* onFloor = floor->AddComponent<ContactCentres>();
  onFloor->centres = &centres;
  onFloor->towardBall = -1;
  ContactCentres* recorder = nullptr;
  for (int frame = 0; frame < 300 && centres.size() < 2; ++frame) {
    driver.Frames(1);
    if (!recorder)
      for (engine::GameObject* ball : balls->ActiveObjects()) {
        recorder = ball->AddComponent<ContactCentres>();
        recorder->centres = &centres;
      }
  }
  ASSERT_GE(centres.size(), 2u) << "the ball touched twice";
  for (int bounce = 0; bounce < 2; ++bounce) {
    EXPECT_NEAR(P(markers[bounce]).x, centres[bounce].x, 2e-3f) << "bounce " << bounce + 1;
    EXPECT_NEAR(P(markers[bounce]).y, centres[bounce].y, 2e-3f) << "bounce " << bounce + 1;
  }
}

// Column c stands at x = (4 - c) x 1.15; a row r at y = -4.01 + r x 1.15; bricks are 1.06 wide.
INSTANTIATE_TEST_SUITE_P(Aims, GuidePath,
                         ::testing::Values(Aim{"StraightUp", {0, 0}}, Aim{"SeamOfTwoColumns", {0.575f, -1.2f}},
                                           Aim{"SeamNearTheBlocksEdge", {-0.575f, -1.1f}},
                                           Aim{"CornerOfTheBlock", {1.73f, -1.09f}},
                                           Aim{"TopCornerOfTheBlock", {1.75f, 1.2f}}, Aim{"Triangle", {-2.3f, -0.8f}},
                                           Aim{"LeftWall", {-5, -3}}, Aim{"RightWallThenCeiling", {5, -2}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
