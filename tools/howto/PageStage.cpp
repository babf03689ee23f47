/*
 * Composes one page as objects in an engine world and reads it back as a picture. The constructor
 * starts the engine and sets up the camera, so it comes before all drawing; the drawing methods
 * then add sprites, lines and text at world positions, with sortingOrder deciding what covers
 * what. Nothing here removes an object, so what is placed adds up on one stage. Capture runs one
 * tick, cuts the page's rectangle out of the frame and resamples it to the size asked for.
 */
#include "PageStage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Shapes.h"
#include "SpriteCanvas.h"
#include "content/PlayPalette.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "scenes/LevelArt.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;

namespace {

constexpr float kOutline = 0.09f;  // of the font size, as on the bricks
const Color kLabelOutline = Color::Hex(0x141833, 0.9f);
const Color kWall = Color::Hex(0x7FC4FF, 0.95f);

GameObject* Place(const std::string& name, Vector2 at, float degrees = 0) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetLocalPosition({at.x, at.y, 0});
  o->transform().SetLocalRotation(degrees);
  return o;
}

engine::LineRenderer* Line(const std::vector<Vector2>& points, int order) {
  auto* line = Place("Line", {})->AddComponent<engine::LineRenderer>();
  line->SetPositions(points);
  line->sortingOrder = order;
  return line;
}

Image ArrowHead() {
  SpriteCanvas c(96, 96);
  // Taking 2 from the distance grows the shape by two pixels. The head is white so that the
  // renderer's colour tints it, and it points right, which is 0 degrees for Arrow.
  c.Fill([](Vector2 p) { return Shapes::Polygon(p, {{90, 48}, {12, 10}, {28, 48}, {12, 86}}) - 2; }, Color::white());
  return c.image();
}

// A fingertip seen from above, pointing up: a rounded pad with a nail.
Image Fingertip() {
  SpriteCanvas c(112, 300);
  const Color skin = Color::Hex(0xF3D2BC), shade = Color::Hex(0xD9A98E);
  // The box runs from 2 to 338 down a canvas 300 high, so its rounded lower end is cut off and the
  // finger leaves the picture at full width.
  auto finger = [](Vector2 p) { return Shapes::RoundedBox(p, {56, 170}, {44, 168}, 44); };
  c.Fill([&](Vector2 p) { return finger(p) - 4; }, Color::Hex(0x0A0E24, 0.55f));
  c.Fill(finger, [&](Vector2 p) { return SpriteCanvas::Mix(skin, shade, engine::Mathf::Clamp01((p.x - 20) / 90)); });
  c.Fill([](Vector2 p) { return Shapes::RoundedBox(p, {56, 48}, {26, 30}, 22); }, Color::Hex(0xFBE8DC));
  return c.image();
}

// Area-averages the source rectangle (x, y, w, h) into a width x height picture.
Image Resample(const Image& source, int x0, int y0, int w, int h, int width, int height) {
  Image out(width, height);
  const float sx = static_cast<float>(w) / width, sy = static_cast<float>(h) / height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0, a = 0, n = 0;
      // Each target pixel averages whole source pixels, at least one, so n is never 0 even when
      // enlarging. Shrinking 10 pixels to 4 gives sx = 2.5 and the runs 0-1, 2-4, 5-6 and 7-9,
      // with no gap or overlap.
      const int ax = x0 + static_cast<int>(x * sx),
                bx = x0 + std::max(static_cast<int>((x + 1) * sx), static_cast<int>(x * sx) + 1);
      const int ay = y0 + static_cast<int>(y * sy),
                by = y0 + std::max(static_cast<int>((y + 1) * sy), static_cast<int>(y * sy) + 1);
      for (int v = ay; v < by; ++v)
        for (int u = ax; u < bx; ++u) {
          const Color c = source.GetPixel(u, v);
          r += c.r;
          g += c.g;
          b += c.b;
          a += c.a;
          n += 1;
        }
      out.SetPixel(x, y, {r / n, g / n, b / n, a / n});
    }
  return out;
}

}  // namespace

