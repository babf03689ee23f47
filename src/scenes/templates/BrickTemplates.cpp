// The brick templates: the square (codes 1 and 2, with the double-strength border), the four
// triangles and the four blast squares. Every brick is a kinematic body in the brick layer with
// its solid outline, a guide surface of the same outline, its picture and its number.
#include "scenes/templates/BrickTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "content/PlayPalette.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "play/Item.h"
#include "play/PlayLayers.h"
#include "scenes/templates/PlaySprites.h"
#include "scenes/templates/PlayTemplates.h"
#include "scenes/templates/TemplateParts.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kSize = PlayTemplates::kBrickSize;
constexpr float kHalf = kSize / 2;
// Numbers fill most of a square and shrink to fit four digits.
constexpr float kSquareFont = 0.46f;
constexpr float kTriangleFont = 0.36f;

// The colour pictures of one shape, in the Item's colour order (index = value mod 8).
void SetPictures(Item& item, const std::array<engine::Sprite, 8>& p) {
  item.red = p[0];
  item.blue = p[1];
  item.green = p[2];
  item.purple = p[3];
  item.orange = p[4];
  item.pink = p[5];
  item.lightYellow = p[6];
  item.yellow = p[7];
}

std::array<engine::Sprite, 8> SquarePictures() {
  std::array<engine::Sprite, 8> p;
  for (int i = 0; i < 8; ++i) p[i] = PlaySprites::Load(PlaySprites::Brick(i));
  return p;
}

// The parts every brick has; the Item comes last so that its set-up finds them.
Item* Brick(GameObject& root, const std::array<engine::Sprite, 8>& pictures, Vector2 labelAt, float font,
            float labelWidth = kSize * 0.84f) {
  auto* picture = TemplateParts::Picture(root, "Picture", pictures[0], {kSize, kSize}, TemplateParts::kOrderBrick);
  auto* label = TemplateParts::Label(root, "Value", font, labelWidth, TemplateParts::kOrderLabel);
  label->color = PlayPalette::Number();
  label->outlineColor = PlayPalette::NumberOutline();
  label->transform().SetLocalPosition({labelAt.x, labelAt.y, 0});
  auto* item = root.AddComponent<Item>();
  SetPictures(*item, pictures);
  item->sprite = picture;
  item->text = label;
  item->none = true;
  return item;
}

GameObject* Square(const std::string& name, engine::Transform* parent) {
  GameObject* root = TemplateParts::Root(name, parent, PlayLayers::kBrick);
  TemplateParts::KinematicBody(*root);
  root->AddComponent<engine::BoxCollider2D>()->SetSize({kSize, kSize});
  TemplateParts::GuideBox(*root, {kSize, kSize});
  return root;
}

GameObject* BuildSquare(engine::Transform* parent) {
  GameObject* root = Square("Square", parent);
  Item* item = Brick(*root, SquarePictures(), {0, 0}, kSquareFont);
  item->effectSquare = true;
  auto* border = TemplateParts::Picture(*root, "Border", PlaySprites::Load("brick_border"), {kSize, kSize},
                                        TemplateParts::kOrderBrickDetail);
  border->gameObject().SetActive(false);
  item->doubleBorder = &border->gameObject();
  return root;
}

enum class Blast { Horizontal, Vertical, Cross, Area };

GameObject* BuildBlastSquare(engine::Transform* parent, Blast blast) {
  static constexpr const char* kNames[] = {"SquareHorizontalBom", "SquareVerticalBom", "SquareCrossBom",
                                           "SquareSquareBom"};
  static constexpr const char* kIcons[] = {"bomb_h", "bomb_v", "bomb_cross", "bomb_square"};
  const int kind = static_cast<int>(blast);
  GameObject* root = Square(kNames[kind], parent);
  // The blast's mark sits between the colour and the number, clear of the number's window.
  TemplateParts::Picture(*root, "Icon", PlaySprites::Load(kIcons[kind]), {kSize, kSize},
                         TemplateParts::kOrderBrickDetail);
  // Only the vertical line leaves the number the brick's full width.
  const float width = blast == Blast::Vertical ? kSize * 0.84f : kSize * PlayPalette::kNumberWindowWidth;
  Item* item = Brick(*root, SquarePictures(), {0, 0}, kSquareFont, width);
  item->effectSquare = true;
  item->horizontal = blast == Blast::Horizontal;
  item->vertical = blast == Blast::Vertical;
  item->cross = blast == Blast::Cross;
  item->square = blast == Blast::Area;
  return root;
}

