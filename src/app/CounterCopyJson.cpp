/*
 * Reads the labels afresh on each call and writes JSON null for a label that is not there.
 */
#include "app/CounterCopyJson.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/EffectGold.h"

using nlohmann::json;

json CounterCopyJson::Of(const engine::Handle<engine::GameObject>& star,
                         const engine::Handle<engine::UiText>& goldText) {
  json flight = nullptr;
  // The flight is looked up on the gold label's own object, so it stays null when that object has
  // no EffectGold.
  if (goldText)
    if (const auto* effect = goldText->gameObject().GetComponent<EffectGold>())
      flight = {{"flying", effect->flying()},
                {"end1", effect->end1},
                {"end2", effect->end2},
                {"coinShown", effect->img && effect->img->gameObject().activeSelf()}};
  const auto* starText = star ? star->GetComponentInChildren<engine::UiText>(true) : nullptr;
  return {{"star", starText ? json(starText->text) : json()},
          {"gold", goldText ? json(goldText->text) : json()},
          {"flight", flight}};
}
