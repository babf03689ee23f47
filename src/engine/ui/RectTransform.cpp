/*
 * Derives an element's rect from its parent's rect and keeps the Transform's local position in
 * step with it. A setter syncs first, which turns a foreign move of the Transform into an offset,
 * then changes its fields and syncs again to write the new place. Parent rects and canvas mappings
 * are asked of UiLayout at each call, not stored here. An object that carries a Canvas is left out
 * of the syncing and takes its rect from the canvas frame.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
  // Reading can write: a Transform moved since the last sync first has to become part of the
  // offset, hence the cast.
  const_cast<RectTransform*>(this)->SyncWithParent(ParentRect());
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // Must come before the anchors change, or a foreign move would be measured from the new
  // reference point and give another offset.
  SyncWithParent(ParentRect());
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}

void RectTransform::SetPivot(Vector2 v) {
  SyncWithParent(ParentRect());
  pivot_ = v;
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  SyncWithParent(ParentRect());
  sizeDelta_ = v;
  Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Without this, the sync in Changed would find a pending foreign move and replace v with it.
  SyncWithParent(ParentRect());
  anchoredPosition_ = v;
  Changed();
}

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
  SyncWithParent(ParentRect());
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  Changed();
}

// With pivot 0.5, margins left 10 and right 30 give an offset of 5 - 15 = -10 and a width delta of
// -40, so a parent 200 wide leaves 160.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
  // With full-span anchors the size is the parent's less the margins, and the pivot sits
  // between the margins in proportion.
  Set({0, 0}, {1, 1}, pivot_, {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y},
      {-(left + right), -(bottom + top)});
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
  Set(anchor, anchor, anchor, anchoredPosition, size);
}

Vector2 RectTransform::size() const {
  Rect r = rect();
  return {r.width, r.height};
}

Rect RectTransform::rect() const {
  if (auto* c = gameObject().GetComponent<Canvas>()) return UiLayout::CanvasFrame(*c).localRect;
  return RectIn(ParentRect());
}

// Anchors 0.25 and 0.75 in a parent 200 wide with a size delta of 20 give 100 + 20 = 120; pivot
// 0.5 then puts x at -60.
Rect RectTransform::RectIn(const Rect& parent) const {
  float w = (anchorMax_.x - anchorMin_.x) * parent.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * parent.height + sizeDelta_.y;
  return {-w * pivot_.x, -h * pivot_.y, w, h};
}

// The result is relative to the parent's pivot, the origin of its rect. Anchors that fall at -50
// and 50 with pivot 0.25 give -25.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 lo{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
  Vector2 hi{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::ParentRect() const {
  Transform* up = transform().parent();
  // Without a parent the rect is empty, so every anchor falls on the origin and only sizeDelta_
  // gives size.
  return up ? UiLayout::FrameOf(*up).localRect : Rect{};
}

void RectTransform::SyncWithParent(const Rect& parentRect) {
  if (gameObject().GetComponent<Canvas>()) return;  // a canvas places itself
  Transform& t = transform();
  Vector3 local = t.localPosition();
  Vector2 ref = AnchorReference(parentRect);
  Transform* up = t.parent();
  GameObject* parentObject = up ? &up->gameObject() : nullptr;
  bool parentChanged = lastHadParent_ != (parentObject != nullptr) || lastParent_.get() != parentObject;
  // The first sync skips this, so the offset set in the fields wins over whatever position the
  // Transform had. Later, a reference of 50 and a Transform moved to 80 make the offset 30. When
  // only the parent's size changed, the offset stays and the Transform follows the anchors.
  if (synced_ && (Vector2{local.x, local.y} != lastLocal_ || parentChanged))
    anchoredPosition_ = Vector2{local.x, local.y} - ref;
  Vector2 wanted = ref + anchoredPosition_;
  if (wanted != Vector2{local.x, local.y}) t.SetLocalPosition({wanted.x, wanted.y, local.z});
  synced_ = true;
  lastLocal_ = wanted;
  lastParent_ = parentObject;
  lastHadParent_ = parentObject != nullptr;
}

void RectTransform::Awake() { Changed(); }

void RectTransform::Changed() { SyncWithParent(ParentRect()); }

Vector2 RectTransform::LocalToCanvas(Vector2 local) const {
  return UiLayout::FrameOf(transform()).toCanvas.Apply(local);
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
  return UiLayout::FrameOf(transform()).toCanvas.Inverse().Apply(canvasPoint);
}

Rect RectTransform::CanvasRect() const {
  UiFrame f = UiLayout::FrameOf(transform());
  const Rect& r = f.localRect;
  Vector2 corners[4] = {f.toCanvas.Apply({r.x, r.y}), f.toCanvas.Apply({r.x + r.width, r.y}),
                        f.toCanvas.Apply({r.x, r.y + r.height}), f.toCanvas.Apply({r.x + r.width, r.y + r.height})};
  Vector2 lo = corners[0], hi = corners[0];
  for (Vector2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
  UiFrame f = UiLayout::FrameOf(transform());
  // Tested in local units, so a turned element is hit only inside its real outline, not its
  // bounding box.
  return f.localRect.Contains(f.toCanvas.Inverse().Apply(canvasPoint));
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine
