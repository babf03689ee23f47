/*
 * Advances an age each frame and turns it into the scale and alpha of the pictures, while a
 * separate coroutine hides the object. Showing and restarting apply age 0 at once, so the last
 * use's final look does not linger.
 */
#include "play/TimedEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void TimedEffect::OnEnable() {
  ++shows_;
  age_ = 0;
  Apply();
  StartCoroutine(HideLater());
}

void TimedEffect::Restart() {
  // The old timer would otherwise hide the effect partway through the replay.
  StopAllCoroutines();
  age_ = 0;
  Apply();
  StartCoroutine(HideLater());
}

void TimedEffect::Update() {
  age_ += engine::Time::deltaTime();
  Apply();
}

void TimedEffect::Apply() {
  const float life = age_ / (lifetime > 0 ? lifetime : 1.f);
  for (const Track& track : tracks) {
    engine::SpriteRenderer* picture = track.picture.get();
    if (!picture) continue;
    const float span = track.finish > track.begin ? track.finish - track.begin : 1.f;
    const float t = engine::Mathf::Clamp01((life - track.begin) / span);
    // Fast at first, then slowing: a track from 0.5 to 1 at life 0.75 has t 0.5 and eased 0.75.
    const float eased = 1.f - (1.f - t) * (1.f - t);
    const engine::Vector2 s = engine::Vector2::Lerp(track.scaleFrom, track.scaleTo, eased);
    picture->transform().SetLocalScale({s.x, s.y, 1});
    picture->color.a = engine::Mathf::Lerp(track.alphaFrom, track.alphaTo, eased);
  }
}

engine::Routine TimedEffect::HideLater() {
  co_await engine::WaitSeconds{lifetime};
  gameObject().SetActive(false);
}
