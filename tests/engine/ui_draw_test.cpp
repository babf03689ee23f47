// What the UI draws, read from the null renderer's record of the last frame: fill amounts,
// drawing order, canvas group alpha, labels that fit their boxes and the button press animation.
#include <algorithm>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

using namespace engine;
using Record = NullRenderBackend::DrawRecord;
using Kind = NullRenderBackend::DrawKind;

namespace {

// The null output is 1080 x 1920, so picture pixels are canvas pixels with y turned downward.
class UiDrawTest : public EngineTest {
 protected:
  // Every test here builds its elements on this one canvas, runs a frame so that the renderer's
  // record is filled, and then picks out its own draws by colour. GoogleTest calls only the most
  // derived SetUp, so the base version has to be called by hand, before the first object is
  // created. Input is reached through static functions, so it is reset for each test.
  void SetUp() override {
    EngineTest::SetUp();
    Input::Reset();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  // An image whose lower-left corner is at canvas point corner.
  UiImage* MakeImage(const char* name, Vector2 corner, Vector2 size, Color color, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? parent : &canvas_->transform());
    // Anchors and pivot are all at the lower left, which makes the anchored position the image's
    // lower-left corner. Scaling therefore shrinks toward that corner, not toward the middle.
    go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, corner, size);
    auto* image = go->AddComponent<UiImage>();
    image->color = color;
    return image;
  }

  // Returns the backend's own list by reference, and its contents change with the next frame. The
  // cast to a reference throws std::bad_cast if the active backend is another type.
  static const std::vector<Record>& Draws() {
    return dynamic_cast<NullRenderBackend&>(RenderSystem::Active()->backend()).draws();
  }
  // Colour serves as the tag that ties a draw to its element, so a test must give each element it
  // wants to tell apart its own colour. The match includes alpha, as drawn after fading. The
  // result is a copy and stays valid over later frames.
  static std::vector<Record> DrawsOf(Color color) {
    std::vector<Record> out;
    for (const Record& r : Draws())
      if (r.color == color) out.push_back(r);
    return out;
  }
  // Flips y for a picture 1920 high: canvas (200, 200) becomes (200, 1720). It holds only while
  // one canvas unit is one pixel.
  static Vector2 Screen(Vector2 canvas) { return {canvas.x, 1920 - canvas.y}; }

  Canvas* canvas_ = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

// The filled part is cut from the rect, not squeezed into it: a quarter of 400 units is 100 wide,
// at x 100 from the left or at x 400 from the right. An amount of 1.5 counts as 1, and 0 must give
// no draw at all rather than one of zero size.
TEST_F(UiDrawTest, AFillAmountDrawsThePartOfTheRectFromItsOrigin) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect drawn;  // canvas units; width 0: nothing drawn
  };
  // The image covers x 100..500, y 200..300.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {100, 200, 100, 100}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {400, 200, 100, 100}},
      {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {100, 200, 400, 50}},
      {FillMethod::Vertical, FillOrigin::Top, 0.5f, {100, 250, 400, 50}},
      {FillMethod::Horizontal, FillOrigin::Left, 1.5f, {100, 200, 400, 100}},
      {FillMethod::Horizontal, FillOrigin::Left, 0, {0, 0, 0, 0}},
  };
  const Color color = Color::Hex(0x3D8BFF);
  UiImage* image = MakeImage("bar", {100, 200}, {400, 100}, color);
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    Frames(1);
    std::vector<Record> draws = DrawsOf(color);
    std::string what = "amount " + std::to_string(c.amount) + " origin " + std::to_string(static_cast<int>(c.origin));
    if (c.drawn.width == 0) {
      EXPECT_TRUE(draws.empty()) << what;
      continue;
    }
    // ASSERT rather than EXPECT, since the lines below index the first record and must not run on
    // an empty list.
    ASSERT_EQ(draws.size(), 1u) << what;
    // A quad is recorded by its centre. The first case covers x 100..200 and y 200..300, so its
    // centre (150, 250) is expected at (150, 1670).
    ExpectNear(draws[0].position, Screen(c.drawn.center()), what + " centre");
    ExpectNear(draws[0].size, {c.drawn.width, c.drawn.height}, what + " size");
  }
}

