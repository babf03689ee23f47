#include "scenes/LevelScene.h"

#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerArea.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/CheckGameEndFail.h"
#include "play/Dangreous.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "play/PlainEndPanel.h"
#include "play/PlayLayers.h"
#include "play/WallControl.h"
#include "scenes/LevelArt.h"
#include "scenes/templates/PlaySprites.h"
#include "screens/AutoOff.h"

using namespace engine;
using L = LevelScene;

namespace {

// ---- Drawing order of the world, back to front (the board's own orders lie between) ----
constexpr int kOrderStars = -10;
constexpr int kOrderWarning = -4;
constexpr int kOrderLine = -3;
constexpr int kOrderWalls = 2;
constexpr int kOrderGuide = 15;
constexpr int kOrderMarker = 16;
constexpr int kOrderLaunch = 22;
constexpr int kOrderLaunchLabel = 23;

const Color kWallColor = Color::Hex(0x7FC4FF, 0.95f);
const Color kLabelColor = Color::Hex(0xDDE8FF);
const Color kDim = Color::Hex(0x0A0E24, 0.72f);
const Color kPanelColor = Color::Hex(0x222B5E);
const Color kButtonGreen = Color::Hex(0x2FD37A);
const Color kButtonBlue = Color::Hex(0x3D8BFF);
const Color kOutline = Color::Hex(0x0A0E24, 0.9f);

constexpr float kWallThickness = 0.3f;
constexpr float kWallLine = 0.06f;
constexpr float kBallPicture = 0.3f;

using Material = std::shared_ptr<PhysicsMaterial2D>;

GameObject* Place(const std::string& name, Transform* parent, Vector2 at) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition({at.x, at.y, 0});
  return o;
}

SpriteRenderer* AddSprite(GameObject* o, const Sprite& sprite, Vector2 size, Color color, int order) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->color = color;
  r->sortingOrder = order;
  return r;
}

TextMesh* AddWorldText(GameObject* o, float size, Color color, int order) {
  auto* t = o->AddComponent<TextMesh>();
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  t->outlineWidth = size * 0.09f;
  t->outlineColor = kOutline;
  t->sortingOrder = order;
  return t;
}

// ---- World ----

void BuildCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
}

// Faint star dust; its own fixed seed, so the sky never depends on the game's seed.
void BuildSky() {
  GameObject* sky = GameObject::Create("Sky");
  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> x(-5.4f, 5.4f), y(-9.6f, 9.6f), size(0.03f, 0.08f), alpha(0.1f, 0.35f);
  for (int i = 0; i < 60; ++i) {
    GameObject* star = Place("Star" + std::to_string(i + 1), &sky->transform(), {x(rng), y(rng)});
    const float s = size(rng);
    AddSprite(star, LevelArt::Disc(), {s, s}, Color::Hex(0xCFE0FF, alpha(rng)), kOrderStars);
  }
}

// A solid wall the balls bounce off, its guide surface, and the bright line that flashes.
void BuildWall(Transform* parent, const std::string& name, Vector2 center, Vector2 size, Vector2 lineOffset,
               Vector2 lineSize, const Material& material) {
  GameObject* wall = Place(name, parent, center);
  wall->SetLayer(PlayLayers::kWall);
  auto* box = wall->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetSharedMaterial(material);
  GameObject* guide = Place("Guide", &wall->transform(), {});
  guide->SetLayer(PlayLayers::kGuide);
  guide->AddComponent<BoxCollider2D>()->SetSize(size);
  GameObject* line = Place("Line", &wall->transform(), lineOffset);
  wall->AddComponent<WallControl>()->anim = AddSprite(line, {}, lineSize, kWallColor, kOrderWalls);
}

