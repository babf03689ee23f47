/*
 * Marks the player's language among the buttons and stores the index of a clicked one. Init
 * redraws everything from the stored setting, both at the start and after each choice.
 */
#include "screens/UILanguage.h"

#include <algorithm>

#include "config/Configure.h"
#include "config/LanguageTable.h"
#include "engine/core/GameObject.h"
#include "player/GameData.h"
#include "screens/DialogFill.h"
#include "screens/LanguageScreen.h"

int UILanguage::LanguageCount() {
  if (!Configure::instance) return 1;
  const auto row = Configure::instance->LanguageDic.find(kNamesRow);
  // Never below 1: a missing row or an empty one still counts as one language.
  return row == Configure::instance->LanguageDic.end() ? 1 : std::max<int>(1, static_cast<int>(row->second.size()));
}

std::string UILanguage::LanguageName(int id) {
  // Looks up column id, not the current language, so each caption stays the same whichever
  // language is chosen.
  return Configure::instance ? LanguageTable::Lookup(Configure::instance->LanguageDic, kNamesRow, id) : kNamesRow;
}

void UILanguage::Start() { Init(); }

void UILanguage::Init() {
  DialogFill::TrText(title, "Language");
  const int current = Configure::instance ? Configure::instance->GetLanguage() : 0;
  for (size_t i = 0; i < choses.size(); ++i) DialogFill::Show(choses[i], static_cast<int>(i) == current);
  for (size_t i = 0; i < names.size(); ++i) DialogFill::Text(names[i], LanguageName(static_cast<int>(i)));
}

void UILanguage::LanguageBtnClick(int index) {
  if (Configure::instance) Configure::instance->SetLanguage(index);
  Init();
}

void UILanguage::CloseBtnClick() {
  engine::GameObject::Destroy(&gameObject());
  LanguageScreen::RetitleAll();
}
