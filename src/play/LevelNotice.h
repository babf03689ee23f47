#pragma once
// A short message for the player from a level that could not start (its map is damaged): posted
// by the level controller before it leaves for the menu, taken by the menu scene that shows it.
#include <string>

class LevelNotice {
 public:
  static void Post(const std::string& text) { Pending() = text; }
  /// The pending message, or an empty text; taking it clears it.
  static std::string Take() {
    std::string text;
    text.swap(Pending());
    return text;
  }
  static bool HasPending() { return !Pending().empty(); }

 private:
  static std::string& Pending() {
    static std::string text;
    return text;
  }
};
