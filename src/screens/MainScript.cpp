/*
 * Fills the menu's labels from the player's data and opens its dialogs. Start runs Init for the
 * captions, RefreshNum for the numbers and RefreshRedPoint for the award mark; FixedUpdate later
 * repeats just the timer and the mark. The dialog openers pass the root they get to Remember, and
 * OpenDialogs picks the active ones from that list. RefreshNum, RefreshRedPoint and FixedUpdate
 * fetch the data through Data() on each call and leave the labels as they are when it gives null.
 */
#include "screens/MainScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/GameManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "services/GooglePlayGame.h"
#include "services/admob.h"

using screen_basics::Data;
using screen_basics::SetText;
using screen_basics::Tr;

engine::Handle<MainScript> MainScript::instance;

namespace {

constexpr long long kRefreshFrames = 30;

// Shows the sprite at path, loading it only when the path changes.
void ShowSprite(const engine::Handle<engine::UiImage>& image, const std::string& path, std::string& shown) {
  if (!image || shown == path) return;
  // The caller keeps one such string for each image. It is set before the load, so a path whose
  // texture is missing shows an empty sprite and is not tried again on every refresh.
  shown = path;
  engine::Texture* texture = engine::Resources::LoadTexture(path);
  image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
}

// The level that start-up opens when no level is chosen: the one in progress, else the newest.
int RecordLevel(const MsgPlayer& record) {
  if (!record.LevelInfo) return 1;
  const MsgNowLevel& info = *record.LevelInfo;
  // With LevelPlaying 7 and LevelUnlock 12, a nonzero GameState gives 7. A GameState of 0 gives
  // 12, and so does a LevelPlaying of 0.
  return info.GameState != 0 && info.LevelPlaying > 0 ? info.LevelPlaying : info.LevelUnlock;
}

}  // namespace

void MainScript::Awake() { instance = this; }

void MainScript::OnDestroy() {
  // Clears the handle only while it names this menu, so that if another menu's Awake has already
  // replaced it, the newer one stays reachable.
  if (instance.get() == this) instance.reset();
}

void MainScript::Start() {
  Init();
  RefreshNum();
  RefreshRedPoint();
  // The counters already hold their numbers when their objects are handed to the dialog. A null
  // result means that no award opened, so there is nothing to remember.
  if (UIDayAward* award = UIDayAward::OpenIfDue(&gameObject(), StarObject.get(), GoldObject.get()))
    Remember(kDayAwardDialog, &award->gameObject());
}

void MainScript::FixedUpdate() {
  // The first fixed step of every 30 frames: at 50 steps and 60 frames a second the steps can keep
  // missing the frames whose number is a multiple of 30 (after a pause has moved them).
  const long long block = engine::Time::frameCount() / kRefreshFrames;
  // Frames 60 to 89 all give block 2, so further steps within them stop here. refreshedBlock_
  // starts at -1, which no frame count gives, so the first step refreshes.
  if (block == refreshedBlock_) return;
  refreshedBlock_ = block;
  if (GameData* data = Data()) SetText(AddBallsTxt, data->InitAddBallsLeftTime());
  RefreshRedPoint();
}

// ---- Captions and counters ----

void MainScript::Init() {
  SetText(BtnShop, Tr("Shop"));
  SetText(BtnTheme, Tr("Theme"));
  SetText(BtnChallenge, Tr("Challenge"));
  SetText(BtnBattle, Tr("Battle"));
  SetText(BtnHundred, Tr("Hundred ball"));
  SetText(BtnReceive, Tr("Receive"));
  SetText(BtnTask, Tr("Task"));
  SetText(BtnAchievement, Tr("Achievement"));
  SetText(BtnRate, Tr("Rate"));
  SetText(BtnMoreGame, Tr("More games"));
  // Retitle also comes through Init, so a change of language hides the banner again.
  if (admob::Inis) admob::Inis->HideBanner();
}

void MainScript::RefreshNum() {
  GameData* data = Data();
  if (!data) return;
  SetText(GoldTxt, std::to_string(data->GetGolds()));
  SetText(StarTxt, std::to_string(data->GetTotalStars()));
  ShowSprite(AddBallsImg, data->IsVip() ? "Sprites/Multiple" : "Sprites/Multiple20_big", addBallsSprite_);
  SetText(AddBallsTxt, data->InitAddBallsLeftTime());
  const int aims = data->GetAimAssist();
  // The count is tested before the VIP state: at 0 even a VIP sees the default picture, and from
  // there gold or silver depends on IsVip.
  const char* aimPicture = aims == 0       ? "Sprites/AimAssistDef"
                           : data->IsVip() ? "Sprites/AimAssistGold"
                                           : "Sprites/AimAssistSilver";
  ShowSprite(AimAssistImg, aimPicture, aimAssistSprite_);
  SetText(AimAssistTxt, std::to_string(aims));
  SetText(TxtStage, Tr("Stage") + " " + std::to_string(RecordLevel(*data->playerData)));
  SetText(TxtBest, Tr("Best") + " " + std::to_string(data->playerData->EndlessMaxScore));
}

