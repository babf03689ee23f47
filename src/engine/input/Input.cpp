/*
 * Turns queued pointer, wheel and key events into handler callbacks. The queueing calls only
 * append to the InputState in the engine context; DispatchPendingEvents later takes the queues and
 * passes each pointer event to Deliver. Deliver converts the position to world and canvas space,
 * finds the handler there, UI before world, and updates that pointer's press and hover. The
 * pressed handler gets drags and the release wherever the pointer is, while hover follows what
 * lies beneath.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/PointerRouting.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineContext.h"
#include "engine/window/WindowEvents.h"

namespace engine {
namespace {

InputState& State() { return EngineContext::Get().input; }

// The picture when no renderer exists: the whole 1080 x 1920 output.
PixelRect Picture() {
  if (RenderSystem* rs = RenderSystem::Active()) return rs->pictureRect();
  return {0, 0, static_cast<int>(RenderSystem::kCanvasSize.x), static_cast<int>(RenderSystem::kCanvasSize.y)};
}

bool Receives(PointerHandler* h) { return h && h->isActiveAndEnabled(); }

// The handler of a UI element: the nearest enabled one on it or its parents inside its canvas.
PointerHandler* HandlerOfUiElement(GameObject& element, const UiPointerHooks& ui) {
  // A disabled handler is passed over in favour of an enabled one further up. The root is searched
  // before the loop stops at it.
  for (Transform* t = &element.transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); Receives(h)) return h;
    if (ui.isRoot(t->gameObject())) break;
  }
  return nullptr;
}

PointerHandler* WorldHandlerAt(Vector2 world) {
  // With priorities 0, 2, 2 in order of registration, the second handler replaces the first and
  // the third replaces the second.
  PointerHandler* best = nullptr;
  InputState& s = State();
  auto& handlers = s.handlers;
  std::erase_if(handlers, [](const Handle<PointerHandler>& h) { return !h; });
  for (auto& handle : handlers) {
    PointerHandler* h = handle.get();
    if (!Receives(h) || PointerRouting::InsideUi(h->gameObject(), s.ui)) continue;
    if (!h->HitsWorldPoint(world)) continue;
    // Later handlers win ties: what was made last lies on top.
    if (!best || h->worldPriority() >= best->worldPriority()) best = h;
  }
  return best;
}

PointerHandler* TargetAt(const PointerEventData& e) {
  const UiPointerHooks& ui = State().ui;
  // An element without a handler still ends the search, so a press on it does not fall through to
  // the world.
  if (GameObject* element = ui.elementAt(e.canvasPosition)) return HandlerOfUiElement(*element, ui);
  return WorldHandlerAt(e.worldPosition);
}

using Callback = void (PointerHandler::*)(const PointerEventData&);

// Enabled state is checked at each call, because an earlier callback of the same event may have
// changed it.
void Send(PointerHandler* h, Callback callback, const PointerEventData& e) {
  if (Receives(h)) (h->*callback)(e);
}

void UpdateHover(InputState::Pointer& p, PointerHandler* target, const PointerEventData& e) {
  PointerHandler* old = p.hover.get();
  if (old == target) return;
  // Stored before the callbacks, so that they already run with the new hover in place.
  p.hover = target;
  Send(old, &PointerHandler::OnPointerExit, e);
  Send(target, &PointerHandler::OnPointerEnter, e);
}

void Release(InputState::Pointer& p, PointerHandler* under, const PointerEventData& e) {
  PointerHandler* pressed = p.press.get();
  // Cleared before the callbacks, so GetPointerHeld is already false inside OnPointerUp.
  p.pressed = false;
  p.press.reset();
  Send(pressed, &PointerHandler::OnPointerUp, e);
  if (pressed && pressed == under) Send(pressed, &PointerHandler::OnPointerClick, e);
}

// A press on a control inside a scroll view becomes the view's drag once it travels far enough.
void HandOverDrag(InputState::Pointer& p, const PointerEventData& e) {
  PointerHandler* pressed = p.press.get();
  if (!Receives(pressed)) return;
  // The press position is kept in output pixels, so it is converted here to measure the travel in
  // canvas units.
  PointerHandler* taker =
      PointerRouting::DragTaker(*pressed, Input::ScreenToCanvas(p.pressPosition), e.canvasPosition, State().ui);
  if (!taker) return;
  // From here on drags and the release go to the taker. As it takes drags itself, DragTaker
  // returns nullptr for it and the handover is not repeated.
  p.press = taker;
  Send(pressed, &PointerHandler::OnPointerUp, e);
  Send(taker, &PointerHandler::OnPointerDown, e);
}

void Scroll(const PointerEventData& e) {
  for (PointerHandler* h : PointerRouting::Chain(TargetAt(e), State().ui))
    if (Receives(h) && h->OnScroll(e)) return;
}

void Deliver(const InputState::QueuedPointer& q) {
  InputState& s = State();
  // Creates the entry, not pressed and without handlers, on the first event of an id.
  InputState::Pointer& p = s.pointers[q.pointerId];
  s.lastPosition = q.position;

  PointerEventData e;
  e.phase = q.phase;
  e.pointerId = q.pointerId;
  e.position = q.position;
  e.worldPosition = Input::ScreenToWorld(q.position);
  e.canvasPosition = Input::ScreenToCanvas(q.position);
  e.pressPosition = p.pressPosition;
  e.pressed = p.pressed;
  e.scrollDelta = q.scroll;
  // A drag without a press is a hover move; a second press without a release ends the first.
  if (e.phase == PointerPhase::Drag && !p.pressed) e.phase = PointerPhase::Move;
  PointerHandler* under = e.phase == PointerPhase::Exit ? nullptr : TargetAt(e);

  switch (e.phase) {
    case PointerPhase::Down:
      // A null target lets the old press get its OnPointerUp but no click.
      if (p.pressed) Release(p, nullptr, e);
      UpdateHover(p, under, e);
      p.pressed = e.pressed = true;
      p.pressPosition = e.pressPosition = q.position;
      p.press = under;
      Send(under, &PointerHandler::OnPointerDown, e);
      break;
    case PointerPhase::Drag:
      UpdateHover(p, under, e);
      // Comes before the drag is sent, so a new taker gets OnPointerDown and then this same move
      // as its first drag.
      HandOverDrag(p, e);
      Send(p.press.get(), &PointerHandler::OnPointerDrag, e);
      break;
    case PointerPhase::Scroll: Scroll(e); break;
    case PointerPhase::Move: UpdateHover(p, under, e); break;
    case PointerPhase::Up:
      // A release without a recorded press, for instance after Reset, reaches no handler.
      if (!p.pressed) break;
      e.pressed = false;
      Release(p, under, e);
      // A lifted finger is over nothing; the mouse stays where it is.
      if (q.pointerId != Input::kMousePointerId) p.hover.reset();
      break;
    case PointerPhase::Exit: {
      // The leave goes to the hovered handler, else to the pressed one, else to whatever lies at
      // the position. The press itself stays, so a later drag or release still reaches its
      // handler.
      PointerHandler* left = p.hover ? p.hover.get() : p.press ? p.press.get() : TargetAt(e);
      p.hover.reset();
      Send(left, &PointerHandler::OnPointerExit, e);
      break;
    }
  }
}

}  // namespace

void Input::QueuePointer(PointerPhase phase, Vector2 screenPixels, int pointerId) {
  State().queued.push_back({phase, screenPixels, pointerId});
}

void Input::QueueWheel(Vector2 screenPixels, float notches) {
  State().queued.push_back({PointerPhase::Scroll, screenPixels, kMousePointerId, notches});
}

void Input::InjectWheelAtWorld(Vector2 world, float notches) { QueueWheel(WorldToScreen(world), notches); }

void Input::QueueKeyDown(KeyCode key) { State().queuedKeys.push_back(key); }

void Input::QueueWindowEvent(const WindowEvent& event) {
  switch (event.type) {
    case WindowEventType::PointerDown: QueuePointer(PointerPhase::Down, event.position, event.pointerId); break;
    case WindowEventType::PointerMove:
      // Deliver turns a Drag back into a Move when it has no press on record for the pointer.
      QueuePointer(event.pressed ? PointerPhase::Drag : PointerPhase::Move, event.position, event.pointerId);
      break;
    case WindowEventType::PointerUp: QueuePointer(PointerPhase::Up, event.position, event.pointerId); break;
    case WindowEventType::PointerLeave: QueuePointer(PointerPhase::Exit, event.position, event.pointerId); break;
    case WindowEventType::Back: QueueKeyDown(KeyCode::Escape); break;
    case WindowEventType::Wheel: QueueWheel(event.position, event.wheel); break;
    default: break;
  }
}

void Input::InjectPointerAtWorld(PointerPhase phase, Vector2 world, int pointerId) {
  QueuePointer(phase, WorldToScreen(world), pointerId);
}

void Input::InjectPointerAtScreen(PointerPhase phase, Vector2 screenPixels, int pointerId) {
  QueuePointer(phase, screenPixels, pointerId);
}

void Input::DispatchPendingEvents() {
  InputState& s = State();
  // Replaced on each dispatch, which is what limits a key press to one frame. It is set before the
  // pointer events go out, so their handlers can already poll it.
  s.keysDown = std::move(s.queuedKeys);
  s.queuedKeys.clear();
  // Handlers may queue events while this loop runs; those land in s.queued and leave the list
  // being walked untouched.
  std::vector<InputState::QueuedPointer> events = std::move(s.queued);
  s.queued.clear();
  for (const InputState::QueuedPointer& q : events) Deliver(q);
}

Vector2 Input::mousePosition() { return State().lastPosition; }

bool Input::GetPointerHeld(int pointerId) {
  auto& pointers = State().pointers;
  // find instead of the index operator, so that asking about an unknown id adds no entry.
  auto it = pointers.find(pointerId);
  return it != pointers.end() && it->second.pressed;
}

bool Input::GetKeyDown(KeyCode key) {
  const auto& down = State().keysDown;
  return std::find(down.begin(), down.end(), key) != down.end();
}

Vector2 Input::ScreenToWorld(Vector2 screenPixels) {
  if (Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(screenPixels);
  return Camera::ScreenToWorld(screenPixels, {0, 0}, Camera::kDefaultOrthographicSize, Picture());
}

Vector2 Input::WorldToScreen(Vector2 world) {
  if (Camera* camera = Camera::main()) return camera->WorldToScreenPoint(world);
  return Camera::WorldToScreen(world, {0, 0}, Camera::kDefaultOrthographicSize, Picture());
}

Vector2 Input::ScreenToCanvas(Vector2 screenPixels) {
  if (RenderSystem* rs = RenderSystem::Active()) return rs->ScreenToCanvas(screenPixels);
  // Flips the y axis: on the 1920 high canvas, output y 100 becomes canvas y 1820. CanvasToScreen
  // applies the same subtraction to get back.
  return {screenPixels.x, RenderSystem::kCanvasSize.y - screenPixels.y};
}

Vector2 Input::CanvasToScreen(Vector2 canvas) {
  if (RenderSystem* rs = RenderSystem::Active()) return rs->CanvasToScreen(canvas);
  return {canvas.x, RenderSystem::kCanvasSize.y - canvas.y};
}

// Uses the same search as Deliver but sends nothing and leaves press and hover as they are.
PointerHandler* Input::HandlerAt(Vector2 screenPixels) {
  PointerEventData e;
  e.position = screenPixels;
  e.worldPosition = ScreenToWorld(screenPixels);
  e.canvasPosition = ScreenToCanvas(screenPixels);
  return TargetAt(e);
}

// The handler list is kept: handlers register only in their constructor, so existing ones could
// not be found again.
void Input::Reset() {
  InputState& s = State();
  s.queued.clear();
  s.queuedKeys.clear();
  s.keysDown.clear();
  s.pointers.clear();
  s.lastPosition = {};
}

// Appending keeps the list in order of creation, on which the tie rule in WorldHandlerAt depends.
void Input::RegisterHandler(PointerHandler* handler) { State().handlers.emplace_back(handler); }

}  // namespace engine
