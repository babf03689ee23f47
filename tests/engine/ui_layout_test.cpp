// RectTransform layout: anchors, pivots and margins on canvases of several shapes, and how moves
// of the Transform (tweens, re-parenting) and of parents carry over.
#include <cmath>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Places elements on one canvas and compares the rects they resolve to, in canvas units with y
// upward. Set takes the two anchors, the pivot, the anchored position and the size delta, in that
// order. No test runs a frame: a change to the canvas, a parent or a Transform has to show in the
// very next CanvasRect call.
class UiLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }
  // Without a parent the element goes directly on the canvas.
  RectTransform* Element(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent ? parent : &canvas_->transform())->AddComponent<RectTransform>();
  }
  Canvas* canvas_ = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

TEST_F(UiLayoutTest, AnchorsPlaceElementsOnCanvasesOfEveryShape) {
  struct Case {
    Vector2 reference;
    float match;
    Vector2 size;  // the canvas's size in its units on the 9:16 picture
  };
  // The scale blends the width and height ratios geometrically. For the last case on a 1080 x 1920
  // picture they are 0.5 and 1, and halfway gives sqrt(0.5), about 0.707; dividing the picture by
  // it yields 1080 * sqrt(2). A plain average of 0.75 would give a width of 1440.
  const Case cases[] = {
      {{1080, 1920}, 0, {1080, 1920}},
      {{720, 1280}, 0, {720, 1280}},
      {{1080, 1080}, 0, {1080, 1920}},    // the width keeps its length, the height follows the picture
      {{1080, 1080}, 1, {607.5f, 1080}},  // the height keeps its length
      {{2160, 1920}, 0.5f, {1080 * std::sqrt(2.f), 1920 * std::sqrt(2.f)}},
  };
  RectTransform* corner = Element("corner");
  // Anchor and pivot are both the top-right corner, so the offset pulls inward: left is w - 20 -
  // 100, bottom is h - 30 - 50.
  corner->Set({1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50});
  RectTransform* panel = Element("panel");
  // The margins are left, bottom, right, top, so the width loses 10 + 30 and the height 20 + 40.
  panel->Stretch(10, 20, 30, 40);
  RectTransform* bottom = Element("bottom");
  bottom->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 15}, {200, 120});
  RectTransform* quarter = Element("quarter", &panel->transform());
  // With a zero size delta the rect is exactly the span between the anchors. On 1080 x 1920 the
  // panel is 1040 x 1860, so this one is {530, 950, 520, 930}.
  quarter->Set({0.5f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  // The elements are laid out once and only the canvas changes, so every case checks the same
  // anchors against a new size.
  for (const Case& c : cases) {
    canvas_->referenceResolution = c.reference;
    canvas_->matchWidthOrHeight = c.match;
    const float w = c.size.x, h = c.size.y;
    SCOPED_TRACE(testing::Message() << "reference " << c.reference.x << "x" << c.reference.y << " match " << c.match);
    EXPECT_NEAR(canvas_->size().x, w, 0.01);
    EXPECT_NEAR(canvas_->size().y, h, 0.01);
    ExpectRect(corner->CanvasRect(), {w - 120, h - 80, 100, 50}, "top-right corner");
    ExpectRect(panel->CanvasRect(), {10, 20, w - 40, h - 60}, "stretched with margins");
    ExpectRect(bottom->CanvasRect(), {w / 2 - 100, 15, 200, 120}, "bottom centre");
    ExpectRect(quarter->CanvasRect(), {10 + (w - 40) / 2, 20 + (h - 60) / 2, (w - 40) / 2, (h - 60) / 2},
               "upper-right quarter of the panel");
  }
}

TEST_F(UiLayoutTest, AResizedParentKeepsItsChildrenAtTheirAnchors) {
  RectTransform* panel = Element("panel");
  panel->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  RectTransform* close = Element("close", &panel->transform());
  close->Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {40, 40});
  // The panel's top-right corner is (740, 1110). The 50 is the offset of 30 plus half of the
  // button's 40.
  ExpectRect(close->CanvasRect(), {540 + 200 - 50, 960 + 150 - 50, 40, 40}, "before");
  panel->SetSizeDelta({800, 600});
  ExpectRect(close->CanvasRect(), {540 + 400 - 50, 960 + 300 - 50, 40, 40}, "after");
  EXPECT_EQ(close->anchoredPosition(), (Vector2{-30, -30}));
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheElement) {
  // Tweens and dialog placement move the Transform; the element goes along and its anchored
  // position follows.
  RectTransform* item = Element("item");
  item->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {200, 100});
  // The anchor is the middle of the top edge, so the pivot lies at y 1820, and the canvas's own
  // pivot is its centre at 960.
  EXPECT_NEAR(item->transform().localPosition().y, 960 - 100, 1e-3)
      << "local position is relative to the parent's pivot";

  item->transform().SetLocalPosition({50, 0, 0});  // onto the canvas centre, 50 to the right
  ExpectRect(item->CanvasRect(), {540 + 50 - 100, 960 - 50, 200, 100}, "moved");
  EXPECT_NEAR(item->anchoredPosition().x, 50, 1e-3);
  // Measured from the unchanged anchor at the top edge: 1920 down to 960.
  EXPECT_NEAR(item->anchoredPosition().y, -960, 1e-3);

  // Placed inside another element: local position 0 puts its pivot on the new parent's pivot.
  RectTransform* screen = Element("screen");
  screen->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 400}, {500, 500});
  item->transform().SetParent(&screen->transform());
  // Has to follow SetParent, because a local position is measured from the current parent's pivot,
  // now at (300, 400). The size stays 200 x 100, as both anchors are the same point and the
  // parent's size adds nothing.
  item->transform().SetLocalPosition({0, 0, 0});
  item->transform().SetLocalScale({1, 1, 1});
  ExpectRect(item->CanvasRect(), {300 - 100, 400 - 50, 200, 100}, "inside the screen");
}