void MainScript::RefreshRedPoint() {
  GameData* data = Data();
  if (!data) return;
  const GameData::AwardPoint point = data->GetAwardPoint();
  // Stored even when the point is not red, because AwardBtnClick opens this tab either way.
  missionTabId = point.tab;
  if (RedPoint) RedPoint->SetActive(point.red);
}

// ---- Dialogs ----

engine::GameObject* MainScript::OpenDialog(const std::string& path) {
  engine::GameObject* ui = GameManager::getInstance()->ShowUI(path, &gameObject());
  // ui may be null here; Remember checks for that, and the caller gets the same pointer back.
  Remember(path, ui);
  return ui;
}

void MainScript::OpenMissions(int tab) {
  if (UIMission* missions = UIMission::Open(&gameObject(), tab, StarObject.get(), GoldObject.get()))
    Remember(kMissionDialog, &missions->gameObject());
}

// Appends at the end, which gives OpenDialogs its oldest-first order. A null root, from a dialog
// that did not open, is dropped.
void MainScript::Remember(const std::string& path, engine::GameObject* root) {
  if (root) dialogs_.push_back({path, root});
}

// Builds a new list and leaves dialogs_ unchanged. The handle is tested before activeInHierarchy
// is called through it, so an entry with an empty handle is skipped, as is a dialog that is hidden
// or sits under a hidden parent.
std::vector<MainScript::OpenedDialog> MainScript::OpenDialogs() const {
  std::vector<OpenedDialog> open;
  for (const OpenedDialog& dialog : dialogs_)
    if (dialog.root && dialog.root->activeInHierarchy()) open.push_back(dialog);
  return open;
}

void MainScript::AwardBtnClick() { OpenMissions(missionTabId); }

void MainScript::MissionBtnClick() { OpenMissions(1); }

void MainScript::AchievementBtnClick() { OpenMissions(2); }

void MainScript::OpenShop(int tab) {
  if (UIShop* shop = UIShop::Open(&gameObject(), tab, StarObject, GoldObject))
    Remember(kShopDialog, &shop->gameObject());
}

void MainScript::OpenItem(const std::string& itemId) {
  // Passes the counter handles themselves, as OpenShop does, while OpenMissions passes the raw
  // pointers from get().
  if (UIBuyItem* item = UIBuyItem::Open(&gameObject(), itemId, StarObject, GoldObject))
    Remember(kItemDialog, &item->gameObject());
}

void MainScript::ShopBtnClick() { OpenShop(UIShop::kTabCoins); }

void MainScript::ThemeBtnClick() { OpenShop(UIShop::kTabBalls); }

void MainScript::AddBallsBtnClick() { OpenItem(UIBuyItem::kAddBalls); }

void MainScript::AimAssistBtnClick() { OpenItem(UIBuyItem::kAimAssist); }

void MainScript::SettingBtnClick() {
  if (UISetting* setting = UISetting::Open(&gameObject())) Remember(kSettingDialog, &setting->gameObject());
}

void MainScript::RateBtnClick() { OpenDialog(kRateDialog); }

void MainScript::RankBtnClick() {
  if (GooglePlayGame::instance)
    GooglePlayGame::instance->ShowLeaderboard();
  else
    engine::Log::Warning("MainScript: this process has no cloud service, so no leaderboard");
}

void MainScript::Retitle() { Init(); }

void MainScript::MoreGameBtnClick() {
  if (admob::Inis) admob::Inis->GoCompany();
}

// ---- Into play ----

void MainScript::PlayBtnClick() { OpenDialog(kLevelSelectDialog); }

void MainScript::OnPlayButtonPressed() { engine::SceneManager::LoadScene(kLoadingScene); }

void MainScript::OpenEndlessGame() { StartCoroutine(LoadEndlessScene()); }

engine::Routine MainScript::LoadEndlessScene() {
  // load is a local of the coroutine, so it survives each wait and can be asked again on the next
  // frame.
  const engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(kEndlessSceneIndex);
  while (!load.isDone()) co_await engine::WaitForFrame{};
}
