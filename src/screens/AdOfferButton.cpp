/*
 * Copies the ad's loaded state onto the button; a missing ad wrapper counts as not ready and
 * disables it.
 */
#include "screens/AdOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/admob.h"

void AdOfferButton::Update() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) return;
  const bool ready = admob::Inis && admob::Inis->IsLoad(adUnitId);
  button->interactable = ready;
}
