/*
 * Polls the save state every frame and calls Show only when it differs from shown_. Start calls
 * Show once without that test, so the strip matches the initial None however it was built.
 */
#include "screens/SaveNotice.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

void SaveNotice::Start() { Show(shown_); }

void SaveNotice::Update() {
  const GameData::SaveTrouble now =
      GameData::instance ? GameData::instance->GetSaveTrouble() : GameData::SaveTrouble::None;
  if (now != shown_) Show(now);
}

const char* SaveNotice::TextOf(GameData::SaveTrouble trouble) {
  switch (trouble) {
    case GameData::SaveTrouble::None: return "";
    case GameData::SaveTrouble::DiskFull: return "Progress cannot be saved: disk full";
    case GameData::SaveTrouble::ReadOnly: return "Progress cannot be saved: storage is read-only";
    case GameData::SaveTrouble::Other: return "Progress cannot be saved";
  }
  return "";
}

void SaveNotice::Show(GameData::SaveTrouble trouble) {
  // Recorded before the handle check, so that a missing label or strip does not make Update call
  // Show again every frame.
  shown_ = trouble;
  if (!label || !strip) return;
  const std::string key = TextOf(trouble);
  label->text = Configure::instance ? Configure::instance->GetLanguageTxt(key) : key;
  strip->SetActive(trouble != GameData::SaveTrouble::None);
}
