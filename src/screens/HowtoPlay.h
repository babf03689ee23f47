#pragma once
// The how-to-play panel: nine pages of pictures that teach the game, each with its caption in the
// player's language and the page label "n/9", paged with the previous and next buttons. Built
// closed on the pause panel's layer of the HUD; the pause panel's how-to-play button shows it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class HowtoPlay : public engine::Component {
 public:
  static constexpr int kPages = 9;
  /// The caption of each page, as the translation table knows it.
  static const std::array<const char*, kPages> kCaptions;

  engine::Handle<engine::UiImage> imgSlide;
  /// The page label "n/9", the page's caption and the panel's title.
  engine::Handle<engine::UiText> text, textCaption, textTitle;
  engine::Handle<engine::GameObject> butPrevious, butNext;
  /// The pictures of pages 1 to 9.
  engine::Sprite tut1, tut2, tut3, tut4, tut5, tut6, tut7, tut8, tut9;
  /// The page shown, 1 to 9.
  int state = 1;

  /// Page 1 with only the next button, and the back key's status.
  void OnEnable() override;
  void ButNext();
  void ButPrevious();
  /// Back to the pause panel.
  void ButClose();

 private:
  void ShowPage();
  const engine::Sprite& Picture(int page) const;
};
