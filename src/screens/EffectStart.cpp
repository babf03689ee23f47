/*
 * Each time the object is enabled, starts the hiding timer and, if there is a player, the
 * animation.
 */
#include "screens/EffectStart.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void EffectStart::OnEnable() {
  StartCoroutine(HideLater());
  if (skeletonAnimation) skeletonAnimation->PlayOnce(anim);
}

engine::Routine EffectStart::HideLater() {
  co_await engine::WaitSeconds{kShowSeconds};
  gameObject().SetActive(false);
}
