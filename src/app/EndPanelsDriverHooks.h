#pragma once
// What the driver can read and do at the end of a game, in both play scenes: the "end_panels" key
// of the state answer (the continue offer with its countdown, the result panel with its texts,
// stars and buttons, the rate prompt, the results shown in this run and the shared unlock), the
// conditions "continue_offer" and "result" (or "result:win", "result:lose"), and the panels'
// buttons for "call". The level and endless hooks ask it which end panel is open. Registered once
// by GameApp at start-up.
#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

class EndPanelsDriverHooks {
 public:
  static void Register();

  /// The continue offer or the result panel, whichever of the two is open; nullptr when neither.
  static const engine::GameObject* OpenPanel(const engine::Handle<engine::GameObject>& endgame,
                                             const engine::Handle<engine::GameObject>& continueOffer);
  /// Whether an open panel shows a won level (the continue offer never does).
  static bool ShowsWin(const engine::GameObject* panel);
  /// Adds the texts of an open panel to labels, by object name.
  static void AddPanelLabels(nlohmann::json& labels, const engine::GameObject* panel);
};
