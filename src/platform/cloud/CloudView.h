#pragma once
// The frame of the cloud service's own displays (account picker, saved-game selection,
// leaderboard), drawn above the game as a phone's system sheets are: a dimmed backdrop that takes
// every touch, a card with a title and a subtitle, and rows and buttons added by the display.
// Owned by CloudService while shown; destroying it takes the display off the screen.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace platform {

class CloudView {
 public:
  /// Above the house ads, which a system sheet covers too.
  static constexpr int kSortingOrder = 31000;

  CloudView(const std::string& name, const std::string& title, const std::string& subtitle, float cardHeight);
  virtual ~CloudView();
  CloudView(const CloudView&) = delete;
  CloudView& operator=(const CloudView&) = delete;

 protected:
  /// A row of the card at y pixels below the card's top: a button when onClick is given.
  engine::GameObject* Row(const std::string& name, float y, float height, engine::Color color,
                          std::function<void()> onClick);
  /// A label inside parent at a horizontal offset from its left edge.
  void Text(engine::GameObject& parent, const std::string& text, float x, float width, float fontSize,
            engine::Color color, bool bold = false);
  /// A text button at the bottom right of the card.
  void FooterButton(const std::string& name, const std::string& caption, std::function<void()> onClick);

  static constexpr float kCardWidth = 920;
  static const engine::Color kInk, kMuted, kAccent;

 private:
  engine::Handle<engine::GameObject> root_;
  engine::Handle<engine::GameObject> card_;
};

}  // namespace platform
