/*
 * Gives screens null-tolerant access to the player record, translated texts and labels. One test
 * of Data() covers both the missing object and the record not yet loaded.
 */
#include "player/ScreenBasics.h"

#include "config/Configure.h"
#include "engine/ui/UiText.h"
#include "player/GameData.h"

namespace screen_basics {

GameData* Data() {
  GameData* data = GameData::instance.get();
  return data && data->playerData ? data : nullptr;
}

std::string Tr(const std::string& text) {
  return Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

void SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace screen_basics
