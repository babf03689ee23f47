/*
 * Builds the whole demo scene in code. Build makes one bouncy material, the camera, the sky and
 * the colliders, then the launcher, which the balls and the pointer area are wired to. In play,
 * the pointer area passes presses to DemoLauncher, which launches the DemoBalls, and DemoObstacle
 * reacts to their hits. Walls, floor and shapes share the surface layer that the aiming guide's
 * rays look for, while balls have their own layer.
 */
#include "scenes/DemoScene.h"

#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerArea.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/DemoArt.h"
#include "scenes/DemoBall.h"
#include "scenes/DemoLauncher.h"
#include "scenes/DemoLayout.h"
#include "scenes/DemoObstacle.h"
#include "scenes/PlayField.h"

using namespace engine;
using L = DemoLayout;

namespace {

// Draw order, back to front.
constexpr int kOrderStars = -10;
constexpr int kOrderFloor = -5;
constexpr int kOrderShapes = 0;
constexpr int kOrderLabels = 2;
// Above shapes and labels so that the dots stay visible across them, but below the balls.
constexpr int kOrderGuide = 5;
constexpr int kOrderBalls = 10;

// Used both as the line's first colour and as the baseColor that DemoObstacle fades back to. If
// the two differed, a wall would keep another colour after its first hit.
const Color kWallColor = Color::Hex(0x7FC4FF, 0.95f);

using Material = std::shared_ptr<PhysicsMaterial2D>;

// Position and rotation are relative to the parent, so a child of a turned shape turns with it.
GameObject* Place(const std::string& name, Transform* parent, Vector2 at, float rotation = 0) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({at.x, at.y, 0});
  o->transform().SetLocalRotation(rotation);
  return o;
}

TextMesh* AddText(GameObject* o, const std::string& text, float size, Color color, int order) {
  auto* t = o->AddComponent<TextMesh>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  // The outline grows with the text: 0.8 high letters get 0.064.
  t->outlineWidth = size * 0.08f;
  t->outlineColor = Color::Hex(0x0A0E24, 0.9f);
  t->sortingOrder = order;
  return t;
}

// Faint star dust for depth; its own fixed seed, so the sky never depends on the game's seed.
void BuildSky() {
  GameObject* sky = GameObject::Create("Sky");
  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> x(-5.4f, 5.4f), y(-9.6f, 9.6f), size(0.03f, 0.08f), alpha(0.12f, 0.4f);
  for (int i = 0; i < 70; ++i) {
    // One generator feeds all four distributions, so the order of the draws is part of the
    // picture. The braces guarantee that x is drawn before y; an added or moved draw changes every
    // star after it.
    GameObject* star = Place("Star" + std::to_string(i + 1), &sky->transform(), {x(rng), y(rng)});
    const float s = size(rng);
    // The stars never move: they are drawn once into the kept backdrop.
    PlayField::AddSprite(star, DemoArt::Dot(), {s, s}, Color::Hex(0xCFE0FF, alpha(rng)), kOrderStars)->backdrop = true;
  }
}

// center is the middle of the collider, and lineOffset leads from there to the visible line. The
// line is a child, so its size is independent of the much thicker collider.
void BuildWall(Transform* parent, const std::string& name, Vector2 center, Vector2 colliderSize, Vector2 lineOffset,
               Vector2 lineSize, const Material& material) {
  GameObject* wall = Place(name, parent, center);
  wall->SetLayer(L::kSurfaceLayer);
  auto* box = wall->AddComponent<BoxCollider2D>();
  box->SetSize(colliderSize);
  box->SetSharedMaterial(material);
  GameObject* line = Place("Line", &wall->transform(), lineOffset);
  auto* obstacle = wall->AddComponent<DemoObstacle>();
  obstacle->kind = DemoObstacle::Kind::Wall;
  obstacle->baseColor = kWallColor;
  // The empty sprite makes the renderer draw a plain quad, which DemoObstacle recolours through
  // art when the wall is hit.
  obstacle->art = PlayField::AddSprite(line, {}, lineSize, kWallColor, kOrderShapes);
}