void BuildField(const Material& material) {
  GameObject* walls = GameObject::Create("Walls");
  const float t = kWallThickness;
  const float w = L::kFieldHalfWidth;
  const float top = L::kCeilingY;
  const float bottom = L::kFloorTop;
  const float midY = (top + bottom) / 2;
  const float height = top - bottom + 2 * t;
  BuildWall(&walls->transform(), "Left", {-w - t / 2, midY}, {t, height}, {t / 2 - kWallLine / 2, 0},
            {kWallLine, top - bottom}, material);
  BuildWall(&walls->transform(), "Right", {w + t / 2, midY}, {t, height}, {-t / 2 + kWallLine / 2, 0},
            {kWallLine, top - bottom}, material);
  BuildWall(&walls->transform(), "Top", {0, top + t / 2}, {2 * (w + t), t}, {0, -t / 2 + kWallLine / 2},
            {2 * w + kWallLine, kWallLine}, material);

  // The floor the balls land on, tagged for them, and its guide surface.
  GameObject* floor = Place("Floor", nullptr, {0, L::kFloorTop - t / 2});
  floor->SetTag(std::string(PlayLayers::kBottomTag));
  floor->SetLayer(PlayLayers::kWall);
  floor->AddComponent<BoxCollider2D>()->SetSize({2 * (w + t), t});
  GameObject* floorGuide = Place("Guide", &floor->transform(), {0, L::kFloorGuideTop - L::kFloorTop});
  floorGuide->SetLayer(PlayLayers::kGuide);
  floorGuide->AddComponent<BoxCollider2D>()->SetSize({2 * (w + t), t});
  GameObject* line = Place("LaunchLine", nullptr, {0, L::kFloorTop});
  AddSprite(line, LevelArt::GlowLine(), {2 * w, 0.16f}, Color::Hex(0xFFFFFF, 0.55f), kOrderLine);
}

// The loss trigger along the launch line and the warning area above it; both meet bricks only.
GameObject* BuildSensors(CheckGameEndFail*& lossOut) {
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer)
    if (layer != PlayLayers::kBrick && !Physics2D::GetIgnoreLayerCollision(L::kSensorLayer, layer))
      Physics2D::IgnoreLayerCollision(L::kSensorLayer, layer, true);
  const float width = 2 * L::kFieldHalfWidth;

  GameObject* bottomLine = Place("BottomLine", nullptr, {0, L::kLaunchY});
  bottomLine->SetLayer(L::kSensorLayer);
  auto* box = bottomLine->AddComponent<BoxCollider2D>();
  box->SetSize({width, 0.1f});
  box->SetIsTrigger(true);
  lossOut = bottomLine->AddComponent<CheckGameEndFail>();

  const float areaHeight = L::kWarningTop - L::kLaunchY;
  GameObject* area = Place("WarningArea", nullptr, {0, L::kLaunchY + areaHeight / 2});
  area->SetLayer(L::kSensorLayer);
  auto* areaBox = area->AddComponent<BoxCollider2D>();
  areaBox->SetSize({width, areaHeight});
  areaBox->SetIsTrigger(true);
  GameObject* warning = Place("Dangreous", &area->transform(), {});
  AddSprite(warning, LevelArt::WarningBand(), {width, areaHeight}, Color::white(), kOrderWarning);
  warning->SetActive(false);
  area->AddComponent<Dangreous>()->showAnim = warning;
  return warning;
}

// A ball picture with its count label under it.
GameObject* BuildBallPicture(const std::string& name, const std::string& labelName, Handle<TextMesh>& label,
                             float alpha) {
  GameObject* picture = Place(name, nullptr, {0, L::kLaunchY});
  AddSprite(picture, PlaySprites::Load("ball1"), {kBallPicture, kBallPicture}, Color::Hex(0xFFFFFF, alpha), kOrderLaunch);
  GameObject* text = Place(labelName, &picture->transform(), {0, -0.42f});
  label = AddWorldText(text, 0.36f, kLabelColor, kOrderLaunchLabel);
  return picture;
}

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
  AddSprite(marker, PlaySprites::Load("ball1"), {kBallPicture, kBallPicture}, Color::Hex(0xFFFFFF, 0.6f), kOrderMarker);
  marker->SetActive(false);
  return marker;
}

std::vector<LineMaterial> GuideMaterials() {
  auto dotted = [](unsigned rgb, float alpha, float size) {
    LineMaterial m;
    m.dotted = true;
    m.color = Color::Hex(rgb, alpha);
    m.dotSpacing = 0.28f;
    m.dotSize = size;
    return m;
  };
  return {dotted(0xFFFFFF, 0.85f, 0.11f), dotted(0xD8E2F0, 0.95f, 0.13f), dotted(0xFFC61A, 1.f, 0.14f)};
}

// ---- HUD ----

RectTransform* UiObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto* rect = o->AddComponent<RectTransform>();
  rect->Place(anchor, at, size);
  return rect;
}