// The four triangle forms, named by the corner of their right angle.
enum class Corner { BottomLeft, BottomRight, TopRight, TopLeft };

std::vector<Vector2> TriangleOutline(Corner corner) {
  switch (corner) {
    case Corner::BottomLeft: return {{-kHalf, -kHalf}, {kHalf, -kHalf}, {-kHalf, kHalf}};
    case Corner::BottomRight: return {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}};
    case Corner::TopRight: return {{kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}};
    case Corner::TopLeft: return {{-kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}};
  }
  return {};
}

GameObject* BuildTriangle(engine::Transform* parent, Corner corner) {
  static constexpr const char* kNames[] = {"TriangleBottomLeft", "TriangleBottomRight", "TriangleTopRight",
                                           "TriangleTopLeft"};
  static constexpr const char* kForms[] = {"bl", "br", "tr", "tl"};
  const int kind = static_cast<int>(corner);
  GameObject* root = TemplateParts::Root(kNames[kind], parent, PlayLayers::kBrick);
  TemplateParts::KinematicBody(*root);
  const std::vector<Vector2> outline = TriangleOutline(corner);
  root->AddComponent<engine::PolygonCollider2D>()->SetPoints(outline);
  TemplateParts::GuidePolygon(*root, outline);
  std::array<engine::Sprite, 8> pictures;
  for (int i = 0; i < 8; ++i) pictures[i] = PlaySprites::Load(PlaySprites::Triangle(kForms[kind], i));
  // The number sits in the wide part, between the centroid and the right angle.
  const Vector2 centroid = (outline[0] + outline[1] + outline[2]) / 3.f;
  Item* item = Brick(*root, pictures, centroid * 1.1f, kTriangleFont);
  item->effectTgbl = corner == Corner::BottomLeft;
  item->effectTgbr = corner == Corner::BottomRight;
  item->effectTgtr = corner == Corner::TopRight;
  item->effectTgtl = corner == Corner::TopLeft;
  return root;
}

}  // namespace

void RegisterBrickTemplates() {
  using engine::Resources;
  using P = PlayTemplates;
  Resources::RegisterTemplate(P::squarePrefab, BuildSquare);
  Resources::RegisterTemplate(P::triangleBottomLeftPrefab,
                              [](engine::Transform* p) { return BuildTriangle(p, Corner::BottomLeft); });
  Resources::RegisterTemplate(P::triagleBottomRightPrefab,
                              [](engine::Transform* p) { return BuildTriangle(p, Corner::BottomRight); });
  Resources::RegisterTemplate(P::triagleTopRightPrefab,
                              [](engine::Transform* p) { return BuildTriangle(p, Corner::TopRight); });
  Resources::RegisterTemplate(P::triagleTopLeftPrefab,
                              [](engine::Transform* p) { return BuildTriangle(p, Corner::TopLeft); });
  Resources::RegisterTemplate(P::squareHorizontalBomPrefab,
                              [](engine::Transform* p) { return BuildBlastSquare(p, Blast::Horizontal); });
  Resources::RegisterTemplate(P::squareVerticalBomPrefab,
                              [](engine::Transform* p) { return BuildBlastSquare(p, Blast::Vertical); });
  Resources::RegisterTemplate(P::squareCrossBomPrefab,
                              [](engine::Transform* p) { return BuildBlastSquare(p, Blast::Cross); });
  Resources::RegisterTemplate(P::squareSquareBomPrefab,
                              [](engine::Transform* p) { return BuildBlastSquare(p, Blast::Area); });
}
