// Pointer dispatch: which control or world area gets each pointer event, clicks, blocking, and
// the back key.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/window/WindowEvents.h"

using namespace engine;

namespace {

class InputDispatchTest : public EngineTest {
 protected:
  // The base set-up comes first because the canvas is created in the engine it starts. The buttons
  // hang under this canvas unless a test passes another parent.
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  // A button of size at canvas point center, under parent (the canvas by default).
  Button* MakeButton(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : &canvas_->transform());
    // Both anchors sit at the canvas origin and the pivot in the button's middle, so center is a
    // plain canvas coordinate: center 500 with size 200 covers 400 to 600.
    go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
    go->AddComponent<UiImage>();
    auto* button = go->AddComponent<Button>();
    // Takes name by copy, as the listener runs long after the parameter is gone.
    button->onClick.AddListener([this, name] { events_.push_back(name + ":click"); });
    return button;
  }

  // A world area covering a rect (local units) around the object's position.
  PointerArea* MakeArea(const std::string& name, Vector2 position, Rect rect) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({position.x, position.y, 0});
    auto* area = go->AddComponent<PointerArea>();
    // Relative to the object: {-2, -2, 4, 4} on an object at (1, 2) covers x from -1 to 3 and y
    // from 0 to 4.
    area->localRect = rect;
    area->onPress.AddListener([this, name] { events_.push_back(name + ":press"); });
    area->onDrag.AddListener([this, name] { events_.push_back(name + ":drag"); });
    area->onRelease.AddListener([this, name] { events_.push_back(name + ":release"); });
    area->onLeave.AddListener([this, name] { events_.push_back(name + ":leave"); });
    return area;
  }

  // Only queues the event; nothing reaches a control until the next frame runs.
  void AtCanvas(PointerPhase phase, Vector2 canvasPoint) {
    Input::InjectPointerAtScreen(phase, Input::CanvasToScreen(canvasPoint));
  }
  // Press and release are queued together and dispatched in order within one frame, so a tap needs
  // no frame in between.
  void TapCanvas(Vector2 canvasPoint) {
    AtCanvas(PointerPhase::Down, canvasPoint);
    AtCanvas(PointerPhase::Up, canvasPoint);
    Frames(1);
  }
  void TapWorld(Vector2 world) {
    Input::InjectPointerAtWorld(PointerPhase::Down, world);
    Input::InjectPointerAtWorld(PointerPhase::Up, world);
    Frames(1);
  }

  Canvas* canvas_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(InputDispatchTest, TheTopmostControlTakesThePointer) {
  // Later siblings draw on top; a canvas with a higher sorting order lies above older canvases.
  MakeButton("under", {500, 500}, {200, 200});
  MakeButton("over", {550, 550}, {200, 200});
  // "under" covers 400 to 600 on both axes and "over" 450 to 650, so 560 lies in both.
  TapCanvas({560, 560});
  EXPECT_EQ(events_, Events{"over:click"});

  events_.clear();
  // 420 is left of where "over" begins, so only "under" is hit.
  TapCanvas({420, 420});
  EXPECT_EQ(events_, Events{"under:click"});

  events_.clear();
  Canvas* front = GameObject::Create("Front")->AddComponent<Canvas>();
  front->sortingOrder = 5;
  canvas_->sortingOrder = 0;
  MakeButton("front", {560, 560}, {50, 50}, &front->transform());
  MakeButton("newest", {560, 560}, {50, 50});  // newer, but on the lower canvas
  // Both new buttons cover 535 to 585. "newest" would win by age within one canvas, so "front" can
  // only win through its canvas's sorting order.
  TapCanvas({560, 560});
  EXPECT_EQ(events_, Events{"front:click"});
}

TEST_F(InputDispatchTest, AClickIsAPressAndAReleaseOnTheSameButton) {
  struct Case {
    const char* name;
    std::vector<std::pair<PointerPhase, Vector2>> pointer;
    int clicks;
  };
  // The button covers 400 to 600 on both axes, so out misses it on both.
  const Vector2 in{500, 500}, out{900, 1500};
  const Case cases[] = {
      {"press and release inside", {{PointerPhase::Down, in}, {PointerPhase::Up, in}}, 1},
      {"release outside", {{PointerPhase::Down, in}, {PointerPhase::Drag, out}, {PointerPhase::Up, out}}, 0},
      {"press outside, release inside",
       {{PointerPhase::Down, out}, {PointerPhase::Drag, in}, {PointerPhase::Up, in}},
       0},
      {"leave and come back",
       {{PointerPhase::Down, in}, {PointerPhase::Drag, out}, {PointerPhase::Drag, in}, {PointerPhase::Up, in}},
       1},
      {"release without a press", {{PointerPhase::Up, in}}, 0},
  };
  MakeButton("b", {500, 500}, {200, 200});
  for (const Case& c : cases) {
    events_.clear();
    // Every case ends with a release, so the next one starts with no press held over.
    for (auto [phase, point] : c.pointer) AtCanvas(phase, point);
    Frames(1);
    // The button records nothing but clicks, so the number of events is the number of clicks.
    EXPECT_EQ(static_cast<int>(events_.size()), c.clicks) << c.name;
  }
}

TEST_F(InputDispatchTest, ANonInteractableButtonIgnoresThePointerButStillCoversWhatIsBeneath) {
  // The world area lies under the button: the camera-less view maps world (0,0) to the
  // picture's centre, canvas (540, 960).
  MakeArea("field", {0, 0}, {-5, -5, 10, 10});
  Button* button = MakeButton("b", {540, 960}, {200, 200});

  button->interactable = false;
  TapCanvas({540, 960});
  // Empty rather than "field:press": the disabled button swallows the tap instead of passing it to
  // the area beneath.
  EXPECT_TRUE(events_.empty());
  // A click made from code is refused as well, and the return value says so.
  EXPECT_FALSE(button->Click());

  button->interactable = true;
  // The group sits on the canvas object, above the button, so switching it off must reach a button
  // whose own flag is on.
  auto* group = canvas_->gameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  TapCanvas({540, 960});
  EXPECT_TRUE(events_.empty());

  group->interactable = true;
  TapCanvas({540, 960});
  // Shows that the earlier silence came from the flags, and that a working button keeps the tap
  // from the area too.
  EXPECT_EQ(events_, Events{"b:click"});
}

TEST_F(InputDispatchTest, UiElementsCoverWorldAreasUnlessTheyLetThePointerThrough) {
  struct Case {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;
    bool text;
    Events expected;
  };
  // The area is under the centre in every row, so an empty expectation means covered and a press
  // with a release means reached. The label row's raycastTarget isn't applied: the text branch
  // leaves UiText with its own default.
  const Case cases[] = {
      {"image", true, true, false, {}},
      {"image that lets the pointer through", false, true, false, {"field:press", "field:release"}},
      {"group that lets the pointer through", true, false, false, {"field:press", "field:release"}},
      {"label", false, true, true, {"field:press", "field:release"}},
  };
  MakeArea("field", {0, 0}, {-5, -5, 10, 10});
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create(c.name, &canvas_->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    if (c.text) {
      go->AddComponent<UiText>()->text = "Score";
    } else {
      go->AddComponent<UiImage>()->raycastTarget = c.raycastTarget;
    }
    go->AddComponent<CanvasGroup>()->blocksRaycasts = c.groupBlocks;
    events_.clear();
    TapCanvas({540, 960});
    EXPECT_EQ(events_, c.expected) << c.name;
    // Covers must not pile up: the first row's image blocks the pointer and would hide the area
    // from the rows after it.
    go->SetActive(false);
  }
  // Beside the UI the area is reached as before.
  events_.clear();
  TapWorld({4, 4});
  EXPECT_EQ(events_, (Events{"field:press", "field:release"}));
}

TEST_F(InputDispatchTest, APointerAreaGetsPressDragReleaseAndLeave) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({1, 2, -10});
  // Spans x from -1 to 3 and y from 0 to 4, so the drag to 2.5 stays on the area and the one to
  // 4.5 is off it.
  PointerArea* area = MakeArea("field", {1, 2}, {-2, -2, 4, 4});

  Input::InjectPointerAtWorld(PointerPhase::Down, {1.5f, 2.5f});
  Input::InjectPointerAtWorld(PointerPhase::Drag, {2.5f, 2.5f});
  Input::InjectPointerAtWorld(PointerPhase::Drag, {4.5f, 2.5f});  // off the area: it is left
  Input::InjectPointerAtWorld(PointerPhase::Drag, {5.5f, 2.5f});  // still dragged from the area
  Input::InjectPointerAtWorld(PointerPhase::Up, {5.5f, 2.5f});
  Frames(1);
  // The drag that goes off the area gives two events, the leave and then its own drag. The press
  // ties the pointer to the area, so the last drag and the release arrive from outside as well.
  EXPECT_EQ(events_,
            (Events{"field:press", "field:drag", "field:leave", "field:drag", "field:drag", "field:release"}));

  // The driver's "exit" reaches the area the pointer is on.
  events_.clear();
  Input::InjectPointerAtWorld(PointerPhase::Down, {1, 2});
  Input::InjectPointerAtWorld(PointerPhase::Exit, {1, 2});
  Input::InjectPointerAtWorld(PointerPhase::Up, {1, 2});
  Frames(1);
  // Leaving doesn't end the press: the release still goes to the area that was pressed.
  EXPECT_EQ(events_, (Events{"field:press", "field:leave", "field:release"}));

  // An inactive area hears nothing.
  events_.clear();
  area->gameObject().SetActive(false);
  TapWorld({1, 2});
  EXPECT_TRUE(events_.empty());
}