UiText* AddUiText(GameObject& o, const std::string& text, float size, Color color) {
  auto* t = o.AddComponent<UiText>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->weight = FontWeight::Bold;
  t->outlineWidth = size * 0.06f;
  t->outlineColor = kOutline;
  return t;
}

UiImage* AddUiImage(GameObject& o, const Sprite& sprite, Color color, bool catchesPointer = false) {
  auto* image = o.AddComponent<UiImage>();
  image->sprite = sprite;
  image->color = color;
  image->raycastTarget = catchesPointer;
  return image;
}

struct Hud {
  Handle<UiText> stage, score, duplicate, firstFire, tipsTitle, tipsText, touchText;
  Handle<UiImage> bar;
  Handle<EffectStar> stars[3];
  Handle<GameObject> shootGroup, comeBackGroup, firstFireGroup, x2, tutorial, mission;
  Handle<Slider> slider;
};

void BuildTopBar(Transform* canvas, Hud& hud) {
  GameObject* stage = &UiObject("TxtStage", canvas, {0.5f, 1}, {0, -70}, {600, 70})->gameObject();
  hud.stage = AddUiText(*stage, "", 46, kLabelColor);
  GameObject* score = &UiObject("TxtScore", canvas, {0.5f, 1}, {0, -165}, {700, 110})->gameObject();
  hud.score = AddUiText(*score, "0", 92, Color::white());

  constexpr float barWidth = 640;
  RectTransform* back = UiObject("StarBar", canvas, {0.5f, 1}, {0, -270}, {barWidth, 30});
  auto* backImage = AddUiImage(back->gameObject(), {}, Color::Hex(0x141A3E));
  backImage->cornerRadius = 15;
  RectTransform* fill = UiObject("ImgRunStar", &back->transform(), {0, 0.5f}, {0, 0}, {barWidth, 30});
  fill->SetPivot({0, 0.5f});
  fill->SetAnchoredPosition({0, 0});
  auto* fillImage = AddUiImage(fill->gameObject(), {}, Color::Hex(0xFFC61A));
  fillImage->cornerRadius = 15;
  fillImage->fillAmount = 0;
  hud.bar = fillImage;
  // The icons stand where their stars are earned: the first points, 70 percent, the full score.
  constexpr float at[3] = {0.05f, 0.7f, 1.f};
  for (int i = 0; i < 3; ++i) {
    RectTransform* icon = UiObject("EffectStar" + std::to_string(i + 1), &back->transform(), {at[i], 0.5f}, {0, 4},
                                   {72, 72});
    auto* image = AddUiImage(icon->gameObject(), LevelArt::Star(false), Color::white());
    image->preserveAspect = true;
    auto* star = icon->gameObject().AddComponent<EffectStar>();
    star->rectTransform = icon;
    star->img = image;
    star->starOn = LevelArt::Star(true);
    star->starOff = LevelArt::Star(false);
    hud.stars[i] = star;
  }

  RectTransform* mission = UiObject("BtnMission", canvas, {1, 1}, {-90, -90}, {120, 120});
  AddUiImage(mission->gameObject(), LevelArt::Button(), kButtonBlue, true);
  mission->gameObject().AddComponent<Button>();
  hud.mission = &mission->gameObject();
}

// One booster button: its icon, its count badge and, when empty, its price.
void BuildBooster(Transform* group, int index, const char* name, float x) {
  RectTransform* button = UiObject(name, group, {0.5f, 0}, {x, 24}, {150, 150});
  AddUiImage(button->gameObject(), LevelArt::Button(), Color::Hex(0x3A4690), true);
  button->gameObject().AddComponent<Button>();
  RectTransform* icon = UiObject("Icon", &button->transform(), {0.5f, 0.5f}, {0, 4}, {110, 110});
  AddUiImage(icon->gameObject(), LevelArt::BoosterIcon(index), Color::white())->preserveAspect = true;

  const std::string k = std::to_string(index + 1);
  RectTransform* badge = UiObject("GoodsCount" + k, &button->transform(), {1, 1}, {-8, -8}, {76, 50});
  badge->gameObject().SetTag("GoodsCount" + k);
  AddUiImage(badge->gameObject(), {}, Color::Hex(0xFF4D5E))->cornerRadius = 25;
  AddUiText(badge->gameObject(), "x0", 32, Color::white());

  RectTransform* priceGroup = UiObject("PriceGroup" + k, &button->transform(), {0.5f, 0}, {0, 6}, {120, 44});
  AddUiImage(priceGroup->gameObject(), {}, Color::Hex(0x141A3E, 0.9f))->cornerRadius = 22;
  RectTransform* price = UiObject("GoodsPrice" + k, &priceGroup->transform(), {0.5f, 0.5f}, {0, 0}, {110, 40});
  price->gameObject().SetTag("GoodsPrice" + k);
  AddUiText(price->gameObject(), "", 30, Color::Hex(0xFFC61A));
}

