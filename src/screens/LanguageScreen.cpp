#include "screens/LanguageScreen.h"

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace {

std::vector<LanguageScreen*>& Screens() {
  static std::vector<LanguageScreen*> screens;
  return screens;
}

bool IsOpen(LanguageScreen* screen) {
  const auto* component = dynamic_cast<const engine::Component*>(screen);
  return !component || component->isActiveAndEnabled();
}

}  // namespace

LanguageScreen::LanguageScreen() { Screens().push_back(this); }

LanguageScreen::~LanguageScreen() { std::erase(Screens(), this); }

void LanguageScreen::RetitleAll() {
  // A copy: a screen may open or close another while it retitles (destruction waits for the
  // frame's end, so none of these goes away meanwhile).
  const std::vector<LanguageScreen*> screens = Screens();
  for (LanguageScreen* screen : screens)
    if (std::ranges::find(Screens(), screen) != Screens().end() && IsOpen(screen)) screen->Retitle();
}