PageStage::PageStage(const std::string& assetsDir) {
  engine::EngineConfig config;
  config.assetsDir = assetsDir;
  config.dataDir = (std::filesystem::temp_directory_path() / "quellzor-howto").string();
  config.randomSeed = 1;
  engine::Engine::Init(config);
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  auto* cam = camera->AddComponent<engine::Camera>();
  // The gradient of the play screen, over the part that a page shows.
  cam->backgroundTop = Color::Hex(0x0C1030);
  cam->backgroundBottom = Color::Hex(0x1E2658);
}

PageStage::~PageStage() { engine::Engine::Shutdown(); }

// The render system keeps the texture under "Howto/" and the name, so a second call with the same
// name gets the first image back and ignores the new one. Each name must therefore stand for one
// fixed drawing.
engine::Sprite PageStage::Drawn(const std::string& name, const Image& image) const {
  engine::RenderSystem* render = engine::RenderSystem::Active();
  engine::Texture* texture = render->FindTexture("Howto/" + name);
  if (!texture) texture = render->CreateTexture("Howto/" + name, image);
  return engine::Sprite::Whole(texture);
}

engine::SpriteRenderer* PageStage::Picture(const engine::Sprite& sprite, Vector2 at, Vector2 size, int order,
                                           Color tint, float degrees) {
  auto* renderer = Place("Picture", at, degrees)->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->size = size;
  renderer->color = tint;
  renderer->sortingOrder = order;
  return renderer;
}

engine::SpriteRenderer* PageStage::Picture(const std::string& name, Vector2 at, Vector2 size, int order, Color tint,
                                           float degrees) {
  engine::Texture* texture = engine::Resources::LoadTexture("Sprites/" + name);
  // A picture that does not load becomes an empty sprite, so the caller still gets a renderer.
  return Picture(texture ? engine::Sprite::Whole(texture) : engine::Sprite{}, at, size, order, tint, degrees);
}

engine::TextMesh* PageStage::Text(const std::string& text, Vector2 at, float size, Color color, int order) {
  auto* label = Place("Text", at)->AddComponent<engine::TextMesh>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->weight = engine::FontWeight::Bold;
  label->outlineWidth = size * kOutline;
  label->outlineColor = kLabelOutline;
  label->sortingOrder = order;
  return label;
}

namespace {

// A brick's number in the game's ink and edge, shrinking to fit width.
void BrickNumber(PageStage& stage, int number, Vector2 at, float size, float width, float alpha = 1) {
  // BlastBrick relies on this: it calls Brick with 0 and writes the number itself, above the blast
  // picture.
  if (number <= 0) return;
  Color ink = PlayPalette::Number(), edge = PlayPalette::NumberOutline();
  ink.a *= alpha;
  edge.a *= alpha;
  engine::TextMesh* label = stage.Text(std::to_string(number), at, size, ink);
  label->outlineColor = edge;
  label->maxWidth = width;
}

}  // namespace

void PageStage::Brick(Vector2 at, int colour, int number, float alpha) {
  const std::string name = std::string("brick_") + PlayPalette::kBrickNames[colour % 8];
  Picture(name, at, {kBrick, kBrick}, kBrickOrder, {1, 1, 1, alpha});
  BrickNumber(*this, number, at, 0.46f, kBrick * 0.84f, alpha);
}

void PageStage::Triangle(Vector2 at, const std::string& form, int colour, int number) {
  Picture("tri_" + form + "_" + PlayPalette::kBrickNames[colour % 8], at, {kBrick, kBrick}, kBrickOrder);
  // The number sits in the wide part, toward the right angle.
  const float k = kBrick / 2 / 3 * 1.1f;
  const Vector2 toCorner{form[1] == 'l' ? -k : k, form[0] == 'b' ? -k : k};
  BrickNumber(*this, number, at + toCorner, 0.36f, kBrick * 0.84f);
}

void PageStage::BlastBrick(Vector2 at, const std::string& blast, int colour, int number) {
  Brick(at, colour, 0);
  Picture(blast, at, {kBrick, kBrick}, kBrickOrder + 1);
  BrickNumber(*this, number, at, 0.46f, kBrick * PlayPalette::kNumberWindowWidth);
}