TEST_F(UiDrawTest, ARadialFillSweepsFromItsOriginPastTheCorners) {
  struct Case {
    FillOrigin origin;
    bool clockwise;
    float amount;
    int triangles;
  };
  // On a square the corners lie at 45, 135, 225 and 315 degrees; each corner the sweep passes
  // adds a triangle to the fan.
  const Case cases[] = {
      {FillOrigin::Top, true, 0.25f, 2},    // 90 -> 0, past 45
      {FillOrigin::Bottom, true, 0.5f, 3},  // 270 -> 90, past 225 and 135
      {FillOrigin::Right, false, 0.1f, 1},  // 0 -> 36, no corner
      {FillOrigin::Left, false, 0.99f, 5},  // nearly all round: four corners
  };
  const Color color = Color::Hex(0xFFC61A);
  UiImage* image = MakeImage("timer", {100, 100}, {200, 200}, color);
  image->fillMethod = FillMethod::Radial360;
  for (const Case& c : cases) {
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    Frames(1);
    std::vector<Record> draws = DrawsOf(color);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, Kind::Triangles);
    // For triangles the record's size.x holds the vertex count, three per triangle: a quarter from
    // the top passes one corner, giving 2 triangles and 6 vertices.
    EXPECT_EQ(draws[0].size.x, 3 * c.triangles) << "amount " << c.amount;
    ExpectNear(draws[0].position, Screen({200, 200}), "the fan starts at the centre");
  }
  // The method is still Radial360 here, so this shows that a complete sweep takes the quad path
  // instead of the fan.
  image->fillAmount = 1;
  Frames(1);
  ASSERT_EQ(DrawsOf(color).size(), 1u);
  EXPECT_EQ(DrawsOf(color)[0].kind, Kind::Quad) << "a full image is a plain quad";
}

TEST_F(UiDrawTest, ElementsDrawParentsFirstThenSiblingsInOrderAndHigherCanvasesLast) {
  const Color parent = Color::Hex(0x000001), child = Color::Hex(0x000002), sibling = Color::Hex(0x000003),
              top = Color::Hex(0x000004);
  Canvas* front = GameObject::Create("Front")->AddComponent<Canvas>();
  front->sortingOrder = 1;
  canvas_->sortingOrder = 0;
  MakeImage("top", {0, 0}, {10, 10}, top, &front->transform());  // made first, drawn last
  UiImage* p = MakeImage("parent", {0, 0}, {10, 10}, parent);
  MakeImage("sibling", {0, 0}, {10, 10}, sibling);
  // Made after the sibling yet expected before it: a parent's whole branch is drawn before the
  // next sibling, whatever the order of creation.
  MakeImage("child", {0, 0}, {10, 10}, child, &p->transform());
  Frames(1);
  std::vector<Color> order;
  for (const Record& r : Draws())
    if (r.color == parent || r.color == child || r.color == sibling || r.color == top) order.push_back(r.color);
  EXPECT_EQ(order, (std::vector<Color>{parent, child, sibling, top}));

  // Only the parent is switched off; the child's own active flag is untouched, so its absence has
  // to come from the parent.
  p->gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(DrawsOf(child).empty()) << "an inactive branch is not drawn";
}

TEST_F(UiDrawTest, ACanvasGroupFadesEverythingBelowIt) {
  const Color color{1, 0, 0, 0.8f};
  UiImage* outer = MakeImage("outer", {0, 0}, {100, 100}, Color::white());
  outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiImage* inner = MakeImage("inner", {0, 0}, {50, 50}, color, &outer->transform());
  inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Frames(1);
  // Nested groups multiply: 0.8 * 0.5 * 0.5 = 0.2. Halving a float changes only its exponent, so
  // the product is exactly 0.2f and can be found by equality; other alphas might round
  // differently. The outer image, on the same object as its group, fades too.
  ASSERT_EQ(DrawsOf({1, 0, 0, 0.2f}).size(), 1u);
  EXPECT_EQ(DrawsOf({1, 1, 1, 0.5f}).size(), 1u);
}

