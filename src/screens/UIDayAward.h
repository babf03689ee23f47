#pragma once
// The daily award dialog ("Prefab/dayaward"): today's coins and extra-balls time, claimed once a
// day, or twice over after a rewarded ad has paid. The coins fly from the dialog's coin to the
// copy of the opener's coin counter, and the dialog closes when they land. The menu opens it once
// per process while today's award is unclaimed.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class UiImage;
class UiText;
}  // namespace engine

class UIDayAward : public engine::Component {
 public:
  static constexpr const char* kPrefab = "Prefab/dayaward";
  /// What one unit of the award's rate grants (GameData::AddDayAward): coins and bonus seconds.
  static constexpr int kCoinsPerRate = 100;
  static constexpr int kBonusSecondsPerRate = 3600;

  engine::Handle<engine::UiText> Title, AdAward, Award;
  /// The amounts of the plain award: "x100" coins and the bonus time.
  engine::Handle<engine::UiText> GoldNum, ItemNum;
  engine::Handle<engine::GameObject> starObject, goldObject;
  engine::Handle<engine::GameObject> star, gold;
  engine::Handle<engine::UiText> goldText;
  /// Where the coins start flying.
  engine::Handle<engine::UiImage> GoldImage;
  /// The extra-balls item's picture.
  engine::Handle<engine::UiImage> ItemImg;
  /// The two claim buttons, locked once the award is on its way.
  engine::Handle<engine::Button> awardButton, adAwardButton;

  /// Makes the dialog inside parent with copies of the opener's counters (either may be null).
  static UIDayAward* Open(engine::GameObject* parent, engine::GameObject* starObject, engine::GameObject* goldObject);
  /// Opens it when the day's award is due and not yet offered in this process; what the menu
  /// does when it opens. nullptr when it is not due.
  static UIDayAward* OpenIfDue(engine::GameObject* parent, engine::GameObject* starObject,
                               engine::GameObject* goldObject);

  void Start() override;
  void Init();
  /// The plain award.
  void AwardBtnClick();
  /// A rewarded ad for the doubled award; nothing when no ad is ready.
  void AdAwardBtnClick();
  /// The ad's reward: the doubled award.
  void HandleUserEarnedReward();
  /// Runs when the coins have landed: refreshes the screen's numbers and closes.
  void OnClose();

  /// Today's award has not been claimed yet.
  static bool Due();

 private:
  void CoverScreen();
  /// Grants the award at rate with the coin flight, and locks the buttons.
  void Claim(int rate);
};
