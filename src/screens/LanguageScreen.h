#pragma once
// A screen whose captions follow the player's language (the settings dialog, the main menu, the
// shop and the item dialog): each registers itself while it lives, and when the language dialog
// closes every open one sets its captions again. Its components implement it beside
// engine::Component.
class LanguageScreen {
 public:
  LanguageScreen();
  virtual ~LanguageScreen();
  LanguageScreen(const LanguageScreen&) = delete;
  LanguageScreen& operator=(const LanguageScreen&) = delete;

  /// Sets every caption again in the player's language.
  virtual void Retitle() = 0;
  /// Retitle on every screen that is open now (active), in the order they were made.
  static void RetitleAll();
};
