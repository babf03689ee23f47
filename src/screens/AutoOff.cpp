#include "screens/AutoOff.h"

#include "engine/core/GameObject.h"

void AutoOff::OnEnable() {
  if (offTime) StartCoroutine(HideLater());
}

void AutoOff::Off() { gameObject().SetActive(false); }

engine::Routine AutoOff::HideLater() {
  co_await engine::WaitSeconds{timeOff};
  Off();
}
