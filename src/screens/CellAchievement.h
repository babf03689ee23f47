#pragma once
// One achievement in the achievements dialog, showing the tier the player is on: the first tier
// not yet claimed (the last one once all are claimed), its target in the description, its coins,
// its progress bar and count, and the claim button. After a claim the cell moves on to the next
// tier. Made by the dialog from its cell template, one per achievement of the table.
#include <optional>

#include "config/AchiebeInfo.h"
#include "config/AchieveCfg.h"
#include "data/MsgState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class UiImage;
class UiText;
}  // namespace engine

class CellAchievement : public engine::Component {
 public:
  engine::Handle<engine::UiText> Title, Desc, Award, BtnTxt, JinduTxt;
  engine::Handle<engine::UiImage> BtnImg, GoldImg;
  engine::Handle<engine::RectTransform> jinduImg;
  engine::Handle<engine::UiText> GoldText;
  AchieveCfg cfg;
  /// The tier shown; none for an achievement without tiers.
  std::optional<AchiebeInfo> info;
  /// That tier's progress as shown: never below what the tier before it reached.
  MsgState state;
  /// The tier shown is complete and its coins wait to be claimed.
  bool canAward = false;

  /// Picks the tier to show and shows it.
  void Init();
  /// Claims the tier shown when it is complete, then shows the next one; otherwise nothing.
  void BtnClick();

 private:
  /// The first tier that is not claimed, with its progress; the last tier when all are.
  void ChooseTier();
};
