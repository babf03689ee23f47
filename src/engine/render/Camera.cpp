/*
 * Keeps the list of live cameras and converts points between world, screen and canvas. The member
 * conversions read the camera's position, half-size and picture rect at each call and pass them to
 * the static WorldToScreen and ScreenToWorld, which undo each other; canvas points go by way of
 * screen pixels. The scale comes from the picture's height alone, and its width only decides how
 * much is seen sideways.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineContext.h"

namespace engine {
namespace {

// Every live camera of the engine, oldest first; a camera adds itself when made and leaves when
// destroyed.
std::vector<Camera*>& Cameras() { return EngineContext::Get().cameras; }

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

// The list holds plain pointers, so a camera left in it would dangle.
Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::main() {
  Camera* fallback = nullptr;
  for (Camera* cam : Cameras()) {
    if (!cam->isActiveAndEnabled()) continue;
    if (cam->gameObject().CompareTag("MainCamera")) return cam;
    // Kept only as a fallback: a tagged camera later in the list still wins.
    if (!fallback) fallback = cam;
  }
  return fallback;
}

PixelRect Camera::pixelRect() const {
  if (RenderSystem* rs = RenderSystem::Active()) return rs->pictureRect();
  return {0, 0, static_cast<int>(RenderSystem::kCanvasSize.x), static_cast<int>(RenderSystem::kCanvasSize.y)};
}

float Camera::aspect() const {
  PixelRect r = pixelRect();
  return r.height > 0 ? static_cast<float>(r.width) / r.height : RenderSystem::kPictureAspect;
}

float Camera::pixelsPerUnit() const { return pixelRect().height / (2.f * orthographicSize); }

Rect Camera::visibleWorldRect() const {
  Vector2 c = transform().position();
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

// For a 1080 x 1920 picture at (0, 0), half-size 9.6 and centre (0, 0), ppu is 100 and world (1,
// 2) lands on (640, 760); y is subtracted because screen y runs down. The half-size must not be
// zero.
Vector2 Camera::WorldToScreen(Vector2 world, Vector2 center, float orthographicSize, PixelRect picture) {
  float ppu = picture.height / (2.f * orthographicSize);
  return {picture.x + picture.width * 0.5f + (world.x - center.x) * ppu,
          picture.y + picture.height * 0.5f - (world.y - center.y) * ppu};
}

// Divides by ppu, so the picture's height must not be zero here.
Vector2 Camera::ScreenToWorld(Vector2 screen, Vector2 center, float orthographicSize, PixelRect picture) {
  float ppu = picture.height / (2.f * orthographicSize);
  return {center.x + (screen.x - picture.x - picture.width * 0.5f) / ppu,
          center.y - (screen.y - picture.y - picture.height * 0.5f) / ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  return WorldToScreen(world, transform().position(), orthographicSize, pixelRect());
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  return ScreenToWorld(screen, transform().position(), orthographicSize, pixelRect());
}

Vector2 Camera::WorldToCanvasPoint(Vector2 world) const {
  return RenderSystem::ScreenToCanvasIn(pixelRect(), WorldToScreenPoint(world));
}

Vector2 Camera::CanvasToWorldPoint(Vector2 canvas) const {
  return ScreenToWorldPoint(RenderSystem::CanvasToScreenIn(pixelRect(), canvas));
}

}  // namespace engine
