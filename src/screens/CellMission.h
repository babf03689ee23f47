#pragma once
// One daily mission in the missions dialog: its title, its description with the target, the
// coins it pays, its progress bar and count, and the claim button. A claimed mission leaves the
// list at once. Made by the dialog from its cell template, one per mission still to claim.
#include "config/MissionCfg.h"
#include "data/MsgState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

class CellMission : public engine::Component {
 public:
  engine::Handle<engine::UiText> Title, Desc, Award, BtnTxt, JinduTxt;
  engine::Handle<engine::UiImage> BtnImg, GoldImg;
  /// The progress bar's rectangle.
  engine::Handle<engine::RectTransform> jinduImg;
  /// The dialog's coin counter label, which the coin animation updates.
  engine::Handle<engine::UiText> GoldText;
  MissionCfg cfg;
  /// The mission's progress as it was shown (a fresh one when the record has none).
  MsgState state;

  void Init();
  /// Claims the coins when the mission is complete: they fly from the cell's coin to the
  /// dialog's counter and the cell leaves the list; otherwise nothing.
  void BtnClick();
};
