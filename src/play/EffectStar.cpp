/*
 * Runs the icon through two states, unlit at rest and lit in a jump, which share the rest position
 * and the two end flags. Win clears the flags and starts the Jump coroutine, which moves and turns
 * the icon once per frame; Reset sets them again, and that is also what stops a jump under way.
 */
#include "play/EffectStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "play/MoveTowards.h"

using engine::Vector3;

void EffectStar::Win() {
  end1 = false;
  end2 = false;
  if (img) img->sprite = starOn;
  // Zero means "not recorded yet". Recording only then keeps the true rest position when Win comes
  // again in mid-jump.
  if (startPos == Vector3::zero()) {
    startPos = transform().localPosition();
    endPos = startPos + Vector3(0, kJumpHeight, 0);
  }
  StartCoroutine(Jump());
}

void EffectStar::Reset() {
  end1 = true;
  end2 = true;
  if (img) img->sprite = starOff;
  if (startPos != Vector3::zero()) {
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(0);
  }
}

engine::Routine EffectStar::Jump() {
  // After a Reset the next resumption ends here, so the old jump no longer moves the icon.
  while (!end2) {
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() + kTurnPerFrame);
    const float step = kJumpSpeed * engine::Time::deltaTime();
    if (!end1) {
      t.SetLocalPosition(MoveTowards(t.localPosition(), endPos, step));
      if (t.localPosition() != endPos) {
        co_await engine::WaitForFrame{};
        continue;
      }
      // No wait here: the frame that reaches the top also takes the first step down.
      end1 = true;
    }
    t.SetLocalPosition(MoveTowards(t.localPosition(), startPos, step));
    if (t.localPosition() == startPos) {
      end2 = true;
      t.SetLocalRotation(0);
      co_return;
    }
    co_await engine::WaitForFrame{};
  }
}

void EffectStar::PlaceAlongBar(float fraction) {
  // Brings an icon caught in mid-jump back to rest first, so its raised position is not carried
  // over to the new anchors.
  Reset();
  if (!rectTransform) return;
  const engine::Vector2 anchor{fraction, rectTransform->anchorMin().y};
  rectTransform->SetAnchors(anchor, anchor);
  // Centred on its score, so a marker at the full score hangs over the bar's end.
  rectTransform->SetPivot({0.5f, rectTransform->pivot().y});
  // Applies the new anchors now, so the next jump starts from the new place.
  rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition());
  // Back to "not recorded", so the next Win takes the new place as its rest position.
  startPos = endPos = Vector3::zero();
}
