// The effects in the level scene: the start flourish over the board as the level begins, gone
// two seconds later, and a ripple under the finger at every press of the play area, gone a
// little more than a second later.
#include <string>
#include <vector>

#include "play/LevelFixture.h"

namespace {

class PlayEffectsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    WriteLevels({Ceiling()});
    WriteBalls({3});
  }
  /// The active objects of that name, with their world positions.
  std::vector<engine::Vector2> Shown(const std::string& name) const {
    std::vector<engine::Vector2> at;
    const Json objects = driver.Tree();
    for (const Json& o : objects)
      if (o["name"] == name) at.push_back({o["x"].get<float>(), o["y"].get<float>()});
    return at;
  }
};

TEST_F(PlayEffectsTest, TheStartFlourishPlaysOverTheBoardForTwoSeconds) {
  Start(1);
  ASSERT_EQ(Shown("EffectStart").size(), 1u);
  EXPECT_NEAR(Shown("EffectStart")[0].x, 0, 1e-3f);
  EXPECT_NEAR(Shown("EffectStart")[0].y, 0, 1e-3f);
  driver.Frames(30);
  EXPECT_EQ(Shown("Spark0").size(), 1u);
  driver.Frames(80);
  EXPECT_EQ(Shown("EffectStart").size(), 1u) << "still there after 1.8 s";
  driver.Frames(15);
  EXPECT_TRUE(Shown("EffectStart").empty()) << "hidden two seconds after the level began";
}

TEST_F(PlayEffectsTest, APressOfThePlayAreaLeavesAFadingRippleThere) {
  // The press itself closes level 1's tip, so that its ripple is the only one.
  closeTip = false;
  Start(1);
  const engine::Vector2 at{1.5f, 2.f};
  driver.Pointer(Phase::Down, at);
  const std::vector<engine::Vector2> ripples = Shown("EffectTouch");
  ASSERT_EQ(ripples.size(), 1u);
  EXPECT_NEAR(ripples[0].x, at.x, 0.02f);
  EXPECT_NEAR(ripples[0].y, at.y, 0.02f);
  driver.Pointer(Phase::Up, at);
  driver.Frames(60);
  EXPECT_EQ(Shown("EffectTouch").size(), 1u) << "still fading after a second";
  driver.Frames(10);
  EXPECT_TRUE(Shown("EffectTouch").empty());
}

}  // namespace
