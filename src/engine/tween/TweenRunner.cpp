/*
 * Starts, replaces and advances eased changes of a transform's position or scale. Start records
 * the current value and the target, and Update writes the blend of the two until the time is up.
 * Items are flagged dead first and erased after the loop, and those started during Update wait in
 * added_, so that callbacks cannot disturb the iteration.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
bool SameTransform(const Handle<GameObject>& target, const Transform& t) { return target.get() == &t.gameObject(); }
}  // namespace

// World and local position move the same transform, so they count as one channel; scale can run
// beside them.
bool TweenRunner::SameChannel(Property a, Property b) {
  auto isPosition = [](Property p) { return p != Property::LocalScale; };
  return isPosition(a) == isPosition(b);
}

void TweenRunner::Start(Transform& t, Property property, Vector3 target, float seconds, Ease ease,
                        std::function<void()> onDone) {
  for (auto* list : {&items_, &added_})
    for (Item& item : *list)
      if (SameTransform(item.target, t) && SameChannel(item.property, property)) item.dead = true;
  // The start value is read now, so a replacement goes on from where the old tween had got to. A
  // negative time becomes zero, which finishes at its first update.
  Item item{&t.gameObject(), property, Read(t, property), target, std::max(0.f, seconds), 0, ease, std::move(onDone)};
  (updating_ ? added_ : items_).push_back(std::move(item));
}

void TweenRunner::Kill(const Transform& t) {
  for (auto* list : {&items_, &added_})
    for (Item& item : *list)
      if (SameTransform(item.target, t)) item.dead = true;
}

bool TweenRunner::IsTweening(const Transform& t) const {
  for (const auto* list : {&items_, &added_})
    for (const Item& item : *list)
      if (!item.dead && SameTransform(item.target, t)) return true;
  return false;
}

void TweenRunner::Update(float deltaSeconds) {
  updating_ = true;
  // By index: a completion callback may start or kill tweens, which only touches added_ and flags.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    GameObject* object = item.target.get();
    if (item.dead || !object || object->IsDestroying() || !object->activeInHierarchy()) {
      item.dead = true;
      continue;
    }
    item.elapsed += deltaSeconds;
    float t = item.duration > 0 ? std::min(1.f, item.elapsed / item.duration) : 1.f;
    float k = Evaluate(item.ease, t);
    Write(object->transform(), item.property, item.from + (item.to - item.from) * k);
    if (t >= 1.f) {
      item.dead = true;
      // The item is already dead and its callback moved to a local, so the callback may start a
      // new tween on this transform or kill it.
      if (auto onDone = std::move(items_[i].onDone)) onDone();
    }
  }
  updating_ = false;
  std::erase_if(items_, [](const Item& item) { return item.dead; });
  // These take their first step in the next Update, not in the one that started them.
  for (Item& item : added_) items_.push_back(std::move(item));
  added_.clear();
}

float TweenRunner::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      // The curve passes the target and comes back: t = 0.5 gives u = -0.5 and 1 - 0.338 + 0.425,
      // about 1.088.
      constexpr float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

Vector3 TweenRunner::Read(Transform& t, Property property) {
  switch (property) {
    case Property::WorldPosition: return t.position();
    case Property::LocalPosition: return t.localPosition();
    case Property::LocalScale: return t.localScale();
  }
  return {};
}

void TweenRunner::Write(Transform& t, Property property, Vector3 value) {
  switch (property) {
    case Property::WorldPosition: t.SetPosition(value); break;
    case Property::LocalPosition: t.SetLocalPosition(value); break;
    case Property::LocalScale: t.SetLocalScale(value); break;
  }
}

}  // namespace engine
