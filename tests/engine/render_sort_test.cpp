// What the world and screen passes draw, and in which order, read from the null backend's
// recorded calls: sorting layer, then sortingOrder, then creation; only active and enabled.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using Kind = NullRenderBackend::DrawKind;

namespace {

// Renders single frames on the null backend and reads the recorded draw calls, so order, place and
// size are checked as numbers without any pixels. Blocks carry their id in the red channel;
// DrawnBlocks renders a frame and turns the recorded quads back into a list of ids. Render and
// DrawnBlocks both draw a new frame at each call, and the records then describe that frame only.
// World sprites, lines and labels come from components, while screen quads are submitted for one
// frame or supplied by a registered source.
class RenderOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // This camera has no tag. Camera::main still finds it, as it falls back to an enabled camera
    // without one.
    GameObject::Create("Main Camera")->AddComponent<Camera>();
  }

  // A one-unit block whose red channel names it in the recorded calls.
  SpriteRenderer* Block(int id, int order, const std::string& layer = "Default") {
    GameObject* object = GameObject::Create("block" + std::to_string(id));
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->size = {1, 1};
    // The id is stored as hundredths, so ids must stay between 0 and 100 to remain a normal colour
    // value. Block 6 gets 0.06.
    sprite->color = {id / 100.f, 0, 0, 1};
    sprite->sortingOrder = order;
    sprite->sortingLayerName = layer;
    return sprite;
  }

  // The reference leads to the backend's own records, which the next frame replaces. Tests that
  // compare two frames copy a record with a plain auto first.
  const std::vector<NullRenderBackend::DrawRecord>& Render() {
    RenderSystem::Active()->RenderFrame();
    return Backend().draws();
  }

  // Ids of the blocks drawn, in draw order.
  std::vector<int> DrawnBlocks() {
    std::vector<int> ids;
    // Adding 0.5 before the cast rounds to the nearest id, since a float such as 0.29 times 100
    // may fall just below 29. Other kinds of call are skipped.
    for (const auto& d : Render())
      if (d.kind == Kind::Quad) ids.push_back(static_cast<int>(d.color.r * 100 + 0.5f));
    return ids;
  }

  static NullRenderBackend& Backend() { return static_cast<NullRenderBackend&>(RenderSystem::Active()->backend()); }
};

TEST_F(RenderOrderTest, DrawsByLayerThenOrderThenCreation) {
  // The position in this list is the layer's rank, whatever its name.
  RenderSystem::Active()->SetSortingLayers({"Background", "Default", "Effects"});
  Block(1, 5);
  Block(2, -3);
  Block(3, 5);                // same key as block 1: created later, drawn later
  Block(4, -100, "Effects");  // a later layer wins over any order
  Block(5, 100, "Background");
  Block(6, 0, "NoSuchLayer");  // unknown layers draw as Default
  // Background gives 5. Default gives 2 at -3, 6 at 0, then 1 and 3 at 5 in creation order.
  // Effects gives 4, although its order is -100.
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{5, 2, 6, 1, 3, 4}));
}

TEST_F(RenderOrderTest, SkipsInactiveDisabledAndDestroyed) {
  SpriteRenderer* hiddenParentChild = Block(1, 0);
  GameObject* parent = GameObject::Create("parent");
  hiddenParentChild->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  Block(2, 0)->SetEnabled(false);
  SpriteRenderer* doomed = Block(3, 0);
  Block(4, 0);
  GameObject::Destroy(&doomed->gameObject());
  // Destroy is given a frame to take effect; the test does not ask for the block to vanish at
  // once.
  Frames(1);
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{4}));
  parent->SetActive(true);
  // Block 1 was never disabled itself, so it returns with its parent. It also keeps its place
  // before block 4, because the orders are equal and it was created first.
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{1, 4}));
}

// The order is a plain field with no setter to announce a change, so the renderer has to notice
// the new value when it draws the next frame.
TEST_F(RenderOrderTest, ChangingOrderReordersNextFrame) {
  SpriteRenderer* a = Block(1, 0);
  Block(2, 1);
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{1, 2}));
  a->sortingOrder = 2;
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{2, 1}));
}

TEST_F(RenderOrderTest, SpritePlacementFollowsTransformScaleAndPivot) {
  SpriteRenderer* s = Block(1, 0);
  s->transform().SetPosition({1, 2, 0});
  s->transform().SetLocalScale({2, 3, 1});
  Camera* cam = Camera::main();
  float ppu = cam->pixelsPerUnit();
  // The sprite is the only thing drawn by a component, so its call is the last one. The record is
  // copied because a second frame is rendered below.
  const auto d = Render().back();
  Vector2 expected = cam->WorldToScreenPoint({1, 2});
  EXPECT_NEAR(d.position.x, expected.x, 1e-3f);
  EXPECT_NEAR(d.position.y, expected.y, 1e-3f);
  EXPECT_NEAR(d.size.x, 2 * ppu, 1e-3f);
  EXPECT_NEAR(d.size.y, 3 * ppu, 1e-3f);
  // A bottom-left pivot puts the sprite's centre up and to the right of the position.
  s->sprite.pivot = {0, 0};
  const auto shifted = Render().back();
  EXPECT_NEAR(shifted.position.x, expected.x + ppu, 1e-3f);
  // The sprite is 2 by 3 units after scaling, so its centre lies 1 unit right and 1.5 units up
  // from a bottom-left pivot. Screen y grows downwards, hence the minus.
  EXPECT_NEAR(shifted.position.y, expected.y - 1.5f * ppu, 1e-3f);
}