void BuildBottomBar(Transform* canvas, Hud& hud) {
  RectTransform* shoot = UiObject("GroupShootBall", canvas, {0.5f, 0}, {0, 0}, {1080, 200});
  shoot->SetPivot({0.5f, 0});
  shoot->SetAnchoredPosition({0, 0});
  BuildBooster(&shoot->transform(), 0, "ButtonBomb", -300);
  BuildBooster(&shoot->transform(), 1, "ButtonMultiple", 0);
  BuildBooster(&shoot->transform(), 2, "ButtonLandmine", 300);
  hud.shootGroup = &shoot->gameObject();

  RectTransform* comeBack = UiObject("GroupBallComeBack", canvas, {0.5f, 0}, {0, 0}, {1080, 200});
  comeBack->SetPivot({0.5f, 0});
  comeBack->SetAnchoredPosition({0, 0});
  RectTransform* speed = UiObject("TxtDuplicate", &comeBack->transform(), {1, 0}, {-110, 110}, {170, 80});
  hud.duplicate = AddUiText(speed->gameObject(), "x1.0", 58, Color::Hex(0xFFE97A));
  RectTransform* x2 = UiObject("X2", &comeBack->transform(), {0.5f, 0}, {0, 110}, {360, 90});
  AddUiImage(x2->gameObject(), {}, Color::Hex(0xFF9A2E, 0.9f))->cornerRadius = 45;
  AddUiText(x2->gameObject(), "SPEED UP", 44, Color::white());
  x2->gameObject().AddComponent<AutoOff>()->timeOff = 1.2f;
  x2->gameObject().SetActive(false);
  hud.x2 = &x2->gameObject();
  hud.comeBackGroup = &comeBack->gameObject();

  RectTransform* firstFire = UiObject("GroupFirstFire", canvas, {0.5f, 0}, {0, 250}, {640, 90});
  AddUiImage(firstFire->gameObject(), LevelArt::Button(), kButtonGreen, true);
  RectTransform* label = UiObject("TxtFirstFire", &firstFire->transform(), {0.5f, 0.5f}, {0, 0}, {600, 70});
  hud.firstFire = AddUiText(label->gameObject(), "", 36, Color::white());
  hud.firstFireGroup = &firstFire->gameObject();

  // The aiming slider sits below the launch point and its count, above the boosters.
  RectTransform* track = UiObject("Slider", canvas, {0.5f, 0}, {0, 196}, {720, 40});
  AddUiImage(track->gameObject(), {}, Color::Hex(0x141A3E, 0.95f), true)->cornerRadius = 22;
  auto* slider = track->gameObject().AddComponent<Slider>();
  RectTransform* fill = UiObject("Fill", &track->transform(), {0, 0}, {0, 0}, {0, 0});
  fill->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  AddUiImage(fill->gameObject(), {}, Color::Hex(0x3D8BFF, 0.6f))->cornerRadius = 22;
  RectTransform* handle = UiObject("Handle", &track->transform(), {0, 0}, {0, 0}, {0, 0});
  handle->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {64, 20});
  AddUiImage(handle->gameObject(), LevelArt::Disc(), Color::white(), true)->preserveAspect = true;
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  slider->SetValueWithoutNotify(0.5f);
  hud.slider = slider;
}

void BuildTutorial(Transform* canvas, Hud& hud) {
  RectTransform* root = UiObject("Tutorial", canvas, {0.5f, 0.5f}, {0, -120}, {820, 360});
  AddUiImage(root->gameObject(), {}, Color::Hex(0x0A0E24, 0.7f))->cornerRadius = 40;
  RectTransform* title = UiObject("Tips", &root->transform(), {0.5f, 1}, {0, -60}, {760, 70});
  hud.tipsTitle = AddUiText(title->gameObject(), "", 52, Color::Hex(0xFFE97A));
  RectTransform* line = UiObject("TipsText", &root->transform(), {0.5f, 0.5f}, {0, 0}, {760, 90});
  hud.tipsText = AddUiText(line->gameObject(), "", 44, Color::white());
  RectTransform* touch = UiObject("TouchText", &root->transform(), {0.5f, 0}, {0, 40}, {760, 60});
  hud.touchText = AddUiText(touch->gameObject(), "", 36, Color::Hex(0xAFC3F0));
  root->gameObject().SetActive(false);
  hud.tutorial = &root->gameObject();
}

