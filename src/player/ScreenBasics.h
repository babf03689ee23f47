#pragma once
// What the game's screens and play panels each reach for: the loaded player record, a text in the
// player's language and a label that may be gone. In the player layer so that play and the
// screens above it share one copy.
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class UiText;
}  // namespace engine

class GameData;

namespace screen_basics {

/// The live record, or null before it is loaded (a screen then shows nothing of the player).
GameData* Data();
/// text in the player's language; text itself before the tables are read.
std::string Tr(const std::string& text);
/// Sets the label's text when the label still exists.
void SetText(const engine::Handle<engine::UiText>& label, const std::string& text);

}  // namespace screen_basics