TEST_F(RenderOrderTest, ScreenPassDrawsAfterTheWorldInOrderKeys) {
  // The high order shows that the two passes are not sorted together: the block still comes before
  // every screen quad.
  Block(1, 1000);
  RenderSystem& rs = *RenderSystem::Active();
  ScreenQuad top;
  top.rect = {0, 0, 100, 100};
  top.color = {0.50f, 0, 0, 1};
  top.order = 2;
  ScreenQuad under = top;
  under.color = {0.40f, 0, 0, 1};
  under.order = 1;
  ScreenQuad tie = top;  // same key as top, submitted later: drawn after it
  tie.color = {0.60f, 0, 0, 1};
  rs.SubmitScreenQuad(top);
  rs.SubmitScreenQuad(under);
  rs.SubmitScreenQuad(tie);
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{1, 40, 50, 60}));
  // Submissions last one frame.
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{1}));
}

TEST_F(RenderOrderTest, ScreenSourcesSubmitEveryFrameUntilRemoved) {
  struct Source : ScreenSource {
    void SubmitScreen(RenderSystem& rs) override {
      ++calls;
      ScreenQuad q;
      q.rect = {10, 10, 10, 10};
      q.color = {0.7f, 0, 0, 1};
      rs.SubmitScreenQuad(q);
    }
    int calls = 0;
  } source;
  // The system calls the source through this pointer in later frames, so a source must be removed
  // before it is destroyed. Here it is a local variable, and the test removes it before returning.
  RenderSystem& rs = *RenderSystem::Active();
  rs.AddScreenSource(&source);
  rs.AddScreenSource(&source);  // registering twice still submits once
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{70}));
  EXPECT_EQ(DrawnBlocks(), (std::vector<int>{70}));
  // Two frames were rendered, so two calls prove that the second registration added nothing.
  EXPECT_EQ(source.calls, 2);
  rs.RemoveScreenSource(&source);
  EXPECT_TRUE(DrawnBlocks().empty());
}

TEST_F(RenderOrderTest, CanvasQuadLandsOnThePicture) {
  static_cast<NullRenderBackend&>(RenderSystem::Active()->backend()).SetOutputSize({1920, 1080});
  ScreenQuad q;
  q.rect = {0, 0, 1080, 1920};  // the whole canvas
  RenderSystem::Active()->SubmitScreenQuad(q);
  // The reference stays valid here because no further frame is rendered while it is in use.
  const auto& d = Render();
  auto it = std::find_if(d.begin(), d.end(), [](const auto& r) { return r.kind == Kind::Quad; });
  ASSERT_NE(it, d.end());
  PixelRect pic = RenderSystem::Active()->pictureRect();
  // The picture is 608 wide and starts at x = 656, so the centre is 656 + 304 = 960. The half
  // pixel of tolerance leaves room for rounding 607.5 to 608.
  EXPECT_NEAR(it->position.x, pic.x + pic.width / 2.f, 0.5f);
  EXPECT_NEAR(it->size.x, pic.width, 0.5f);
  EXPECT_NEAR(it->size.y, pic.height, 0.5f);
}

// The borders keep their size and the middle takes the rest: 300 - 2 * 10 = 280 across and 120 - 2
// * 10 = 100 down. The nine quads come row by row from the top left, so index 0 is a corner and
// index 4 is the middle.
TEST_F(RenderOrderTest, NineSlicedQuadKeepsItsCorners) {
  Image pixels(30, 30, Color::white());
  Texture* tex = RenderSystem::Active()->CreateTexture("test/panel", pixels);
  ScreenQuad q;
  q.rect = {0, 0, 300, 120};
  q.sprite = Sprite::Whole(tex);
  q.sprite.border = {10, 10, 10, 10};
  RenderSystem::Active()->SubmitScreenQuad(q);
  std::vector<Vector2> sizes;
  for (const auto& d : Render())
    if (d.kind == Kind::Quad) sizes.push_back(d.size);
  ASSERT_EQ(sizes.size(), 9u);
  float k = RenderSystem::Active()->canvasScale();
  EXPECT_NEAR(sizes[0].x, 10 * k, 1e-3f);   // top-left corner
  EXPECT_NEAR(sizes[4].x, 280 * k, 1e-3f);  // the stretched middle
  EXPECT_NEAR(sizes[4].y, 100 * k, 1e-3f);
}

