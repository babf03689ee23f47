/*
 * Pairs every OnEnable with one OnDisable through enabledCalled_, and passes routines and first
 * starts on to the live CoreContext. Callbacks run only while the owner is active.
 */
#include "engine/core/Component.h"

#include "engine/core/CoreContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
  // TryGet, because Get asserts when no context is live, and a component may be freed then.
  if (CoreContext* context = CoreContext::TryGet()) context->routines.StopAll(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  CoreContext::ComponentsChanged();
  if (!owner_->activeInHierarchy() || owner_->IsDestroying()) return;
  enabled ? CallOnEnable() : CallOnDisable();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!owner_->activeInHierarchy()) {
    Log::Warning("StartCoroutine: '" + owner_->Path() + "' is inactive, so the routine does not start");
    return {};
  }
  return CoreContext::Get().routines.Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) { CoreContext::Get().routines.Stop(routine); }

void Component::StopAllCoroutines() { CoreContext::Get().routines.StopAll(*this); }

void Component::CallOnEnable() {
  if (!enabled_ || enabledCalled_) return;
  // Set before the callback: if OnEnable disables its own component, CallOnDisable sees the flag
  // and runs OnDisable. Start is still queued then, but RunPendingStarts skips the disabled
  // component.
  enabledCalled_ = true;
  OnEnable();
  if (!started_) CoreContext::Get().QueueStart(*this);
}

void Component::CallOnDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  OnDisable();
}

}  // namespace engine