void BuildWalls(const Material& material) {
  GameObject* walls = GameObject::Create("Walls");
  const float t = L::kWallThickness;
  const float w = L::kFieldHalfWidth;
  const float bottom = L::kFloorTop;
  // One thickness more at each end makes the side walls overlap the top wall and the floor, so the
  // corners have no gap. With the floor at -6.37 the height is 13.77 + 2 = 15.77.
  const float height = L::kFieldTop - bottom + 2 * t;
  const float midY = (L::kFieldTop + bottom) / 2;
  const float line = L::kWallLine;
  // The collider is centred at x = -5.7 with its inner face at -5.2. The line's offset of 0.46
  // puts it at -5.24, and its width of 0.08 makes it end exactly on that face.
  BuildWall(&walls->transform(), "Left", {-w - t / 2, midY}, {t, height}, {t / 2 - line / 2, 0},
            {line, L::kFieldTop - bottom}, material);
  BuildWall(&walls->transform(), "Right", {w + t / 2, midY}, {t, height}, {-t / 2 + line / 2, 0},
            {line, L::kFieldTop - bottom}, material);
  // The extra line width carries the top line to x = -5.24 and 5.24, the middle of the side lines,
  // so that the corners look joined.
  BuildWall(&walls->transform(), "Top", {0, L::kFieldTop + t / 2}, {2 * (w + t), t}, {0, -t / 2 + line / 2},
            {2 * w + line, line}, material);

  // The bottom line the balls come back to.
  GameObject* floor = Place("Floor", nullptr, {0, bottom - t / 2});
  // DemoBall compares this tag to tell landing from bouncing; under another tag the floor would
  // count as one more hit and the volley would not come home through it.
  floor->SetTag("bottom");
  floor->SetLayer(L::kSurfaceLayer);
  // The floor's top is at -6.37, while a ball resting at -6.22 reaches down to -6.35. That gap of
  // 0.02 keeps waiting balls from touching the floor. There is no DemoObstacle here, so landings
  // are not counted as hits.
  floor->AddComponent<BoxCollider2D>()->SetSize({2 * (w + t), t});
  GameObject* line2 = Place("Line", &floor->transform(), {0, t / 2 - 0.01f});
  PlayField::AddSprite(line2, {}, {2 * w, 0.02f}, Color::Hex(0x3D8BFF, 0.45f), kOrderFloor);
}

struct ObstacleLayout {
  const char* name;
  bool triangle;
  Vector2 at;
  float size;
  float rotation;  // triangles: the right angle starts at the lower left and turns with it
  int color;
};

// Boxes and triangles spread so that every aim meets something within a bounce or two.
constexpr ObstacleLayout kShapes[] = {
    {"BoxA", false, {-3.3f, 4.6f}, 1.0f, 0, 0},      {"BoxB", false, {0.f, 5.5f}, 1.0f, 0, 1},
    {"BoxC", false, {3.3f, 4.6f}, 1.0f, 0, 2},       {"BoxD", false, {-1.7f, 2.3f}, 1.0f, 0, 3},
    {"BoxE", false, {1.7f, 2.3f}, 1.0f, 0, 4},       {"BoxF", false, {-3.6f, 0.1f}, 0.9f, 0, 5},
    {"BoxG", false, {3.6f, 0.1f}, 0.9f, 0, 7},       {"TriangleA", true, {-4.6f, 6.8f}, 1.2f, -90, 6},
    {"TriangleB", true, {4.6f, 6.8f}, 1.2f, 180, 1}, {"TriangleC", true, {-1.5f, -2.2f}, 1.0f, 0, 2},
    {"TriangleD", true, {1.5f, -2.2f}, 1.0f, 90, 4}, {"TriangleE", true, {0.f, 0.4f}, 0.9f, 45, 3},
};

