/*
 * Builds the scene objects that both play controllers need and hands them over as references.
 * BuildWorld makes the playing field and gathers its pointers in a World, while
 * BuildControllerHolder and BuildBoosterBar supply the search box and the bottom bar.
 * WireController then copies all of that into one controller, so it has to run after the three.
 * Place, AddSprite, UiObject, AddUiText and AddUiImage do the object and component creation
 * underneath. Nothing is stored here between calls: what a builder doesn't return has to be looked
 * up in the scene, by its tag for instance.
 */
#include "scenes/PlayField.h"

#include <memory>
#include <random>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/CheckGameEndFail.h"
#include "play/Dangreous.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayLayers.h"
#include "play/WallControl.h"
#include "player/ScreenBasics.h"
#include "scenes/GameHud.h"
#include "scenes/LevelArt.h"
#include "scenes/LevelScene.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/SkillTemplates.h"
#include "screens/AutoOff.h"
#include "screens/AutoResize.h"
#include "screens/BannerClearance.h"

using namespace engine;
using L = LevelScene;
using screen_basics::Tr;
using Material = PlayField::Material;

namespace {

// ---- Drawing order of the world, back to front (the board's own orders lie between) ----
constexpr int kOrderStars = -10;
// Higher numbers are drawn later. The gap between the walls (2) and the guide (15) is left to the
// board, so a new order in that range would mix with its pieces.
constexpr int kOrderWarning = -4;
constexpr int kOrderLine = -3;
constexpr int kOrderWalls = 2;
constexpr int kOrderGuide = 15;
constexpr int kOrderMarker = 16;
constexpr int kOrderLaunch = 22;
constexpr int kOrderLaunchLabel = 23;

constexpr Color kWallColor = Color::Hex(0x7FC4FF, 0.95f);
constexpr Color kLabelColor = PlayField::kLabelColor;
constexpr Color kOutline = Color::Hex(0x0A0E24, 0.9f);

constexpr float kWallThickness = 0.3f;
constexpr float kWallLine = 0.06f;
// Shared by the launch pictures and the guide's markers, so a marker shows a ball at its launch
// size.
constexpr float kBallPicture = 0.3f;

TextMesh* AddWorldText(GameObject* o, float size, Color color, int order) {
  auto* t = o->AddComponent<TextMesh>();
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  // The outline scales with the text: size 0.36 gets an outline of about 0.032.
  t->outlineWidth = size * 0.09f;
  t->outlineColor = kOutline;
  t->sortingOrder = order;
  return t;
}
// A solid wall the balls bounce off and the bright line that flashes.
void BuildWall(Transform* parent, const std::string& name, Vector2 center, Vector2 size, Vector2 lineOffset,
               Vector2 lineSize, const Material& material) {
  GameObject* wall = PlayField::Place(name, parent, center);
  wall->SetLayer(PlayLayers::kWall);
  auto* box = wall->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  // The three walls share this one material object, so changing it changes the bounce of all of
  // them.
  box->SetSharedMaterial(material);
  GameObject* line = PlayField::Place("Line", &wall->transform(), lineOffset);
  // The line is a child of the wall, so its offset counts from the wall's centre. WallControl
  // receives the line's renderer, not the wall's, because the wall itself has no picture.
  wall->AddComponent<WallControl>()->anim = PlayField::AddSprite(line, {}, lineSize, kWallColor, kOrderWalls);
}
// Hides the line by disabling its component, while BuildMarker deactivates the whole object. Code
// that shows the guide must use the matching switch for each. Two points are set up front because
// each line is one straight segment.
Handle<LineRenderer> BuildGuideLine(Transform* parent, const std::string& name) {
  auto* line = GameObject::Create(name, parent)->AddComponent<LineRenderer>();
  line->material.dotted = true;
  line->sortingOrder = kOrderGuide;
  line->SetPositionCount(2);
  line->SetEnabled(false);
  return line;
}
Handle<GameObject> BuildMarker(Transform* parent, const std::string& name) {
  GameObject* marker = GameObject::Create(name, parent);
  PlayField::AddSprite(marker, PlaySprites::Load("ball1"), {kBallPicture, kBallPicture}, Color::Hex(0xFFFFFF, 0.6f),
                       kOrderMarker);
  // Deactivated after its sprite is added, so showing the marker later takes a single SetActive
  // call.
  marker->SetActive(false);
  return marker;
}
// One booster button: its icon, its count badge and, when empty, its price.
void BuildBooster(Transform* group, int index, const char* name, float x) {
  // The index is zero-based for the icon but the names and tags below count from one: index 0
  // yields GoodsCount1 and GoodsPrice1. x is the offset from the group's bottom centre.
  RectTransform* button = PlayField::UiObject(name, group, {0.5f, 0}, {x, 24}, {150, 150});
  // The button's face is the image that catches the pointer. The icon, badge and price images keep
  // the default of false, so they don't take the press from it.
  PlayField::AddUiImage(button->gameObject(), LevelArt::Button(), Color::Hex(0x3A4690), true);
  button->gameObject().AddComponent<Button>();
  RectTransform* icon = PlayField::UiObject("Icon", &button->transform(), {0.5f, 0.5f}, {0, 6}, {100, 100});
  PlayField::AddUiImage(icon->gameObject(), LevelArt::BoosterIcon(index), Color::white())->preserveAspect = true;

  // The count sits on the button's top right corner and the price on its bottom edge, half
  // outside, so that neither covers the icon.
  const std::string k = std::to_string(index + 1);
  // The corner radius of 23 is half the height of 46, which rounds the badge into a pill. The
  // price group does the same with 22 and 44; keep the pairs in step when resizing.
  RectTransform* badge = PlayField::UiObject("GoodsCount" + k, &button->transform(), {1, 1}, {14, 14}, {66, 46});
  badge->gameObject().SetTag("GoodsCount" + k);
  PlayField::AddUiImage(badge->gameObject(), {}, Color::Hex(0xD42A3F))->cornerRadius = 23;
  PlayField::AddUiText(badge->gameObject(), "x0", 30, Color::white());

  RectTransform* priceGroup =
      PlayField::UiObject("PriceGroup" + k, &button->transform(), {0.5f, 0}, {0, -14}, {120, 44});
  PlayField::AddUiImage(priceGroup->gameObject(), {}, Color::Hex(0x141A3E, 0.9f))->cornerRadius = 22;
  RectTransform* price =
      PlayField::UiObject("GoodsPrice" + k, &priceGroup->transform(), {0.5f, 0.5f}, {0, 0}, {110, 40});
  // The tag is on the object that carries the text, not on the price group around it. The price
  // starts as an empty text and the count as x0, until other code fills them in.
  price->gameObject().SetTag("GoodsPrice" + k);
  PlayField::AddUiText(price->gameObject(), "", 30, Color::Hex(0xFFC61A));
}
}  // namespace

