// The ball on a small board of its own: the launch and the speed-ups, the flat-path correction,
// the spinner's kick, elastic bounces, and balls passing through each other.
#include <cmath>

#include "PlayFixture.h"
#include "config/Configure.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameEndless.h"
#include "play/Item.h"
#include "play/ItemXoay.h"
#include "play/WallControl.h"

using engine::Vector2;

// A ball is reached in two ways here: TouchWall calls its collision handler directly, for tests
// that set the contact number and the velocity by hand, while the other tests step the physics and
// let contacts happen.
class BallTest : public PlayFixture {
 protected:
  static Vector2 VelocityOf(const BallControll* ball) { return ball->rgb->velocity(); }
  static float SpeedOf(const BallControll* ball) { return VelocityOf(ball).magnitude(); }

  /// A contact with an ordinary wall, delivered as the physics would.
  void TouchWall(BallControll* ball) {
    // One wall serves the whole test. It stands at (50, 50), far from the launch points, so a ball
    // meets it through this call and not through the stepped physics.
    if (!wall_) {
      wall_ = engine::GameObject::Create("Wall");
      wall_->transform().SetPosition({50, 50});
      wall_->AddComponent<engine::BoxCollider2D>();
    }
    // The object and the collider are all that is filled in; a handler that starts to read more of
    // the contact needs it set here too.
    engine::Collision2D contact;
    contact.gameObject = wall_;
    contact.collider = wall_->GetComponent<engine::BoxCollider2D>();
    ball->OnCollisionEnter2D(contact);
  }

  // Null until the first TouchWall. googletest builds a new fixture object for each test, so no
  // pointer carries over from an earlier one.
  engine::GameObject* wall_ = nullptr;
};

TEST_F(BallTest, TheLaunchVelocityIsDirectionTimesForceTimesDuplicate) {
  for (int duplicate : {1, 2, 4}) {
    BallControll::duplicate = duplicate;
    BallControll* ball = Launch({0, -6}, {0.6f, 0.8f});
    // The aim (0.6, 0.8) has length 1, so the speed is the force times duplicate: at 4 the
    // velocity is (2.4, 3.2) times kBallForce.
    EXPECT_EQ(VelocityOf(ball), Vector2(0.6f, 0.8f) * (PlayTemplates::kBallForce * duplicate));
    EXPECT_LT(PlayTemplates::kBallForce * 4 * 1.01f, engine::Physics2D::kMaxSpeed)
        << "the fastest launch, on the slider's widest aim, stays below the physics limit";
    ball->gameObject().SetActive(false);
  }
}

TEST_F(BallTest, EachSpeedUpDoublesTheBallsInFlightOnly) {
  BallControll* flying = Launch({-2, -6}, {0, 1});
  BallControll* parked = Launch({2, -6}, {0, 1});
  parked->gameObject().SetActive(false);
  GameControll::eventX2.Raise();
  EXPECT_EQ(VelocityOf(flying), Vector2(0, 2 * PlayTemplates::kBallForce));
  GameControll::eventX2.Raise();
  EXPECT_EQ(VelocityOf(flying), Vector2(0, 4 * PlayTemplates::kBallForce));
  EXPECT_EQ(GameControll::eventX2.SubscriberCount(), 1) << "a ball off the board does not listen";
  // Off and on once more: a subscription left behind by the deactivation would make the count
  // below 3 instead of 2.
  parked->gameObject().SetActive(true);
  parked->gameObject().SetActive(false);
  parked->gameObject().SetActive(true);
  EXPECT_EQ(GameControll::eventX2.SubscriberCount(), 2) << "relaunching never subscribes a ball twice";
}

TEST_F(BallTest, EveryFifthContactPushesANearlyFlatPathOffItsAxis) {
  // A component smaller than 0.5 in size becomes 1 with its own sign, and zero counts as negative:
  // 0.3 gives 1, 0 gives -1, -0.4 gives -1. Exactly 0.5 is left alone, and the other component
  // keeps its value.
  const struct {
    Vector2 before, after;
  } cases[] = {
      {{0.3f, 7}, {1, 7}},
      {{0, 7}, {-1, 7}},
      {{-0.3f, 7}, {-1, 7}},
      {{7, 0.2f}, {7, 1}},
      {{7, 0}, {7, -1}},
      {{7, -0.4f}, {7, -1}},
      {{0.5f, 7}, {0.5f, 7}},
      {{-0.5f, -0.5f}, {-0.5f, -0.5f}},
      // With both components small only the last rule that applies stays.
      {{0.1f, 0.1f}, {0.1f, 1}},
      {{0, 0}, {0, -1}},
      {{5, 5}, {5, 5}},
  };
  for (const auto& c : cases) {
    BallControll* ball = Launch({0, -6}, {0, 1});
    // Four contacts are already counted, so the one delivered below is the fifth.
    ball->touch = 4;
    ball->rgb->SetVelocity(c.before);
    TouchWall(ball);
    EXPECT_EQ(ball->touch, 5);
    EXPECT_EQ(VelocityOf(ball), c.after) << "from (" << c.before.x << ", " << c.before.y << ")";
    ball->gameObject().SetActive(false);
  }
}

TEST_F(BallTest, OtherContactsLeaveAFlatPathAlone) {
  BallControll* ball = Launch({0, -6}, {0, 1});
  // These counts make contacts 1, 4, 6 and 9, which include both neighbours of the fifth and the
  // one just before the tenth.
  for (int touch : {0, 3, 5, 8}) {
    ball->touch = touch;
    ball->rgb->SetVelocity({0.3f, 7});
    TouchWall(ball);
    EXPECT_EQ(VelocityOf(ball), Vector2(0.3f, 7)) << "contact " << touch + 1;
  }
}

