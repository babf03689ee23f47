/*
 * Measures, hit-tests and draws a tree of UI elements. Walk visits the elements below a canvas,
 * handing down the frame, group alpha, raycast blocking and clip; RaycastTargets uses it to
 * collect pointer targets and SubmitScreen to submit graphics, so both see the same order.
 * RaycastAll goes through that order backwards to find the topmost hit. Canvases enter a registry
 * when constructed and join the active RenderSystem while enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

CanvasRegistry& Canvases() { return EngineContext::Get().canvases; }

bool IsCanvasRoot(const GameObject& object) { return object.GetComponent<Canvas>() != nullptr; }

// What canvas groups above an element say about it.
struct GroupState {
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;  // canvas units, from the masks above
};

using Visitor = std::function<void(GameObject&, const UiFrame&, const GroupState&)>;

// Takes the state by value, so a group affects its own subtree and not its siblings. Alpha
// multiplies: 0.5 inside 0.5 gives 0.25. Once blocksRaycasts is false, a group further down cannot
// turn it back on.
GroupState Apply(GroupState state, const GameObject& object) {
  if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

// Depth first in sibling order, so that every element comes after its parent and after the
// siblings before it. Inactive branches and nested canvases (which draw themselves) are skipped.
void Walk(Transform& node, const UiFrame& frame, const GroupState& state, const Visitor& visit) {
  for (Transform* child : node.children()) {
    GameObject& object = child->gameObject();
    // activeSelf is enough here, as the walk does not go below an inactive object.
    if (!object.activeSelf() || object.GetComponent<Canvas>()) continue;
    UiFrame childFrame = UiLayout::Step(frame, *child);
    GroupState childState = Apply(state, object);
    visit(object, childFrame, childState);
    // The clip is narrowed after the visit, so a mask limits its descendants but not its own
    // element.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
      childState.clip = RectMask::ClipBelow(childState.clip, childFrame);
    Walk(*child, childFrame, childState, visit);
  }
}

// The canvas pixels the picture spans (taller than 1080 x 1920 on a tall picture).
Vector2 PictureArea() {
  RenderSystem* rs = RenderSystem::Active();
  return rs ? rs->canvasArea() : RenderSystem::kCanvasSize;
}

bool CatchesPointer(const GameObject& object) {
  for (auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) return true;
    if (dynamic_cast<PointerHandler*>(c.get())) return true;
  }
  return false;
}

}  // namespace

Canvas::Canvas() : creationIndex_(Canvases().nextIndex++) { Canvases().canvases.emplace_back(this); }

Canvas::~Canvas() { Unregister(); }

Vector2 Canvas::size() const {
  const Vector2 picture = PictureArea();
  return picture / pixelsPerUnit();
}

float Canvas::pixelsPerUnit() const {
  const Vector2 picture = PictureArea();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // A blend in log space, so that halfway between a 2x and a 0.5x fit is 1x.
  float logWidth = std::log2(picture.x / referenceResolution.x);
  float logHeight = std::log2(picture.y / referenceResolution.y);
  // A 1080 x 1920 picture with a 540 x 1920 reference gives logs 1 and 0; a match of 0.5 blends
  // them to 0.5, about 1.41 pixels per unit.
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vector2 Canvas::FromPicture(Vector2 p) const { return p / pixelsPerUnit(); }

Vector2 Canvas::ToPicture(Vector2 p) const { return p * pixelsPerUnit(); }

UiPointerHooks Canvas::PointerHooks() { return {&Canvas::RaycastAll, &IsCanvasRoot}; }

std::vector<Canvas*> Canvas::ActiveCanvases() {
  auto& all = Canvases().canvases;
  // The destructor leaves its handle in the registry, so empty ones are cleared here, before the
  // loop below dereferences them.
  std::erase_if(all, [](const Handle<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& handle : all)
    if (handle->isActiveAndEnabled()) out.push_back(handle.get());
  // Lowest first; for an equal sortingOrder the older canvas comes first and so lies underneath.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->creationIndex_ < b->creationIndex_;
  });
  return out;
}

std::vector<Canvas::Element> Canvas::RaycastTargets() {
  std::vector<Element> out;
  auto collect = [&](GameObject& object, const UiFrame& frame, const GroupState& state) {
    if (state.blocksRaycasts && CatchesPointer(object)) out.push_back({&object, frame, state.clip});
  };
  UiFrame root = UiLayout::CanvasFrame(*this);
  GroupState state = Apply({}, gameObject());
  collect(gameObject(), root, state);
  Walk(transform(), root, state, collect);
  return out;
}

GameObject* Canvas::RaycastAll(Vector2 pictureCanvasPoint) {
  std::vector<Canvas*> canvases = ActiveCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    // Each canvas has its own scale, so the point is converted per canvas.
    Vector2 p = (*c)->FromPicture(pictureCanvasPoint);
    std::vector<Element> targets = (*c)->RaycastTargets();
    // Later elements lie on top, so the search runs from the back. The clip is tested in canvas
    // units, but the rectangle in the element's own space, reached through the inverse of its
    // transform.
    for (auto e = targets.rbegin(); e != targets.rend(); ++e)
      if ((!e->clip || e->clip->Contains(p)) && e->frame.localRect.Contains(e->frame.toCanvas.Inverse().Apply(p)))
        return e->object;
  }
  return nullptr;
}

void Canvas::OnEnable() {
  if (RenderSystem* system = RenderSystem::Active()) {
    system->AddScreenSource(this);
    registeredWith_ = system;
  }
}

void Canvas::Update() {
  // The active RenderSystem may have been replaced since OnEnable; the canvas then registers with
  // the new one.
  if (registeredWith_ == RenderSystem::Active()) return;
  Unregister();
  OnEnable();
}

void Canvas::OnDisable() { Unregister(); }

void Canvas::Unregister() {
  // A RenderSystem that was replaced has already forgotten its sources.
  if (registeredWith_ && registeredWith_ == RenderSystem::Active()) registeredWith_->RemoveScreenSource(this);
  registeredWith_ = nullptr;
}

void Canvas::SubmitScreen(RenderSystem& system) {
  // Order keys: canvases by sorting order and age, then elements in walking order.
  UiDrawContext context{system, pixelsPerUnit(), 1, 0, std::nullopt};
  // The sorting order starts at bit 40 and the low 20 bits of the creation index at bit 20, which
  // leaves 20 bits below for elements: sorting order 0 and index 3 give 3145728.
  context.order = (static_cast<int64_t>(sortingOrder) << 40) + (static_cast<int64_t>(creationIndex_ & 0xFFFFF) << 20);
  auto draw = [&](GameObject& object, const UiFrame& frame, const GroupState& state) {
    // One context serves the whole walk, so alpha and clip are overwritten for each element, while
    // order is not reset here.
    context.alpha = state.alpha;
    context.clip = state.clip;
    for (auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->Submit(context, frame);
  };
  UiFrame root = UiLayout::CanvasFrame(*this);
  GroupState state = Apply({}, gameObject());
  draw(gameObject(), root, state);
  Walk(transform(), root, state, draw);
}

}  // namespace engine