// The position is local to the parent, with z at 0. With a null parent, as for the floor and the
// sensors, it is a position in the world.
GameObject* PlayField::Place(const std::string& name, Transform* parent, Vector2 at) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({at.x, at.y, 0});
  return o;
}
// Returns the renderer so that the caller can go on with it: BuildSky marks it as backdrop and
// BuildWall gives it to WallControl.
SpriteRenderer* PlayField::AddSprite(GameObject* o, const Sprite& sprite, Vector2 size, Color color, int order) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->color = color;
  r->sortingOrder = order;
  return r;
}
void PlayField::BuildCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->AddComponent<AutoResize>();
}
// Faint star dust; its own fixed seed, so the sky never depends on the game's seed.
void PlayField::BuildSky() {
  GameObject* sky = GameObject::Create("Sky");
  // Every star takes its numbers in the same order: x, y, size, alpha. An extra draw or a changed
  // order shifts all the stars that follow.
  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> x(-5.4f, 5.4f), y(-11.7f, 11.7f), size(0.03f, 0.08f), alpha(0.1f, 0.35f);
  // Tall enough for a tall phone's screen (the camera fit shows more height there).
  for (int i = 0; i < 73; ++i) {
    GameObject* star = PlayField::Place("Star" + std::to_string(i + 1), &sky->transform(), {x(rng), y(rng)});
    // Drawn once and used for both width and height; two draws would turn the discs into ellipses.
    const float s = size(rng);
    // The stars never move: they are drawn once into the kept backdrop.
    PlayField::AddSprite(star, LevelArt::Disc(), {s, s}, Color::Hex(0xCFE0FF, alpha(rng)), kOrderStars)->backdrop =
        true;
  }
}
// The half width, ceiling and floor top mark the inner faces of the field. The colliders lie
// wholly outside them, so a thicker wall doesn't narrow the space for the balls.
void PlayField::BuildField(const Material& material) {
  GameObject* walls = GameObject::Create("Walls");
  const float t = kWallThickness;
  const float w = L::kFieldHalfWidth;
  const float top = L::kCeilingY;
  const float bottom = L::kFloorTop;
  const float midY = (top + bottom) / 2;
  // One thickness is added at each end, so the side walls overlap the ceiling and the floor at the
  // corners and leave no gap for a ball.
  const float height = top - bottom + 2 * t;
  // Moving the centre out by half a thickness puts the inner face exactly at -w. The line sits
  // 0.15 - 0.03 = 0.12 from the wall's centre towards the field, so its edge is flush with that
  // face.
  BuildWall(&walls->transform(), "Left", {-w - t / 2, midY}, {t, height}, {t / 2 - kWallLine / 2, 0},
            {kWallLine, top - bottom}, material);
  BuildWall(&walls->transform(), "Right", {w + t / 2, midY}, {t, height}, {-t / 2 + kWallLine / 2, 0},
            {kWallLine, top - bottom}, material);
  // The line is one line width longer than the field, so each end reaches the middle of a side
  // line and the corners look closed.
  BuildWall(&walls->transform(), "Top", {0, top + t / 2}, {2 * (w + t), t}, {0, -t / 2 + kWallLine / 2},
            {2 * w + kWallLine, kWallLine}, material);

  // The floor the balls land on, tagged for them.
  GameObject* floor = PlayField::Place("Floor", nullptr, {0, L::kFloorTop - t / 2});
  // The floor shares the walls' layer, so the tag is what tells it apart. Unlike the walls it
  // isn't given the bouncy material.
  floor->SetTag(std::string(PlayLayers::kBottomTag));
  floor->SetLayer(PlayLayers::kWall);
  floor->AddComponent<BoxCollider2D>()->SetSize({2 * (w + t), t});
  // A picture without a collider, centred on the floor's surface: half of its 0.16 height shows
  // above the surface and half below.
  GameObject* line = PlayField::Place("LaunchLine", nullptr, {0, L::kFloorTop});
  PlayField::AddSprite(line, LevelArt::GlowLine(), {2 * w, 0.16f}, Color::Hex(0xFFFFFF, 0.55f), kOrderLine);
}
// The loss trigger along the launch line and the warning area above it; both meet bricks only.
GameObject* PlayField::BuildSensors(CheckGameEndFail*& lossOut) {
  // Adds to the collision matrix, so BuildWorld applies that matrix first. The brick pair is left
  // as it was found, pairs already ignored are skipped, and the sensor layer is also cut off from
  // itself, which keeps the two overlapping triggers apart.
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer)
    if (layer != PlayLayers::kBrick && !Physics2D::GetIgnoreLayerCollision(L::kSensorLayer, layer))
      Physics2D::IgnoreLayerCollision(L::kSensorLayer, layer, true);
  const float width = 2 * L::kFieldHalfWidth;

  GameObject* bottomLine = PlayField::Place("BottomLine", nullptr, {0, L::kLaunchY});
  bottomLine->SetLayer(L::kSensorLayer);
  auto* box = bottomLine->AddComponent<BoxCollider2D>();
  box->SetSize({width, 0.1f});
  box->SetIsTrigger(true);
  // Handed out through the parameter because the return value is already taken by the warning
  // picture.
  lossOut = bottomLine->AddComponent<CheckGameEndFail>();

  const float areaHeight = L::kWarningTop - L::kLaunchY;
  // Half the height is added so that the box starts at the launch line and ends at kWarningTop.
  GameObject* area = PlayField::Place("WarningArea", nullptr, {0, L::kLaunchY + areaHeight / 2});
  area->SetLayer(L::kSensorLayer);
  auto* areaBox = area->AddComponent<BoxCollider2D>();
  areaBox->SetSize({width, areaHeight});
  areaBox->SetIsTrigger(true);
  GameObject* warning = PlayField::Place("Dangreous", &area->transform(), {});
  PlayField::AddSprite(warning, LevelArt::WarningBand(), {width, areaHeight}, Color::white(), kOrderWarning);
  warning->SetActive(false);
  // The component sits on the area and not on the picture, so hiding the picture doesn't switch
  // the component off. The same picture is also returned and reaches the controller as dangreous,
  // so both hold it.
  area->AddComponent<Dangreous>()->showAnim = warning;
  return warning;
}
// A ball picture with its count label under it.
GameObject* PlayField::BuildBallPicture(const std::string& name, const std::string& labelName, Handle<TextMesh>& label,
                                        float alpha) {
  GameObject* picture = PlayField::Place(name, nullptr, {0, L::kLaunchY});
  PlayField::AddSprite(picture, PlaySprites::Load("ball1"), {kBallPicture, kBallPicture}, Color::Hex(0xFFFFFF, alpha),
                       kOrderLaunch);
  // As a child of the picture, the label moves and hides with it. It is passed back through the
  // reference parameter, since the picture is the return value.
  GameObject* text = PlayField::Place(labelName, &picture->transform(), {0, -0.42f});
  label = AddWorldText(text, 0.36f, kLabelColor, kOrderLaunchLabel);
  return picture;
}
std::vector<LineMaterial> PlayField::GuideMaterials() {
  auto dotted = [](unsigned rgb, float alpha, float size) {
    LineMaterial m;
    m.dotted = true;
    m.color = Color::Hex(rgb, alpha);
    m.dotSpacing = 0.28f;
    m.dotSize = size;
    return m;
  };
  // The position in the list is the aim-assist type, so a new style belongs at the end. The dots
  // grow from 0.11 to 0.14 while their spacing stays at 0.28.
  return {dotted(0xFFFFFF, 0.85f, 0.11f), dotted(0xD8E2F0, 0.95f, 0.13f), dotted(0xFFC61A, 1.f, 0.14f)};
}
// The anchor is a fraction of the parent's rectangle: {0.5, 0} is its bottom centre and {1, 1} its
// top right corner. The position is an offset from that point.
RectTransform* PlayField::UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at,
                                   Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->Place(anchor, at, size);
  return rect;
}
UiText* PlayField::AddUiText(GameObject& o, const std::string& text, float size, Color color) {
  auto* t = o.AddComponent<UiText>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  // Thinner in proportion than the outline of the world's labels, which use 0.09.
  t->outlineWidth = size * 0.06f;
  t->outlineColor = kOutline;
  return t;
}
UiImage* PlayField::AddUiImage(GameObject& o, const Sprite& sprite, Color color, bool catchesPointer) {
  auto* image = o.AddComponent<UiImage>();
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}
// The order inside the two arrays matters: WireController maps index 0, 1 and 2 to the
// controller's numbered lines and markers.
PlayField::Guide PlayField::BuildGuide() {
  GameObject* guide = GameObject::Create("Guide");
  return {{BuildGuideLine(&guide->transform(), "LineRenderer1"), BuildGuideLine(&guide->transform(), "LineRenderer2"),
           BuildGuideLine(&guide->transform(), "LineRenderer3")},
          {BuildMarker(&guide->transform(), "BallDim"), BuildMarker(&guide->transform(), "BallDim1"),
           BuildMarker(&guide->transform(), "BallDim2")}};
}