TEST_F(UiDrawTest, LabelsShrinkToFitTheirBoxInEveryLanguage) {
  struct Case {
    const char* text;
    bool wrap;
  };
  const Case cases[] = {
      {"Get 30 extra balls from ads", false},
      {"Получите 30 дополнительных мячей за рекламу", false},
      {"观看广告获得30个额外的球", false},
      {"Add 20 balls in each game within 30 minutes, and increase the 3-star probability by 30%", true},
  };
  GameObject* go = GameObject::Create("label", &canvas_->transform());
  go->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 80});
  auto* label = go->AddComponent<UiText>();
  label->fontSize = 60;
  // Set very low so that the lower limit does not stop a long text from shrinking until it fits
  // the 300 x 80 box.
  label->minFontSize = 4;
  for (const Case& c : cases) {
    label->text = c.text;
    label->wrap = c.wrap;
    Frames(1);
    auto draws = DrawsOf(label->color);
    ASSERT_EQ(draws.size(), 1u) << c.text;
    EXPECT_LT(draws[0].pixelSize, 60) << c.text;
    EXPECT_LE(draws[0].size.x, 300.5f) << c.text;
    EXPECT_LE(draws[0].size.y, 80.5f) << c.text;
  }
  // The same label was just drawn smaller, so this also shows that the fit starts again from
  // fontSize for a new text and does not keep the last reduced size.
  label->text = "OK";
  Frames(1);
  ASSERT_EQ(DrawsOf(label->color).size(), 1u);
  EXPECT_EQ(DrawsOf(label->color)[0].pixelSize, 60) << "a text that fits keeps its size";
}

TEST_F(UiDrawTest, AButtonShrinksWhileHeldAndSpringsBack) {
  const Color color = Color::Hex(0x2FD37A);
  UiImage* image = MakeImage("play", {440, 860}, {200, 200}, color);
  image->gameObject().AddComponent<Button>();
  Input::InjectPointerAtScreen(PointerPhase::Down, Screen({540, 960}));
  // Twenty frames, a third of a second, let the press animation settle before it is measured.
  Frames(20);
  ASSERT_EQ(DrawsOf(color).size(), 1u);
  ExpectNear(DrawsOf(color)[0].size, {190, 190}, "held");
  // At 0.95 the 200 unit side becomes 190. The pivot is the lower-left corner (440, 860), which
  // stays put, so the centre moves from (540, 960) to (535, 955).
  ExpectNear(DrawsOf(color)[0].position, Screen({440 + 95, 860 + 95}), "shrunk about the pivot");

  Input::InjectPointerAtScreen(PointerPhase::Up, Screen({540, 960}));
  Frames(20);
  ExpectNear(DrawsOf(color)[0].size, {200, 200}, "released");
}

TEST_F(UiDrawTest, ARoundedPanelIsDrawnFromAProceduralTexture) {
  const Color color = Color::Hex(0xA35CFF);
  UiImage* panel = MakeImage("panel", {100, 100}, {600, 400}, color);
  panel->cornerRadius = 40;
  Frames(1);
  std::vector<Record> draws = DrawsOf(color);
  // Needed before the texture check, because all_of is true for an empty list.
  ASSERT_FALSE(draws.empty());
  EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [](const Record& r) { return r.texture != 0; }));
  // The panel may be drawn in several pieces, so the test measures their joint extent. Both bounds
  // start far outside the picture, on the wrong side, so the first piece replaces them. Only y is
  // flipped on screen, so x 100 to 700 compares directly.
  float left = 1e9f, right = -1e9f;
  for (const Record& r : draws) {
    left = std::min(left, r.position.x - r.size.x / 2);
    right = std::max(right, r.position.x + r.size.x / 2);
  }
  EXPECT_NEAR(left, 100, 0.5);
  EXPECT_NEAR(right, 700, 0.5);
}

}  // namespace
