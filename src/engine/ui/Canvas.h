#pragma once
// The root of a UI tree, a component on a root object (its own Transform is not used). Its size is
// the reference resolution stretched to the picture, so the default canvas is the 1080 x 1920
// picture itself (taller on a picture taller than 9:16). Each frame it submits its elements to
// the screen pass, parents first and later siblings on top; a higher sortingOrder draws above
// other canvases and takes the pointer first.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/UiPointerHooks.h"
#include "engine/render/ScreenDraw.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class GameObject;
class RenderSystem;

class Canvas : public Component, public ScreenSource {
 public:
  Canvas();
  ~Canvas() override;

  Vector2 referenceResolution{1080, 1920};
  /// 0: the width keeps its reference length, 1: the height does; in between, a blend.
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  /// Size in canvas units.
  Vector2 size() const;
  /// Picture canvas pixels (the 1080-wide space of RenderSystem, 1920 tall or taller) per canvas unit.
  float pixelsPerUnit() const;
  /// Picture canvas pixels to this canvas's units, and back (both with the origin bottom-left).
  Vector2 FromPicture(Vector2 pictureCanvasPoint) const;
  Vector2 ToPicture(Vector2 canvasPoint) const;

  /// The element under a point (picture canvas pixels) that catches the pointer: the topmost
  /// active graphic with raycastTarget or control, over every active canvas; nullptr when none.
  static GameObject* RaycastAll(Vector2 pictureCanvasPoint);
  /// What Input needs to give the pointer to the canvases before the world.
  static UiPointerHooks PointerHooks();
  /// Active, enabled canvases from the back to the front.
  static std::vector<Canvas*> ActiveCanvases();

  void OnEnable() override;
  /// Registers again with a RenderSystem that was made after this canvas was enabled.
  void Update() override;
  void OnDisable() override;
  void SubmitScreen(RenderSystem& system) override;

 private:
  struct Element {
    GameObject* object;
    UiFrame frame;
    std::optional<Rect> clip;  // canvas units; the element catches the pointer only inside
  };
  /// Elements that catch the pointer, in drawing order.
  std::vector<Element> RaycastTargets();
  void Unregister();

  uint64_t creationIndex_;
  RenderSystem* registeredWith_ = nullptr;
};

}  // namespace engine