// Returns the collider, not the holder, because that is what WireController takes as its
// searchBox.
BoxCollider2D* PlayField::BuildControllerHolder(const std::string& name) {
  GameObject* holder = Place(name, nullptr, {0, L::kControllerY});
  auto* searchBox = holder->AddComponent<BoxCollider2D>();
  searchBox->SetSize({L::kSearchWidth, L::kSearchHeight});
  // Only its size is used: the box is the area the end of a turn searches for bricks.
  searchBox->SetEnabled(false);
  return searchBox;
}

PlayField::World PlayField::BuildWorld() {
  // Has to come before BuildSensors, which reads the current layer pairs and adds its own.
  PlayLayers::ApplyCollisionMatrix();
  World world;
  world.bouncy = std::make_shared<PhysicsMaterial2D>(1.f, 0.f);
  BuildCamera();
  BuildSky();
  BuildField(world.bouncy);
  world.warning = BuildSensors(world.loss);
  // The start picture is opaque and the end picture slightly see-through. Both are created at the
  // same launch point, so only one is left visible.
  world.ballStart = BuildBallPicture("BallImageStart", "TxtSllBallStart", world.startLabel, 1.f);
  world.ballEnd = BuildBallPicture("BallImageEnd", "TxtSllBallEnd", world.endLabel, 0.8f);
  world.ballEnd->SetActive(false);
  world.guide = BuildGuide();
  return world;
}

