#pragma once
// Box2D contact listener of a PhysicsWorld: it only writes down which pairs began or stopped
// touching (with points, normal and velocities), never touching the world inside a callback.
// The world delivers the events after the step.
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

class ContactRecorder final : public b2ContactListener {
 public:
  ContactRecorder() { events_.reserve(1024); }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void Add(const ContactEvent& event) { events_.push_back(event); }
  std::vector<ContactEvent>& events() { return events_; }

 private:
  std::vector<ContactEvent> events_;
};

}  // namespace engine