TEST_F(BallTest, TheSpinnerKicksABallUpwardWhateverItsSpeedUp) {
  int left = 0, right = 0;
  for (int i = 0; i < 24; ++i) {
    BallControll::duplicate = i % 2 ? 4 : 1;
    auto* spinner = Spawn<ItemXoay>(24, 4, 4);
    const Vector2 at = Cell(4, 4);
    BallControll* ball = Launch({at.x, at.y - 1.2f}, {0, 1});
    // One step at a time, so that the velocity is read right after the kick, before another
    // contact can change it.
    for (int step = 0; step < 10 && !spinner->active; ++step) Steps(1);
    ASSERT_TRUE(spinner->active);
    const Vector2 v = VelocityOf(ball);
    EXPECT_GE(v.y, 25.f);
    EXPECT_LE(v.y, 35.f);
    EXPECT_GE(std::fabs(v.x), 25.f);
    EXPECT_LE(std::fabs(v.x), 35.f);
    // The length follows from the two ranges: 25 times the root of 2 is about 35.36, and 35 times
    // it about 49.50.
    EXPECT_GT(v.magnitude(), 35.3f);
    EXPECT_LT(v.magnitude(), 49.6f);
    (v.x < 0 ? left : right) += 1;
    ball->gameObject().SetActive(false);
    spinner->gameObject().SetActive(false);
  }
  // The side varies from kick to kick, so it is checked over all 24 rounds: both sides must turn
  // up at least once.
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
}

TEST_F(BallTest, BouncesAreElasticAndBallsPassThroughEachOther) {
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(PlayLayers::kWall);
  wall->transform().SetPosition({0, 3});
  // With its centre at 3 and a height of 1, the wall has its lower face at 2.5, above the starting
  // points of both balls.
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
  BallControll* up = Launch({0.5f, -2}, {0, 1});
  BallControll* down = Launch({0.5f, 2}, {0, -1});
  Steps(6);
  // Head-on they would have met after 0.1 s; each keeps its course.
  EXPECT_EQ(VelocityOf(up), Vector2(0, PlayTemplates::kBallForce));
  EXPECT_EQ(VelocityOf(down), Vector2(0, -PlayTemplates::kBallForce));
  // The ball that started lower is now the higher one, so the two have crossed.
  EXPECT_GT(up->transform().position().y, down->transform().position().y);
  Steps(20);
  EXPECT_LT(VelocityOf(up).y, 0) << "bounced off the wall";
  EXPECT_NEAR(SpeedOf(up), PlayTemplates::kBallForce, 1e-3);
  // The wall is the single contact counted; passing through the other ball added none.
  EXPECT_EQ(up->touch, 1);
}

TEST_F(BallTest, ABallBouncingOffABrickTouchesItOnceAndTakesOneHit) {
  Spawn<Item>(1, 4, 4, 10);
  const Vector2 at = Cell(4, 4);
  BallControll* ball = Launch({at.x, at.y - 2}, {0, 1});
  Steps(12);
  EXPECT_EQ(ball->touch, 1);
  EXPECT_LT(VelocityOf(ball).y, 0);
  // A bounce reported twice would leave 8 here and a touch count of 2.
  EXPECT_EQ(GameControll::valuesDim[Index(4, 4)], 9);
}

TEST_F(BallTest, AWallFlashesWhenABallTouchesItAndFadesBack) {
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(PlayLayers::kWall);
  wall->transform().SetPosition({0, 3});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
  auto* line = engine::GameObject::Create("Line", &wall->transform())->AddComponent<engine::SpriteRenderer>();
  // Red and alpha both rest below their maximum, which leaves room for the flash to raise them.
  const engine::Color rest = engine::Color::Hex(0x3D8BFF, 0.6f);
  line->color = rest;
  wall->AddComponent<WallControl>()->anim = line;
  Launch({0, -1}, {0, 1});  // it reaches the wall in the ninth step
  Steps(6);
  ASSERT_EQ(line->color, rest) << "no flash before the contact";
  Steps(4);
  EXPECT_GT(line->color.a, rest.a) << "lit by the contact";
  EXPECT_GT(line->color.r, rest.r);
  Steps(20);
  EXPECT_EQ(line->color, rest) << "back to its own colour";
}

TEST_F(BallTest, InEndlessModeTheBallsListenToTheEndlessControllersEvents) {
  // Set before the launches, because a ball subscribes when it becomes active and the mode decides
  // whose events it joins.
  Configure::EndlessMode = true;
  BallControll* ball = Launch({0, -6}, {0, 1});
  BallControll* other = Launch({1, -6}, {0, 1});
  EXPECT_EQ(GameEndless::eventX2.SubscriberCount(), 2);
  EXPECT_EQ(GameEndless::eventBallComeBack.SubscriberCount(), 2);
  EXPECT_EQ(GameControll::eventX2.SubscriberCount(), 0);
  GameEndless::eventX2.Raise();
  EXPECT_EQ(VelocityOf(ball), Vector2(0, 2 * PlayTemplates::kBallForce));
  ball->gameObject().SetActive(false);
  other->gameObject().SetActive(false);
  EXPECT_FALSE(GameEndless::eventX2.HasSubscribers()) << "a ball leaves the events it joined";
  // The flag is static and outlives the fixture object, so the test puts it back itself.
  Configure::EndlessMode = false;
}
