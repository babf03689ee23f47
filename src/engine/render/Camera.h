#pragma once
// The orthographic world camera. Sits on a scene object (its position is the view's centre) and
// maps world units to the letterboxed 9:16 picture: orthographicSize is the vertical half-size
// in world units; the default shows 10.752 units across (9.6 x 0.56 either side). Also paints the
// background gradient behind the world. RenderSystem reads Camera::main() every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera : public Component {
 public:
  /// Vertical half-size at the 9:16 picture that shows 10.752 world units across.
  static constexpr float kDefaultOrthographicSize = 9.6f * 0.56f / (9.f / 16.f);

  Camera();
  ~Camera() override;

  /// The camera the world is drawn with: the first enabled camera on an active object tagged
  /// "MainCamera", else the first enabled one; nullptr when there is none.
  static Camera* main();

  float orthographicSize = kDefaultOrthographicSize;
  /// Background gradient of the picture and its letterbox bars (top and bottom colours).
  Color backgroundTop = Color::Hex(0x0E1330);
  Color backgroundBottom = Color::Hex(0x1B2250);

  /// The picture in output pixels this camera draws into (RenderSystem's letterbox rect, or a
  /// 1080 x 1920 picture when no renderer exists).
  PixelRect pixelRect() const;
  int pixelWidth() const { return pixelRect().width; }
  int pixelHeight() const { return pixelRect().height; }
  /// Picture width / height.
  float aspect() const;
  /// Output pixels per world unit.
  float pixelsPerUnit() const;
  /// World rectangle that the picture shows.
  Rect visibleWorldRect() const;

  /// Output pixels (origin top-left of the whole output, y down) to world units and back.
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  /// Canvas reference pixels (1080 x 1920, origin bottom-left, y up) to world units and back.
  Vector2 WorldToCanvasPoint(Vector2 world) const;
  Vector2 CanvasToWorldPoint(Vector2 canvas) const;

  /// The same mappings for an explicit picture rect (tests, offscreen renders).
  static Vector2 WorldToScreen(Vector2 world, Vector2 center, float orthographicSize, PixelRect picture);
  static Vector2 ScreenToWorld(Vector2 screen, Vector2 center, float orthographicSize, PixelRect picture);
};

}  // namespace engine
