// The slider: its value from the pointer, its events, its handle and fill.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

using namespace engine;

namespace {

// A slider 800 canvas units wide from x = 100 (canvas units), with a 60-wide handle and a fill.
class SliderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  void Build() {
    GameObject* go = GameObject::Create("Slider", &canvas_->transform());
    go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {100, 400}, {800, 60});
    go->AddComponent<UiImage>();
    slider_ = go->AddComponent<Slider>();
    fill_ = GameObject::Create("Fill", &go->transform())->AddComponent<RectTransform>();
    fill_->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    handle_ = GameObject::Create("Handle", &go->transform())->AddComponent<RectTransform>();
    handle_->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {60, 0});
    handle_->gameObject().AddComponent<UiImage>();
    slider_->SetFillRect(fill_);
    slider_->SetHandleRect(handle_);
    slider_->onPointerDown.AddListener([this] { events_.push_back("down"); });
    slider_->onValueChanged.AddListener([this](float v) { events_.push_back("change " + std::to_string(v)); });
    slider_->onPointerUp.AddListener([this] { events_.push_back("up"); });
  }

  // A pointer event at canvas units of the slider's canvas.
  void At(PointerPhase phase, Vector2 canvasPoint) {
    Input::InjectPointerAtScreen(phase, Input::CanvasToScreen(canvas_->ToPicture(canvasPoint)));
  }
  static std::string Change(float v) { return "change " + std::to_string(v); }

  Canvas* canvas_ = nullptr;
  Slider* slider_ = nullptr;
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(SliderTest, ThePointerSetsTheValueAndTheEventsFollowPressChangeRelease) {
  Build();
  At(PointerPhase::Down, {300, 430});   // a quarter along
  At(PointerPhase::Drag, {700, 480});   // three quarters; off the bar vertically does not matter
  At(PointerPhase::Drag, {1000, 430});  // past the right end
  At(PointerPhase::Drag, {1050, 430});  // still past it: no change
  At(PointerPhase::Up, {1050, 900});    // released away from the slider
  Frames(1);
  EXPECT_EQ(events_, (Events{Change(0.25f), "down", Change(0.75f), Change(1), "up"}));
  EXPECT_FLOAT_EQ(slider_->value(), 1);
}

TEST_F(SliderTest, TheValueMapsAlongTheSliderOnCanvasesOfOtherShapes) {
  canvas_->referenceResolution = {540, 960};  // two picture pixels per canvas unit
  Build();
  At(PointerPhase::Down, {500, 430});
  Frames(1);
  EXPECT_FLOAT_EQ(slider_->value(), 0.5f);
  EXPECT_FLOAT_EQ(slider_->ValueAtCanvasPoint({140, 0}), 0.05f);
}

TEST_F(SliderTest, TheHandleAndTheFillFollowTheValue) {
  Build();
  slider_->SetValueWithoutNotify(0.5f);
  EXPECT_TRUE(events_.empty());
  EXPECT_FLOAT_EQ(handle_->CanvasRect().center().x, 500);
  EXPECT_FLOAT_EQ(handle_->CanvasRect().width, 60);
  EXPECT_FLOAT_EQ(fill_->CanvasRect().x, 100);
  EXPECT_FLOAT_EQ(fill_->CanvasRect().width, 400);

  slider_->SetValue(-3);
  EXPECT_EQ(events_, Events{Change(0)});
  EXPECT_FLOAT_EQ(handle_->CanvasRect().center().x, 100);
  EXPECT_FLOAT_EQ(fill_->CanvasRect().width, 0);
}

TEST_F(SliderTest, GrabbingTheHandleMovesItWithThePointerWithoutAJump) {
  Build();
  slider_->SetValueWithoutNotify(0.5f);  // handle centre at x = 500
  At(PointerPhase::Down, {520, 430});    // on the handle, 20 right of its centre
  Frames(1);
  EXPECT_EQ(events_, Events{"down"});
  At(PointerPhase::Drag, {620, 430});
  Frames(1);
  EXPECT_FLOAT_EQ(slider_->value(), 0.625f);
}

TEST_F(SliderTest, ANonInteractableSliderKeepsItsValueAndRaisesNothing) {
  Build();
  slider_->interactable = false;
  At(PointerPhase::Down, {300, 430});
  At(PointerPhase::Drag, {700, 430});
  At(PointerPhase::Up, {700, 430});
  Frames(1);
  EXPECT_TRUE(events_.empty());
  EXPECT_FLOAT_EQ(slider_->value(), 0);
}

}  // namespace