// ---- End panels ----

Button* BuildPanelButton(Transform* parent, const std::string& name, const std::string& label, Vector2 at,
                         Color color) {
  RectTransform* rect = UiObject(name, parent, {0.5f, 0.5f}, at, {330, 130});
  AddUiImage(rect->gameObject(), LevelArt::Button(), color, true);
  auto* button = rect->gameObject().AddComponent<Button>();
  RectTransform* text = UiObject("Label", &rect->transform(), {0.5f, 0.5f}, {0, 4}, {300, 100});
  AddUiText(text->gameObject(), label, 52, Color::white());
  return button;
}

GameObject* BuildEndPanel(Transform* canvas, const std::string& name, bool showsLoss) {
  RectTransform* root = UiObject(name, canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->Stretch();
  // Built closed: the panel acts when it is shown.
  root->gameObject().SetActive(false);
  AddUiImage(root->gameObject(), {}, kDim, true);
  RectTransform* box = UiObject("Box", &root->transform(), {0.5f, 0.5f}, {0, 60}, {860, 640});
  AddUiImage(box->gameObject(), {}, kPanelColor, true)->cornerRadius = 48;
  auto* panel = root->gameObject().AddComponent<PlainEndPanel>();
  panel->showsLoss = showsLoss;
  RectTransform* stage = UiObject("TxtStage", &box->transform(), {0.5f, 1}, {0, -90}, {760, 70});
  panel->txtStage = AddUiText(stage->gameObject(), "", 48, kLabelColor);
  RectTransform* info = UiObject("TxtInfo", &box->transform(), {0.5f, 0.5f}, {0, 60}, {760, 160});
  panel->txtInfo = AddUiText(info->gameObject(), "", 120, Color::Hex(0xFFE97A));
  Button* next = BuildPanelButton(&box->transform(), "ButNext", "Next", {190, -190}, kButtonGreen);
  Button* retry = BuildPanelButton(&box->transform(), "ButReplay", "Retry", {-190, -190}, kButtonBlue);
  next->onClick.AddListener([panel = Handle<PlainEndPanel>(panel)] {
    if (panel) panel->ButtonNext();
  });
  retry->onClick.AddListener([panel = Handle<PlainEndPanel>(panel)] {
    if (panel) panel->ButtonRetry();
  });
  panel->butNext = &next->gameObject();
  panel->butReplay = &retry->gameObject();
  return &root->gameObject();
}

// ---- Binding ----

template <class Call>
void BindPointer(UiEvent<const PointerEventData&>& event, Handle<GameControll> controller, Call call) {
  event.AddListener([controller, call] {
    if (controller) call(*controller);
  });
}

void BindPlayArea(GameControll* controller) {
  GameObject* field = Place("PlayArea", nullptr, {});
  auto* area = field->AddComponent<PointerArea>();
  area->localRect = Rect{-5.4f, -7.f, 10.8f, 13.2f};
  Handle<GameControll> c = controller;
  BindPointer(area->onPress, c, [](GameControll& g) { g.PointerDown(); });
  BindPointer(area->onDrag, c, [](GameControll& g) { g.PointerDrag(); });
  BindPointer(area->onRelease, c, [](GameControll& g) { g.PointerUp(); });
  BindPointer(area->onLeave, c, [](GameControll& g) { g.PointerExit(); });
}

void BindSlider(Slider& slider, GameControll* controller) {
  Handle<GameControll> c = controller;
  BindPointer(slider.onPointerDown, c, [](GameControll& g) { g.OnPointerDown(); });
  slider.onValueChanged.AddListener([c] {
    if (c) c->ShootBallBySlider();
  });
  BindPointer(slider.onPointerUp, c, [](GameControll& g) { g.OnPointerUp(); });
}

}  // namespace

void LevelScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &LevelScene::Build); }