// Collider, picture and label all derive from layout.size, so they stay in step when a shape is
// resized in the table.
void BuildShape(Transform* parent, const ObstacleLayout& layout, const Material& material) {
  GameObject* shape = Place(layout.name, parent, layout.at, layout.rotation);
  shape->SetLayer(L::kSurfaceLayer);
  const float h = layout.size / 2;
  Collider2D* collider;
  if (layout.triangle) {
    auto* poly = shape->AddComponent<PolygonCollider2D>();
    // The right angle is at the lower left, as in DemoArt::Triangle, so collider and picture cover
    // the same half of the square. Rotation belongs to the parent object and turns both.
    poly->SetPoints({{-h, -h}, {h, -h}, {-h, h}});
    collider = poly;
  } else {
    auto* box = shape->AddComponent<BoxCollider2D>();
    box->SetSize({layout.size, layout.size});
    collider = box;
  }
  collider->SetSharedMaterial(material);

  GameObject* art = Place("Art", &shape->transform(), {});
  const Sprite sprite = layout.triangle ? DemoArt::Triangle(layout.color) : DemoArt::Box(layout.color);
  auto* obstacle = shape->AddComponent<DemoObstacle>();
  obstacle->art = PlayField::AddSprite(art, sprite, {layout.size, layout.size}, Color::white(), kOrderShapes);
  // The count sits upright in the middle of the solid part.
  const Vector2 labelAt = layout.triangle ? Vector2{-h / 3, -h / 3} : Vector2{};
  // A third of the way from the square's middle to the right angle is the triangle's centroid. For
  // size 1.2, h is 0.6 and the offset (-0.2, -0.2); the shape's turn of 180 degrees moves it to
  // (0.2, 0.2), still inside the solid part.
  GameObject* label = Place("Label", &shape->transform(), labelAt);
  // Sets the world rotation, which cancels the shape's own turn; a local rotation of 0 would leave
  // the number tilted with the triangle.
  label->transform().SetRotation(0);
  obstacle->label = AddText(label, "0", layout.size * (layout.triangle ? 0.34f : 0.46f), Color::white(), kOrderLabels);
}

void BuildShapes(const Material& material) {
  GameObject* shapes = GameObject::Create("Shapes");
  for (const ObstacleLayout& layout : kShapes) BuildShape(&shapes->transform(), layout, material);
}

LineRenderer* AddGuide(Transform* parent, const std::string& name, float alpha) {
  GameObject* o = GameObject::Create(name, parent);
  auto* line = o->AddComponent<LineRenderer>();
  line->material.dotted = true;
  line->material.color = Color::Hex(0xFFFFFF, alpha);
  line->material.dotSpacing = 0.3f;
  line->material.dotSize = 0.11f;
  line->sortingOrder = kOrderGuide;
  // Two points, matching the pair that DemoLauncher::TraceGuide writes on each aim.
  line->SetPositionCount(2);
  return line;
}

DemoLauncher* BuildLauncher() {
  GameObject* o = GameObject::Create("Launcher");
  auto* launcher = o->AddComponent<DemoLauncher>();
  launcher->guideToBounce = AddGuide(&o->transform(), "GuideToBounce", 0.9f);
  launcher->guideAfterBounce = AddGuide(&o->transform(), "GuideAfterBounce", 0.5f);
  GameObject* marker = GameObject::Create("BounceMarker", &o->transform());
  // The draw scale is 64 / (64 - 2 - 24), about 1.68, so the picture is about 0.44 wide. The solid
  // disc fills 38 of its 64 pixels, which gives 0.26, the collider's diameter.
  const float d = 2 * L::kBallRadius * DemoArt::kBallDrawScale;
  PlayField::AddSprite(marker, DemoArt::Ball(), {d, d}, Color::Hex(0xFFFFFF, 0.55f), kOrderGuide);
  launcher->bounceMarker = marker;
  // DemoLauncher::ShowCount sets text and position again on each call with the same 0.42 offset,
  // so a change of the offset belongs in both places.
  GameObject* count = Place("Count", &o->transform(), {0, L::kLaunchY - 0.42f});
  launcher->countLabel = AddText(count, "", 0.34f, Color::Hex(0xDDE8FF), kOrderLabels);
  return launcher;
}

