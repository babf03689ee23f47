// The scroll view and the mask: drags, coasting and the wheel move the content and stop at both
// ends; a drag that starts on a button becomes the view's and clicks nothing; the mask clips what
// lies under it, for drawing and for the pointer.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/window/WindowEvents.h"

using namespace engine;

namespace {

// A view 400 units tall at canvas (540, 960) listing content 2000 units tall, with a button on
// the content 100 units below the content's top.
class ScrollTest : public EngineTest {
 protected:
  static constexpr float kViewHeight = 400;
  static constexpr float kContentHeight = 2000;
  static constexpr Vector2 kViewCentre{540, 960};

  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
    GameObject* view = GameObject::Create("View", &canvas_->transform());
    view->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, kViewCentre, {600, kViewHeight});
    view->AddComponent<RectMask>();
    scroll_ = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", &view->transform());
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->SetSizeDelta({0, kContentHeight});
    scroll_->SetContent(contentRect);
    GameObject* item = GameObject::Create("Item", &content->transform());
    item->AddComponent<RectTransform>()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {200, 100});
    item->AddComponent<UiImage>()->color = Color::Hex(0x123456);
    button_ = item->AddComponent<Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
    Frames(1);
  }

  void At(PointerPhase phase, Vector2 canvasPoint) {
    Input::InjectPointerAtScreen(phase, Input::CanvasToScreen(canvasPoint));
    Frames(1);
  }
  // A drag from one canvas point to another in steps, one frame each.
  void Drag(Vector2 from, Vector2 to, int steps) {
    At(PointerPhase::Down, from);
    for (int i = 1; i <= steps; ++i) At(PointerPhase::Drag, from + (to - from) * (static_cast<float>(i) / steps));
    At(PointerPhase::Up, to);
  }
  // The canvas point of the button's centre now.
  Vector2 ButtonPoint() const { return button_->gameObject().GetComponent<RectTransform>()->CanvasRect().center(); }

  Canvas* canvas_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ScrollTest, RangeIsTheContentLessTheView) {
  EXPECT_FLOAT_EQ(scroll_->maxScroll(), kContentHeight - kViewHeight);
  scroll_->SetScrollPosition(-50);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), 0);
  scroll_->SetScrollPosition(1e6f);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), scroll_->maxScroll());
}

TEST_F(ScrollTest, DragFollowsTheFingerAndCoastsAfterIt) {
  const Vector2 start = kViewCentre + Vector2{0, -120};
  At(PointerPhase::Down, start);
  for (int i = 1; i <= 6; ++i) At(PointerPhase::Drag, start + Vector2{0, 40.f * i});
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), 240) << "the content moved as far as the finger";
  At(PointerPhase::Up, start + Vector2{0, 240});
  const float released = scroll_->scrollPosition();
  EXPECT_GT(scroll_->velocity(), 0);
  Frames(10);
  EXPECT_GT(scroll_->scrollPosition(), released) << "the content coasts on after the release";
  Frames(600);
  EXPECT_EQ(scroll_->velocity(), 0) << "and comes to rest";
  const float rest = scroll_->scrollPosition();
  Frames(30);
  EXPECT_EQ(scroll_->scrollPosition(), rest);
}

TEST_F(ScrollTest, DragsAndCoastingStopAtBothEnds) {
  // A long fast fling upward runs into the bottom end; one downward into the top end.
  const Vector2 low = kViewCentre + Vector2{0, -180}, high = kViewCentre + Vector2{0, 180};
  for (int i = 0; i < 6; ++i) Drag(low, high, 2);
  Frames(300);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), scroll_->maxScroll());
  EXPECT_EQ(scroll_->velocity(), 0);
  for (int i = 0; i < 6; ++i) Drag(high, low, 2);
  Frames(300);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), 0);
}

TEST_F(ScrollTest, WheelStepsAndClamps) {
  struct Case {
    float notches;
    float expected;
  };
  // Turning the wheel toward the user scrolls down; the ends hold.
  const std::vector<Case> cases = {{-1, 160}, {-2, 480}, {1, 320}, {5, 0}, {-100, kContentHeight - kViewHeight}};
  for (const Case& c : cases) {
    Input::QueueWheel(Input::CanvasToScreen(kViewCentre), c.notches);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll_->scrollPosition(), c.expected) << c.notches << " notches";
  }
}

TEST_F(ScrollTest, WheelOfTheWindowReachesTheViewUnderThePointer) {
  WindowEvent wheel{WindowEventType::Wheel, Input::CanvasToScreen(ButtonPoint())};
  wheel.wheel = -1;
  Input::QueueWindowEvent(wheel);
  Frames(1);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), scroll_->wheelStep) << "through the button above the view";
  wheel.position = Input::CanvasToScreen({100, 100});
  Input::QueueWindowEvent(wheel);
  Frames(1);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), scroll_->wheelStep) << "a wheel outside the view scrolls nothing";
}

TEST_F(ScrollTest, DragStartingOnAButtonScrollsAndClicksNothing) {
  const Vector2 on = ButtonPoint();
  Drag(on, on + Vector2{0, 150}, 5);
  EXPECT_EQ(clicks_, 0);
  EXPECT_NEAR(scroll_->scrollPosition(), 150 - PointerRouting::kDragThreshold, 30);
  EXPECT_FALSE(button_->isPressed());
}

TEST_F(ScrollTest, SmallWobbleOnAButtonIsStillATap) {
  const Vector2 on = ButtonPoint();
  At(PointerPhase::Down, on);
  At(PointerPhase::Drag, on + Vector2{0, PointerRouting::kDragThreshold / 2});
  At(PointerPhase::Up, on + Vector2{0, PointerRouting::kDragThreshold / 2});
  EXPECT_EQ(clicks_, 1);
  EXPECT_FLOAT_EQ(scroll_->scrollPosition(), 0);
}

TEST_F(ScrollTest, MaskClipsPointerAndDrawing) {
  // Scrolled so that the button lies above the view: it is drawn clipped and cannot be pressed.
  scroll_->SetScrollPosition(400);
  Frames(1);
  const Vector2 on = ButtonPoint();
  ASSERT_GT(on.y, kViewCentre.y + kViewHeight / 2);
  At(PointerPhase::Down, on);
  At(PointerPhase::Up, on);
  EXPECT_EQ(clicks_, 0);

  const auto& draws = dynamic_cast<NullRenderBackend&>(RenderSystem::Active()->backend()).draws();
  bool found = false;
  for (const auto& d : draws) {
    if (!(d.color == Color::Hex(0x123456))) continue;
    found = true;
    ASSERT_TRUE(d.clip.has_value());
    // The clip is the view's rect in output pixels (y down): 600 x 400 around the view's centre.
    EXPECT_EQ(d.clip->width, 600);
    EXPECT_EQ(d.clip->height, 400);
    EXPECT_EQ(d.clip->y, static_cast<int>(1920 - kViewCentre.y - kViewHeight / 2));
  }
  EXPECT_TRUE(found);
}

TEST(RectMaskTest, NestedMasksIntersect) {
  const Rect a{0, 0, 100, 100}, b{50, 60, 100, 100}, apart{200, 200, 10, 10};
  const Rect both = RectMask::Intersect(a, b);
  EXPECT_FLOAT_EQ(both.x, 50);
  EXPECT_FLOAT_EQ(both.y, 60);
  EXPECT_FLOAT_EQ(both.width, 50);
  EXPECT_FLOAT_EQ(both.height, 40);
  EXPECT_FLOAT_EQ(RectMask::Intersect(a, apart).width, 0);
}

}  // namespace