void LevelScene::Build(Scene&) {
  PlayLayers::ApplyCollisionMatrix();
  const Material bouncy = std::make_shared<PhysicsMaterial2D>(1.f, 0.f);
  BuildCamera();
  BuildSky();
  BuildField(bouncy);
  CheckGameEndFail* loss = nullptr;
  GameObject* warning = BuildSensors(loss);

  Handle<TextMesh> startLabel, endLabel;
  GameObject* ballStart = BuildBallPicture("BallImageStart", "TxtSllBallStart", startLabel, 1.f);
  GameObject* ballEnd = BuildBallPicture("BallImageEnd", "TxtSllBallEnd", endLabel, 0.8f);
  ballEnd->SetActive(false);
  GameObject* guide = GameObject::Create("Guide");
  Handle<LineRenderer> lines[3] = {BuildGuideLine(&guide->transform(), "LineRenderer1"),
                                   BuildGuideLine(&guide->transform(), "LineRenderer2"),
                                   BuildGuideLine(&guide->transform(), "LineRenderer3")};
  Handle<GameObject> markers[3] = {BuildMarker(&guide->transform(), "BallDim"),
                                   BuildMarker(&guide->transform(), "BallDim1"),
                                   BuildMarker(&guide->transform(), "BallDim2")};

  GameObject* hudRoot = GameObject::Create("HudCanvas");
  hudRoot->AddComponent<Canvas>();
  Hud hud;
  BuildTopBar(&hudRoot->transform(), hud);
  BuildBottomBar(&hudRoot->transform(), hud);
  BuildTutorial(&hudRoot->transform(), hud);

  GameObject* panelRoot = GameObject::Create("PanelCanvas");
  panelRoot->AddComponent<Canvas>()->sortingOrder = 10;
  GameObject* panelEndgame = BuildEndPanel(&panelRoot->transform(), "PanelEndgame", false);
  GameObject* panelContinue = BuildEndPanel(&panelRoot->transform(), "PanelContinue", true);
  loss->panelContinue = panelContinue;
  loss->panelEndgame = panelEndgame;
  loss->dangreous = warning;

  GameObject* holder = Place("GameControll", nullptr, {0, kControllerY});
  auto* searchBox = holder->AddComponent<BoxCollider2D>();
  searchBox->SetSize({kSearchWidth, kSearchHeight});
  // Only its size is used: the box is the area the end of a turn searches for bricks.
  searchBox->SetEnabled(false);
  auto* controller = holder->AddComponent<GameControll>([&](GameControll& c) {
    c.Xspace = kCellGap;
    c.Yspace = kCellGap;
    c.Xstart = kXstart;
    c.Ystart = kYstart;
    c.boxCheckAll = searchBox;
    c.txtStage = hud.stage;
    c.txtScore = hud.score;
    c.imgRunStar = hud.bar;
    c.effectStar1 = hud.stars[0];
    c.effectStar2 = hud.stars[1];
    c.effectStar3 = hud.stars[2];
    c.ballImageStart = ballStart;
    c.ballImageEnd = ballEnd;
    c.txtSllBallStart = startLabel;
    c.txtSllBallEnd = endLabel;
    c.lineRenderer1 = lines[0];
    c.lineRenderer2 = lines[1];
    c.lineRenderer3 = lines[2];
    c.ballDim = markers[0];
    c.ballDim1 = markers[1];
    c.ballDim2 = markers[2];
    c.materialAimAssist = GuideMaterials();
    c.layerWall = 1 << PlayLayers::kWall;
    c.phyMaterial = bouncy;
    c.tutorial = hud.tutorial;
    c.groupShootBall = hud.shootGroup;
    c.groupBallComeBack = hud.comeBackGroup;
    c.groupFirstFire = hud.firstFireGroup;
    c.txtFirstFire = hud.firstFire;
    c.dangreous = warning;
    c.x2 = hud.x2;
    c.txtDuplicate = hud.duplicate;
    c.slider = hud.slider;
    c.panelEndgame = panelEndgame;
    c.panelContinue = panelContinue;
    c.btnMission = hud.mission;
  });
  // The tutorial speaks the player's language once the controller has its texts.
  hud.tipsTitle->text = controller->tips;
  hud.tipsText->text = controller->tipsText;
  hud.touchText->text = controller->touchText;
  BindPlayArea(controller);
  BindSlider(*hud.slider, controller);
}