TEST_F(UiLayoutTest, ScaleTurnAndPressScaleApplyAboutThePivot) {
  RectTransform* panel = Element("panel");
  panel->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {500, 500}, {200, 100});
  panel->transform().SetLocalScale({2, 2, 1});
  ExpectRect(panel->CanvasRect(), {300, 400, 400, 200}, "scaled by its Transform");

  RectTransform* child = Element("child", &panel->transform());
  child->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  // The panel now reaches (700, 600). The child hangs from that corner and its 50 units are
  // doubled to 100.
  ExpectRect(child->CanvasRect(), {600, 500, 100, 100}, "a child scales with its parent");

  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalRotation(90);
  // For a turned element CanvasRect is the upright box around it, so width and height swap about
  // the pivot (500, 500).
  ExpectRect(panel->CanvasRect(), {450, 400, 100, 200}, "turned a quarter");
  // The turned panel reaches 100 up but only 50 sideways, so a point 90 above the pivot is inside
  // and one 90 to the right is not.
  EXPECT_TRUE(panel->ContainsCanvasPoint({500, 590}));
  EXPECT_FALSE(panel->ContainsCanvasPoint({590, 500})) << "inside the unturned rect only";

  // Turned back first, so that the press scale is measured alone.
  panel->transform().SetLocalRotation(0);
  panel->SetPressScale(0.5f);
  ExpectRect(panel->CanvasRect(), {450, 475, 100, 50}, "press scale");
  // The halved panel's top-right corner is (550, 525), and the child hangs from it at half its
  // size, 25 x 25.
  ExpectRect(child->CanvasRect(), {525, 500, 25, 25}, "press scale reaches the children");
  EXPECT_EQ(panel->transform().localScale(), (Vector3{1, 1, 1})) << "the Transform is left alone";
}

}  // namespace