// On a picture scaled by a fraction, the slices of a box at a fractional place still meet on
// whole pixels, edge to edge: the software renderer rounds each quad, and a cut between pixels
// left a seam of the background across wide buttons.
TEST_F(RenderOrderTest, NineSlicesMeetEdgeToEdgeOnWholePixels) {
  // This output is exactly 9:16 at 1440 / 1080 = 1.333 pixels per canvas unit. The left edge falls
  // at 230.3 * 1.333 = 307.07 and a border is 10 * 3.2 * 1.333 = 42.67 pixels, so neither the
  // place nor the cuts are whole before rounding.
  static_cast<NullRenderBackend&>(RenderSystem::Active()->backend()).SetOutputSize({1440, 2560});
  Texture* tex = RenderSystem::Active()->CreateTexture("test/panel", Image(30, 30, Color::white()));
  ScreenQuad q;
  q.rect = {230.3f, 401.7f, 620, 150};
  q.sprite = Sprite::Whole(tex);
  q.sprite.border = {10, 10, 10, 10};
  q.borderScale = 3.2f;
  RenderSystem::Active()->SubmitScreenQuad(q);
  // Recorded positions are quad centres; taking off half the size gives the top-left corner, which
  // makes the edges easy to compare.
  std::vector<Rect> slices;
  for (const auto& d : Render())
    if (d.kind == Kind::Quad)
      slices.push_back({d.position.x - d.size.x / 2, d.position.y - d.size.y / 2, d.size.x, d.size.y});
  ASSERT_EQ(slices.size(), 9u);
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
  for (size_t i = 0; i < slices.size(); ++i) {
    SCOPED_TRACE(i);
    const Rect& r = slices[i];
    EXPECT_TRUE(whole(r.x) && whole(r.y) && whole(r.x + r.width) && whole(r.y + r.height));
    // Indices 2, 5 and 8 are the right column and have no neighbour after them. In the same way
    // only the first two rows, indices below 6, have a slice beneath them.
    if (i % 3 != 2) EXPECT_NEAR(r.x + r.width, slices[i + 1].x, 1e-3f) << "a gap or an overlap after it";
    if (i < 6) EXPECT_NEAR(r.y + r.height, slices[i + 3].y, 1e-3f);
  }
}

TEST_F(RenderOrderTest, LinesDrawSegmentsOrDots) {
  auto* line = GameObject::Create("guide")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(0, {0, 0});
  line->SetPosition(1, {3, 0});
  line->SetPosition(2, {3, 1});
  int lines = 0;
  for (const auto& d : Render()) lines += d.kind == Kind::Line;
  // Three points make two segments, each recorded as one line call.
  EXPECT_EQ(lines, 2);

  // Dots every 0.5 units along 4 units of polyline: at 0, 0.5, ... 4.
  line->material.dotted = true;
  line->material.dotSpacing = 0.5f;
  int dots = 0;
  for (const auto& d : Render()) dots += d.kind == Kind::Quad;
  // The polyline is 3 + 1 = 4 units long, so there are 4 / 0.5 = 8 gaps and 9 dots with both ends
  // counted. The spacing runs on around the corner, and dots are recorded as quads.
  EXPECT_EQ(dots, 9);
}

TEST_F(RenderOrderTest, LocalSpaceLinesFollowTheirObject) {
  auto* line = GameObject::Create("stub")->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPosition(0, {0, 0});
  line->SetPosition(1, {1, 0});
  line->transform().SetPosition({2, 1, 0});
  // For a line the recorded position is the start of the segment, so the local point (0, 0) must
  // show up at the object's own position, (2, 1).
  const auto d = Render().back();
  ASSERT_EQ(d.kind, Kind::Line);
  Vector2 start = Camera::main()->WorldToScreenPoint({2, 1});
  EXPECT_NEAR(d.position.x, start.x, 1e-3f);
  EXPECT_NEAR(d.position.y, start.y, 1e-3f);
}

TEST_F(RenderOrderTest, TextMeshShrinksToItsMaxWidth) {
  auto* label = GameObject::Create("number")->AddComponent<TextMesh>();
  label->text = "8888";
  label->fontSize = 0.6f;
  const auto wide = Render().back();
  ASSERT_EQ(wide.kind, Kind::Text);
  float ppu = Camera::main()->pixelsPerUnit();
  // The font size is in world units: 0.6 * 100.45 pixels per unit is 60.27, rounded to 60.
  EXPECT_EQ(wide.pixelSize, static_cast<int>(std::lround(0.6f * ppu)));
  label->maxWidth = 0.9f;
  const auto fitted = Render().back();
  EXPECT_LT(fitted.pixelSize, wide.pixelSize);
  // The label is fitted by choosing a smaller font size. The limit is 0.9 * 100.45, about 90
  // pixels, with one pixel of slack for glyph rounding.
  EXPECT_LE(fitted.size.x, 0.9f * ppu + 1);
}

}  // namespace
