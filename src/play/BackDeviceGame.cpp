/*
 * Keeps the in-game HUD current by polling the player data instead of waiting for change events.
 * Each frame handles the back key and rewrites the counters; in level mode each fixed step also
 * refreshes the red point and the goal line. A back press goes to an open dialog first and
 * otherwise to whatever status names. The goal line prefers a daily mission and turns to the
 * achievements once no mission is left in progress.
 */
#include "play/BackDeviceGame.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ClosableDialog.h"
#include "play/ControlContinue.h"
#include "play/ControlEndgame.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "player/AwardState.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"

using screen_basics::Data;
using screen_basics::SetText;
using screen_basics::Tr;

engine::Handle<BackDeviceGame> BackDeviceGame::instance;
int BackDeviceGame::status = BackDeviceGame::kPlaying;

void BackDeviceGame::Awake() {
  if (instance && instance.get() != this) engine::GameObject::Destroy(&instance->gameObject());
  instance = this;
  // The value is static and outlives the scene, so a panel left open in the previous one must not
  // decide what the back key does here.
  status = kPlaying;
}

void BackDeviceGame::Start() {
  if (!Configure::EndlessMode) SetText(SeeAdTxt, Tr("Get 30 extra balls from ads"));
}

void BackDeviceGame::OnDestroy() {
  // A replaced HUD may be destroyed after its successor has registered, so it clears the handle
  // only while that still points to itself.
  if (instance.get() == this) instance.reset();
}

// ---- Back key ----

void BackDeviceGame::Update() {
  if (engine::Input::GetBackKeyDown()) OnBackKey();
  RefreshNum();
}

void BackDeviceGame::OnBackKey() {
  // A dialog inside the HUD (the missions, the shop, the item dialog) lies above every panel:
  // back closes the one on top first.
  if (ClosableDialog* dialog = ClosableDialog::TopIn(gameObject())) {
    dialog->CloseBtnClick();
    return;
  }
  switch (status) {
    case kPlaying:
      if (Configure::EndlessMode) {
        if (gameEndless) gameEndless->ButtonPause();
      } else if (gameControll) {
        gameControll->ButtonPause();
      }
      break;
    case kResult:
      if (controlEndgame) controlEndgame->ButtonClose();
      break;
    case kContinue:
      if (controlContinue) controlContinue->ButtonClose();
      break;
    default:
      // Covers the pause panel, the confirmations and the how-to-play panel. A status without an
      // entry, such as kBusy when none is registered, leaves the key without effect.
      if (const auto back = panelBack.find(status); back != panelBack.end()) back->second();
      break;
  }
}

// ---- Counters ----

void BackDeviceGame::RefreshNum() {
  GameData* data = Data();
  if (!data) return;
  SetText(GoldTxt, std::to_string(data->GetGolds()));
  SetText(StarTxt, std::to_string(data->GetTotalStars()));
  if (!Configure::EndlessMode && AddBallsImg) {
    ShowSprite(AddBallsImg, data->IsVip() ? "Sprites/Multiple" : "Sprites/Multiple20_big", addBallsSprite_);
    SetText(AddBallsTxt, data->InitAddBallsLeftTime());
  }
  if (AimAssistImg) {
    const int count = data->GetAimAssist();
    // An empty count is tested first, so a VIP with no aim assists left sees the default picture,
    // not the gold one.
    const char* picture = count == 0      ? "Sprites/AimAssistDef"
                          : data->IsVip() ? "Sprites/AimAssistGold"
                                          : "Sprites/AimAssistSilver";
    ShowSprite(AimAssistImg, picture, aimAssistSprite_);
    SetText(AimAssistTxt, std::to_string(count));
  }
}

// Called every frame, so shown remembers the last path and spares the reload; each image needs its
// own string. The path is stored before loading, so a failed load leaves an empty sprite and is
// not tried again until the path changes. The caller checks that image exists.
void BackDeviceGame::ShowSprite(const engine::Handle<engine::UiImage>& image, const std::string& path,
                                std::string& shown) {
  if (shown == path) return;
  shown = path;
  engine::Texture* texture = engine::Resources::LoadTexture(path);
  image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
}

// ---- Red point and goal line ----

void BackDeviceGame::FixedUpdate() {
  if (!Configure::EndlessMode) RefreshRedPoint();
}

void BackDeviceGame::RefreshRedPoint() {
  GameData* data = Data();
  if (!data) return;
  const GameData::AwardPoint point = data->GetAwardPoint();
  // Kept for MissionBtnClick, which opens the missions dialog on this tab.
  missionTabId = point.tab;
  if (RedPoint) RedPoint->SetActive(point.red);
  if (!ShowMissionGoal()) ShowAchievementGoal();
}

bool BackDeviceGame::ShowMissionGoal() {
  for (const auto& [id, mission] : Configure::missionCfg) {
    const MsgState* state = Data()->MissionGet(mission.Id);
    // A mission without a state has not been started: it counts as open and is shown with progress
    // 0.
    if (state && state->Award != AwardState::InProgress) continue;
    ShowGoal(mission.Title, state ? state->Nums : 0, mission.Num);
    return true;
  }
  return false;
}

// Picks the in-progress tier with the highest share done. An untouched tier only fills the line
// while nothing else is shown, and any started tier can replace it because bestRatio is still 0.
// For example, 0/10 gives way to 3/10 (0.3), which a later 4/20 (0.2) does not displace.
void BackDeviceGame::ShowAchievementGoal() {
  const MsgPlayer& record = *Data()->playerData;
  float bestRatio = 0;
  bool shown = false;
  for (const auto& [typeId, achievement] : Configure::achieveCfg) {
    for (const AchiebeInfo& tier : achievement.List) {
      const MsgState* state = record.Achievements.Find(tier.Id);
      if (!state) {
        if (!shown) ShowGoal(achievement.Title, 0, tier.Num);
        shown = true;
        // The search of this achievement ends at its first tier without a record; later tiers are
        // not looked at.
        break;
      }
      if (state->Award != AwardState::InProgress) continue;
      // A target of zero or less counts as ratio 0, which avoids dividing by zero and never wins
      // the comparison below.
      const float ratio = tier.Num > 0 ? static_cast<float>(state->Nums) / static_cast<float>(tier.Num) : 0.f;
      if (ratio > bestRatio) {
        ShowGoal(achievement.Title, state->Nums, tier.Num);
        bestRatio = ratio;
        shown = true;
        break;
      }
    }
  }
}

void BackDeviceGame::ShowGoal(const std::string& title, int progress, int target) {
  SetText(MissionNameTxt, Tr(title));
  SetText(MissionProcTxt, std::to_string(progress) + "/" + std::to_string(target));
}

// ---- Dialogs ----

void BackDeviceGame::AddBallsBtnClick() {
  // The openers are handed over by the scene builder; until one is set, its button does nothing.
  if (openItem) openItem(false);
}

void BackDeviceGame::AimAssistBtnClick() {
  if (openItem) openItem(true);
}

void BackDeviceGame::ShopBtnClick() {
  if (openShop) openShop(false);
}

void BackDeviceGame::ShopForCoins() {
  if (openShop) openShop(true);
}

void BackDeviceGame::MissionBtnClick() {
  if (openMissions) openMissions(missionTabId);
}