void PageStage::Ball(Vector2 at, float alpha) { Picture("ball1", at, {0.39f, 0.39f}, kBall, {1, 1, 1, alpha}); }

void PageStage::Guide(const std::vector<Vector2>& points, Color color) {
  engine::LineRenderer* line = Line(points, kGuide);
  line->material.dotted = true;
  line->material.color = color;
  line->material.dotSpacing = 0.28f;
  line->material.dotSize = 0.12f;
}

void PageStage::Path(const std::vector<Vector2>& points, Color color, float width) {
  engine::LineRenderer* line = Line(points, kGuide);
  line->material.color = color;
  line->width = width;
}

void PageStage::Arrow(Vector2 from, Vector2 to, Color color, float width) {
  const Vector2 along = (to - from).normalized();
  const float head = width * 3.2f;
  // The shaft ends 0.6 of a head before `to`. The notch in the head lies about 0.66 back, so the
  // two overlap without a gap and the shaft stays behind the tip. At the default width of 0.14 the
  // head is 0.448 and the shaft stops 0.27 short.
  Path({from, to - along * head * 0.6f}, color, width);
  const float degrees = std::atan2(along.y, along.x) * engine::Mathf::Rad2Deg;
  // The tip is about 44 pixels right of the centre of a 96-pixel picture, or 0.45 of the head;
  // setting the centre back by that much puts the tip on `to`.
  Picture(Drawn("arrowHead", ArrowHead()), to - along * head * 0.45f, {head, head}, kFront, color, degrees);
}

void PageStage::Field(float ceilingY, float launchY) {
  // Nine columns reach 4.5 pitches to either side, 5.175; the extra 0.03 is half the wall's width,
  // so the wall stands just outside them at 5.205.
  const float x = 4.5f * kPitch + 0.03f;
  Path({{-x, launchY}, {-x, ceilingY}, {x, ceilingY}, {x, launchY}}, kWall, 0.06f);
  Picture(LevelArt::GlowLine(), {0, launchY}, {2 * x, 0.16f}, kBack, Color::Hex(0xFFFFFF, 0.55f));
}

void PageStage::Finger(Vector2 at, float degrees) {
  Picture("burst_ring", at, {0.9f, 0.9f}, kFront - 1, Color::Hex(0xFFFFFF, 0.75f));
  // The tip presses at `at`; the rest of the finger lies behind it.
  const float a = (90 + degrees) * engine::Mathf::Deg2Rad;
  // The finger points along 90 + degrees and this is the opposite way: for 30 degrees (0.5,
  // -0.87), down and to the right.
  const Vector2 down{-std::cos(a), -std::sin(a)};
  // Half the picture's length is 1.275, so a centre 1.25 behind `at` leaves the fingertip, drawn
  // just below the top edge, almost exactly on the point.
  Picture(Drawn("finger", Fingertip()), at + down * 1.25f, {0.95f, 2.55f}, kFront, Color::white(), degrees);
}

void PageStage::Bounce(Vector2 at) {
  Picture("burst_ring", at, {0.62f, 0.62f}, kFront - 2, Color::Hex(0xFFE97A, 0.9f));
  Picture("bounce_marker", at, {0.36f, 0.36f}, kFront - 1);
}

Image PageStage::Capture(int width, int height) {
  engine::Engine::Tick(1.f / 60.f);
  std::optional<Image> frame = engine::RenderSystem::Active()->CaptureFrame();
  // An empty picture stands for failure; the tool's Write reports it and stops.
  if (!frame) return {};
  // The world rectangle of the page on the captured picture.
  engine::Camera* cam = engine::Camera::main();
  const Vector2 topLeft = cam->WorldToScreenPoint({-kHalfWidth, kHalfHeight});
  const Vector2 bottomRight = cam->WorldToScreenPoint({kHalfWidth, -kHalfHeight});
  // Both corners are rounded first and the size is their difference, so the crop lies on whole
  // frame pixels.
  const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  const int w = static_cast<int>(std::lround(bottomRight.x)) - x0,
            h = static_cast<int>(std::lround(bottomRight.y)) - y0;
  return Resample(*frame, x0, y0, w, h, width, height);
}