// Defined in this source file and not in the header, so it links only for the controller types
// instantiated below it. C must have all the fields assigned here under exactly these names.
template <class C>
void PlayField::WireController(C& c, const World& world, BoxCollider2D* searchBox, const Handle<UiText>& stage,
                               const Handle<UiText>& score, const BoosterBar& bar, GameObject* panelEndgame,
                               GameObject* panelContinue) {
  // The same gap in both directions makes the grid's cells square.
  c.Xspace = L::kCellGap;
  c.Yspace = L::kCellGap;
  c.Xstart = L::kXstart;
  c.Ystart = L::kYstart;
  c.boxCheckAll = searchBox;
  c.txtStage = stage;
  c.txtScore = score;
  c.ballImageStart = world.ballStart;
  c.ballImageEnd = world.ballEnd;
  c.txtSllBallStart = world.startLabel;
  c.txtSllBallEnd = world.endLabel;
  c.lineRenderer1 = world.guide.lines[0];
  c.lineRenderer2 = world.guide.lines[1];
  c.lineRenderer3 = world.guide.lines[2];
  c.ballDim = world.guide.markers[0];
  c.ballDim1 = world.guide.markers[1];
  c.ballDim2 = world.guide.markers[2];
  c.materialAimAssist = GuideMaterials();
  c.groupShootBall = bar.shootGroup;
  c.groupBallComeBack = bar.comeBackGroup;
  c.dangreous = world.warning;
  c.x2 = bar.x2;
  c.txtDuplicate = bar.duplicate;
  c.panelEndgame = panelEndgame;
  c.panelContinue = panelContinue;
  // Copies what the templates hold at this moment, so they must have been built before the
  // controller is wired.
  c.bombPrefab = SkillTemplates::bombPrefab;
  c.multiplePrefab = SkillTemplates::multiplePrefab;
}