TEST_F(InputDispatchTest, HandlersReadThePointerWhereTheEventHappened) {
  // The play field's handlers take no arguments and read the pointer through the camera.
  PointerArea* area = MakeArea("field", {0, 0}, {-5, -5, 10, 10});
  // Press and drag are dispatched in the same frame at different points. If the pointer position
  // were set once a frame, both handlers would read the same point.
  std::vector<Vector2> seen;
  area->onPress.AddListener([&] { seen.push_back(Input::ScreenToWorld(Input::mousePosition())); });
  area->onDrag.AddListener([&] { seen.push_back(Input::ScreenToWorld(Input::mousePosition())); });
  Input::InjectPointerAtWorld(PointerPhase::Down, {1, -3});
  Input::InjectPointerAtWorld(PointerPhase::Drag, {-2, 4});
  Frames(1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[0].x, 1, 1e-3);
  EXPECT_NEAR(seen[0].y, -3, 1e-3);
  EXPECT_NEAR(seen[1].x, -2, 1e-3);
  EXPECT_NEAR(seen[1].y, 4, 1e-3);
}

TEST_F(InputDispatchTest, OverlappingWorldAreasGoToTheHighestPriorityThenTheNewest) {
  PointerArea* low = MakeArea("low", {0, 0}, {-1, -1, 2, 2});
  MakeArea("high", {0, 0}, {-1, -1, 2, 2})->priority = 1;
  TapWorld({0, 0});
  // "low" was made first and keeps the default priority, so this alone doesn't tell priority from
  // age; the next step does that for age.
  EXPECT_EQ(events_, (Events{"high:press", "high:release"}));

  events_.clear();
  low->priority = 1;
  // With all three areas at priority 1 only the order of creation is left to decide.
  MakeArea("newest", {0, 0}, {-1, -1, 2, 2})->priority = 1;
  TapWorld({0, 0});
  EXPECT_EQ(events_, (Events{"newest:press", "newest:release"}));
}

TEST_F(InputDispatchTest, WindowEventsFeedTheSameDispatch) {
  MakeButton("b", {500, 500}, {200, 200});
  Vector2 at = Input::CanvasToScreen({500, 500});
  Input::QueueWindowEvent({WindowEventType::PointerDown, at, 0, true, false});
  // The pointer moves 10 pixels while held, but stays on the button, so the release still makes a
  // click.
  Input::QueueWindowEvent({WindowEventType::PointerMove, at + Vector2{10, 0}, 0, true, false});
  Input::QueueWindowEvent({WindowEventType::PointerUp, at + Vector2{10, 0}, 0, false, false});
  Frames(1);
  EXPECT_EQ(events_, Events{"b:click"});

  // The mouse hovers: moving onto an area and out of the window leaves it.
  events_.clear();
  MakeArea("field", {0, 0}, {-1, -1, 2, 2});
  Input::QueueWindowEvent({WindowEventType::PointerMove, Input::WorldToScreen({0, 0}), 0, false, false});
  // The event's own position is just {0, 0}; the leave has to go to the area the pointer was last
  // over.
  Input::QueueWindowEvent({WindowEventType::PointerLeave, {0, 0}, 0, false, false});
  Frames(1);
  // No press came before, so the hover gives neither a drag nor a release.
  EXPECT_EQ(events_, Events{"field:leave"});
}

// Counts the frames in which the back key was down, as the screens' handlers do.
class BackKeyProbe : public Component {
 public:
  std::vector<long long> framesDown;
  void Update() override {
    // Stores the frame number rather than a count, so the test can tell which frames saw the key,
    // not just how many.
    if (Input::GetBackKeyDown()) framesDown.push_back(Time::frameCount());
  }
};

TEST_F(InputDispatchTest, TheBackKeyIsDownForTheOneFrameAfterItWasPressed) {
  auto* probe = GameObject::Create("probe")->AddComponent<BackKeyProbe>();
  Frames(1);
  Input::InjectBackKey();
  EXPECT_FALSE(Input::GetBackKeyDown()) << "not before the frame delivers it";
  Frames(1);
  // Read after the frame has run, so it is the number of the frame that delivered the injected
  // key.
  long long pressedFrame = Time::frameCount();
  Input::QueueWindowEvent({WindowEventType::Back, {}, 0, false, false});
  Input::QueueKeyDown(KeyCode::Escape);  // twice in one frame still counts once
  // The first of these frames delivers both queued keys; the other two show that the key comes up
  // again by itself, with no release event.
  Frames(3);
  // One entry for each frame that had a press. A key that stayed down would add pressedFrame + 2.
  EXPECT_EQ(probe->framesDown, (std::vector<long long>{pressedFrame, pressedFrame + 1}));
}

}  // namespace
