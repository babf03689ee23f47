/*
 * Turns the static tween calls into requests to the TweenRunner of the current EngineContext, so
 * the engine has to be initialised first. The three starters differ in the property they pass; the
 * motion itself happens later, in the runner's Update.
 */
#include "engine/tween/Tween.h"

#include "engine/runtime/EngineContext.h"

namespace engine {

namespace {
TweenRunner& Runner() { return EngineContext::Get().tweens; }
}  // namespace

void Tween::MoveTo(Transform& t, Vector3 target, float seconds, Ease ease, std::function<void()> onDone) {
  Runner().Start(t, TweenRunner::Property::WorldPosition, target, seconds, ease, std::move(onDone));
}

void Tween::LocalMoveTo(Transform& t, Vector3 target, float seconds, Ease ease, std::function<void()> onDone) {
  // World and local moves share a channel in the runner, so this also replaces a running MoveTo.
  Runner().Start(t, TweenRunner::Property::LocalPosition, target, seconds, ease, std::move(onDone));
}

void Tween::ScaleTo(Transform& t, Vector3 target, float seconds, Ease ease, std::function<void()> onDone) {
  Runner().Start(t, TweenRunner::Property::LocalScale, target, seconds, ease, std::move(onDone));
}

void Tween::Kill(Transform& t) { Runner().Kill(t); }

bool Tween::IsTweening(const Transform& t) { return Runner().IsTweening(t); }

}  // namespace engine
