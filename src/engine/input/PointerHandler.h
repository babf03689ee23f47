#pragma once
// Base of the components that receive pointer events: UI controls (Button, Slider) and pointer
// areas. Input picks one handler per event (the topmost under the pointer, or the one the pointer
// went down on) and calls these from the first step of the frame. Default callbacks do nothing.
#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class PointerHandler : public Component {
 public:
  /// Registers with Input, which finds world handlers among the registered ones.
  PointerHandler();

  /// The pointer went down on this handler.
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  /// The pointer that went down on this handler moved (wherever it is now).
  virtual void OnPointerDrag(const PointerEventData& /*e*/) {}
  /// The pointer that went down on this handler was released (wherever it is now).
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  /// Released over the handler it went down on; comes after OnPointerUp.
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  /// The pointer came over this handler (pressed or not).
  virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
  /// The pointer left this handler, or left the window while over it.
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}

  /// A wheel turned over this handler or over an element inside it: true when it scrolled; false
  /// passes the turn on to the handlers above (PointerRouting).
  virtual bool OnScroll(const PointerEventData& /*e*/) { return false; }
  /// Whether a press that went down on a control inside this handler's element becomes this
  /// handler's drag once the pointer travels past PointerRouting::kDragThreshold (a scroll view
  /// under its buttons). The control then gets its release, without a click.
  virtual bool TakesDragFromChildren() const { return false; }

  /// World handlers only (objects outside any canvas): whether the world point lies on this
  /// handler. UI handlers are hit through their canvas rect instead.
  virtual bool HitsWorldPoint(Vector2 /*world*/) const { return false; }
  /// World handlers only: among several under the pointer, the highest priority wins.
  virtual int worldPriority() const { return 0; }
};

}  // namespace engine
