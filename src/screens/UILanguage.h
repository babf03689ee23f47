#pragma once
// The language dialog ("Prefab/language"), opened inside the settings: one button per language
// of the translation table, each captioned with the language's own name and marked when it is the
// player's. A choice is stored at once and retitles the dialog; closing it retitles every open
// screen.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "feedback/ClosableDialog.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class UILanguage : public ClosableDialog {
 public:
  static constexpr const char* kPrefab = "Prefab/language";
  /// The translation table's row of language names: each column holds its language's own name.
  static constexpr const char* kNamesRow = "English";

  engine::Handle<engine::UiText> title;
  /// One check mark and one caption per language button, in language order.
  std::vector<engine::Handle<engine::GameObject>> choses;
  std::vector<engine::Handle<engine::UiText>> names;

  /// The languages the translation table offers (at least the source language).
  static int LanguageCount();
  /// The name of language id in that language.
  static std::string LanguageName(int id);

  void Start() override;
  /// The title in the player's language and the check mark on the player's language.
  void Init();
  void LanguageBtnClick(int index);
  void CloseBtnClick() override;
};
