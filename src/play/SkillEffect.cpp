/*
 * Destroys its own object once lifetime seconds have passed since it was enabled.
 */
#include "play/SkillEffect.h"

#include "engine/core/GameObject.h"

void SkillEffect::OnEnable() { StartCoroutine(DestroyLater()); }

engine::Routine SkillEffect::DestroyLater() {
  co_await engine::WaitSeconds{lifetime};
  engine::GameObject::Destroy(&gameObject());
}
