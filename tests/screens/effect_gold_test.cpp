// The coin flight on a canvas of its own: the coin rises, flies to the counter's icon and lands
// there hidden, in the time its speed rule gives; the end callback runs once, at the landing; a
// flight without a callback ends hidden too; a new flight takes over from one in the air.
#include <algorithm>
#include <cmath>

#include "engine/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CanvasPlace.h"
#include "screens/EffectGold.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class EffectGoldTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    layer = &canvas->transform();
    start = Element("Start", {300, -500}, {150, 150})->AddComponent<engine::UiImage>();
    icon = Element("Icon", {-400, 800}, {48, 48});
    label = Element("Text", {-330, 800}, {160, 52})->AddComponent<engine::UiText>();
    flight = EffectGold::Attach(*label, icon, *layer, {72, 72});
  }

  GameObject* Element(const char* name, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create(name, layer);
    o->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, at, size);
    return o;
  }
  bool CoinShown() const { return flight->img->gameObject().activeSelf(); }
  Vector2 Coin() const { return CanvasPlace::Centre(flight->img->gameObject()); }

  /// Frames until the flight has landed; how many it took, or -1 after ten seconds.
  int UntilLanded() {
    for (int frame = 1; frame <= 600; ++frame) {
      Frames(1);
      if (flight->end2) return frame;
    }
    return -1;
  }
  /// The frames the speed rule needs for a distance in world units: each frame the coin moves by
  /// the distance left plus 0.01, times 5, times the frame time.
  static int RuleFrames(float distance) {
    int frames = 0;
    for (float left = distance; left > 0; ++frames) left -= std::min(left, (left + 0.01f) * 5 * kFrame);
    return frames;
  }

  engine::Transform* layer = nullptr;
  engine::UiImage* start = nullptr;
  GameObject* icon = nullptr;
  engine::UiText* label = nullptr;
  EffectGold* flight = nullptr;
};

TEST_F(EffectGoldTest, TheCoinRisesThenLandsOnTheIconAndTheCallbackRunsOnce) {
  EXPECT_FALSE(CoinShown()) << "hidden until a flight";
  int closed = 0;
  const Vector2 from = CanvasPlace::Centre(start->gameObject());
  flight->Fly(start, [&] { ++closed; });
  EXPECT_TRUE(CoinShown());
  EXPECT_NEAR(Coin().x, from.x, 0.01f);
  EXPECT_NEAR(Coin().y, from.y, 0.01f);

  // Phase 1: straight up by 0.8 world units, slowing as it gets there.
  const float rise = EffectGold::kRise * EffectGold::CanvasPerWorld();
  int risen = 0;
  for (; risen < 300; ++risen) {
    Frames(1);
    if (flight->end1) break;
    EXPECT_NEAR(Coin().x, from.x, 0.01f) << "the rise goes straight up";
  }
  EXPECT_EQ(closed, 0);
  EXPECT_NEAR(risen + 1, RuleFrames(EffectGold::kRise), 1);
  EXPECT_GT(Coin().y, from.y + rise * 0.5f) << "phase 2 began in the same frame";

  // Phase 2 to the icon; its first step shares the frame in which the rise ended.
  const int rest = UntilLanded();
  ASSERT_GT(rest, 0);
  const Vector2 top = from + Vector2{0, rise};
  const float distance = Vector2::Distance(top, CanvasPlace::Centre(*icon)) / EffectGold::CanvasPerWorld();
  EXPECT_NEAR(rest + 1, RuleFrames(distance), 1);
  EXPECT_NEAR((risen + rest) * kFrame, std::log(81.f) / 5 + std::log(distance / 0.01f + 1) / 5, 0.15f)
      << "about 0.9 s up and the rest to the counter";
  EXPECT_FALSE(CoinShown()) << "the coin disappears into the counter";
  EXPECT_NEAR(Coin().x, CanvasPlace::Centre(*icon).x, 0.01f);
  EXPECT_NEAR(Coin().y, CanvasPlace::Centre(*icon).y, 0.01f);
  EXPECT_EQ(closed, 1);
  Frames(30);
  EXPECT_EQ(closed, 1) << "the callback runs once";
}

TEST_F(EffectGoldTest, AFlightWithoutACallbackEndsHidden) {
  flight->Fly(start, nullptr);
  ASSERT_GT(UntilLanded(), 0);
  EXPECT_TRUE(flight->end1);
  EXPECT_FALSE(CoinShown());
  EXPECT_TRUE(flight->flying()) << "the flight ends on its next step";
  Frames(1);
  EXPECT_FALSE(flight->flying());
  EXPECT_FALSE(CoinShown());
  EXPECT_TRUE(problems_.empty());
}

TEST_F(EffectGoldTest, ANewFlightTakesOverFromTheOneInTheAir) {
  int first = 0, second = 0;
  flight->Fly(start, [&] { ++first; });
  Frames(20);
  ASSERT_TRUE(flight->flying());
  flight->Fly(start, [&] { ++second; });
  EXPECT_FALSE(flight->end1) << "the new flight starts from its own beginning";
  ASSERT_GT(UntilLanded(), 0);
  Frames(10);
  EXPECT_EQ(first, 0) << "the flight that was taken over never lands";
  EXPECT_EQ(second, 1);
}

TEST_F(EffectGoldTest, EnablingTheCounterAgainHidesAStrandedCoin) {
  flight->Fly(start, nullptr);
  Frames(5);
  label->gameObject().SetActive(false);
  EXPECT_TRUE(CoinShown()) << "the coin is not the label's child";
  label->gameObject().SetActive(true);
  EXPECT_FALSE(CoinShown());
}

}  // namespace