// Another controller type needs its own line here. A change to the parameters has to be repeated
// in the header, in the definition above and in both instantiations.
template void PlayField::WireController<GameControll>(GameControll&, const World&, BoxCollider2D*,
                                                      const Handle<UiText>&, const Handle<UiText>&, const BoosterBar&,
                                                      GameObject*, GameObject*);
template void PlayField::WireController<GameEndless>(GameEndless&, const World&, BoxCollider2D*, const Handle<UiText>&,
                                                     const Handle<UiText>&, const BoosterBar&, GameObject*,
                                                     GameObject*);

// The two groups cover the same strip of the screen and both are left active here; only the
// speed-up sign starts hidden. Showing one group at a time is up to the holder of the returned
// handles.
PlayField::BoosterBar PlayField::BuildBoosterBar(Transform* canvas) {
  BoosterBar bar;
  RectTransform* shoot = UiObject("GroupShootBall", canvas, {0.5f, 0}, {0, 0}, {1080, 200});
  shoot->SetPivot({0.5f, 0});
  // With the pivot at the bottom centre and an offset of zero, the group's lower edge lies exactly
  // on the canvas's lower edge.
  shoot->SetAnchoredPosition({0, 0});
  // The index must match the booster's icon and tags, so swapping places means changing x and not
  // the index. Steps of 300 leave 150 between buttons that are 150 wide.
  BuildBooster(&shoot->transform(), 0, "ButtonBomb", -300);
  BuildBooster(&shoot->transform(), 1, "ButtonMultiple", 0);
  BuildBooster(&shoot->transform(), 2, "ButtonLandmine", 300);
  bar.shootGroup = &shoot->gameObject();

  RectTransform* comeBack = UiObject("GroupBallComeBack", canvas, {0.5f, 0}, {0, 0}, {1080, 200});
  comeBack->SetPivot({0.5f, 0});
  comeBack->SetAnchoredPosition({0, 0});
  RectTransform* speed = UiObject("TxtDuplicate", &comeBack->transform(), {1, 0}, {-110, 110}, {170, 80});
  bar.duplicate = AddUiText(speed->gameObject(), "x1.0", 58, Color::Hex(0xFFE97A));
  // The speed-up sign sits between the recall buttons, under the level's aiming slider (from 196).
  RectTransform* x2 = UiObject("X2", &comeBack->transform(), {0.5f, 0}, {0, 100}, {360, 86});
  AddUiImage(x2->gameObject(), {}, Color::Hex(0xFF9A2E, 0.9f))->cornerRadius = 45;
  AddUiText(x2->gameObject(), Tr("SPEED UP"), 44, Color::white());
  // Face, caption and timer share one object, so activating it brings up all three together.
  x2->gameObject().AddComponent<AutoOff>()->timeOff = 1.2f;
  x2->gameObject().SetActive(false);
  bar.x2 = &x2->gameObject();
  bar.comeBackGroup = &comeBack->gameObject();
  return bar;
}

void PlayField::KeepClearOfBanner(GameObject& canvas) {
  // Derived from the HUD's own constant, so moving the top row moves the reserved band with it.
  canvas.AddComponent<BannerClearance>()->reservedTop = -GameHud::kTopRowTop;
}
