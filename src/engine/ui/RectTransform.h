#pragma once
// The rect of a UI element in its parent's rect: anchors, pivot, the pivot's offset from the anchors
// and the size beyond their span, in canvas units. A component beside the Transform, whose local
// position it keeps at the pivot (relative to the parent's pivot), so tweens and re-parenting that
// move the Transform move the element; scale and rotation come from the Transform.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  /// The pivot's offset from the anchor point (the pivot's spot between the anchors).
  Vector2 anchoredPosition() const;

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  /// Everything at once, as scene builders place elements.
  void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
  /// Covers the parent rect, inset by the margins (canvas units).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  /// Anchored at one point of the parent (0..1 each way) with a fixed size; the pivot is that point.
  void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);

  /// Width and height in local units.
  Vector2 size() const;
  /// The rect in local units with the pivot at the origin.
  Rect rect() const;
  /// A local point in canvas units of this element's canvas, and back.
  Vector2 LocalToCanvas(Vector2 local) const;
  Vector2 CanvasToLocal(Vector2 canvasPoint) const;
  /// Bounds of the rect in canvas units, after every scale and turn above it.
  Rect CanvasRect() const;
  bool ContainsCanvasPoint(Vector2 canvasPoint) const;
  /// The canvas this element is drawn on (nullptr outside any canvas).
  Canvas* canvas() const;

  /// A visual scale about the pivot that leaves the Transform alone (a button's press animation).
  float pressScale() const { return pressScale_; }
  void SetPressScale(float scale) { pressScale_ = scale; }

  /// Places the Transform at once, so moves made right after attaching are kept.
  void Awake() override;

  // ---- Used by UiLayout ----
  /// The rect this element has inside a parent rect.
  Rect RectIn(const Rect& parentRect) const;
  /// Takes over a move of the Transform made by someone else (as a new anchoredPosition), then
  /// puts the Transform's local position where the anchors say.
  void SyncWithParent(const Rect& parentRect);

 private:
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect ParentRect() const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{0, 0};
  float pressScale_ = 1;
  // What the last sync wrote, to tell our own moves of the Transform from someone else's.
  bool synced_ = false;
  Vector2 lastLocal_{};
  Handle<GameObject> lastParent_;
  bool lastHadParent_ = false;
};

}  // namespace engine