// All balls start on the same spot, which works because Build has switched off collisions within
// the ball layer.
void BuildBalls(DemoLauncher* launcher, const Material& material) {
  GameObject* balls = GameObject::Create("Balls");
  const Vector2 start = L::StartLaunchPoint();
  const float d = 2 * L::kBallRadius * DemoArt::kBallDrawScale;
  for (int i = 0; i < L::kVolleySize; ++i) {
    GameObject* o = Place("Ball" + std::to_string(i + 1), &balls->transform(), start);
    o->SetLayer(L::kBallLayer);
    auto* body = o->AddComponent<Rigidbody2D>();
    // At 16 units per second a ball covers 0.32 in a 0.02 s step, more than its own diameter of
    // 0.26, so its path must be swept for contacts. Interpolation smooths the drawing between
    // fixed steps.
    body->SetBullet(true);
    body->SetInterpolate(true);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(L::kBallRadius);
    circle->SetSharedMaterial(material);
    // Holds the ball at the launch point until DemoBall::Launch wakes the body and sets its
    // velocity.
    body->Sleep();
    PlayField::AddSprite(o, DemoArt::Ball(), {d, d}, Color::white(), kOrderBalls);
    // Added after the body, because DemoBall::Awake looks up the Rigidbody2D and keeps the result.
    auto* ball = o->AddComponent<DemoBall>();
    ball->launcher = launcher;
    // The order in this list is the order in which the volley leaves.
    launcher->balls.push_back(ball);
  }
}

// The whole picture takes presses, so that a drag that strays outside the field keeps aiming.
void BuildField(DemoLauncher* launcher) {
  GameObject* field = GameObject::Create("Field");
  auto* area = field->AddComponent<PointerArea>();
  // Spans x from -6 to 6 and y from -10 to 10, wider than the 10.75 units the picture shows.
  area->localRect = Rect{-6.f, -10.f, 12.f, 20.f};
  // Each listener holds a Handle and tests it before use, so the field does not depend on the
  // launcher living as long as it does.
  area->onPress.AddListener([launcher = Handle<DemoLauncher>(launcher)](const PointerEventData& e) {
    if (launcher) launcher->PointerDown(e);
  });
  area->onDrag.AddListener([launcher = Handle<DemoLauncher>(launcher)](const PointerEventData& e) {
    if (launcher) launcher->PointerDrag(e);
  });
  area->onRelease.AddListener([launcher = Handle<DemoLauncher>(launcher)](const PointerEventData& e) {
    if (launcher) launcher->PointerUp(e);
  });
  area->onLeave.AddListener([launcher = Handle<DemoLauncher>(launcher)](const PointerEventData& e) {
    if (launcher) launcher->PointerExit(e);
  });
}

// Both texts lie outside the walled field, the title above the top wall at 7.4 and the hint below
// the launch line and its ball count.
void BuildTexts() {
  GameObject* title = Place("Title", nullptr, {0, 8.45f});
  AddText(title, "QUELLZOR", 0.8f, Color::Hex(0xFFE97A), kOrderLabels);
  GameObject* hint = Place("Hint", nullptr, {0, -7.5f});
  AddText(hint, "drag to aim, release to launch", 0.36f, Color::Hex(0xAFC3F0, 0.85f), kOrderLabels);
}

}  // namespace

void DemoScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &DemoScene::Build); }

void DemoScene::Build(Scene&) {
  // Balls pass through each other; everything else collides.
  Physics2D::IgnoreLayerCollision(L::kBallLayer, L::kBallLayer);
  // One instance serves the walls, the shapes and the balls, so a change to it alters every
  // bounce. Restitution 1 returns the full speed.
  const Material bouncy = std::make_shared<PhysicsMaterial2D>(1.f, 0.f);

  PlayField::BuildCamera();
  BuildSky();
  BuildWalls(bouncy);
  BuildShapes(bouncy);
  DemoLauncher* launcher = BuildLauncher();
  BuildBalls(launcher, bouncy);
  // Has to follow BuildBalls, because the label shows the size of the balls list: 15 here, but 0
  // and therefore hidden if called earlier.
  launcher->ShowIdle();
  BuildField(launcher);
  BuildTexts();
}
