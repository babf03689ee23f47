// GameControll: score and stars, and the mission button. The level's three-star score, the stars
// and the star bar, and what the mission button shows of the awards waiting between turns.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/Configure.h"
#include "config/MissType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "play/PlayController.h"
#include "player/AwardState.h"
#include "player/GameData.h"

using engine::Routine;

namespace {

// The bar is done once it is this close to its target.
constexpr float kBarTolerance = 0.001f;

void SetPicture(const engine::Handle<engine::GameObject>& button, const std::string& path) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::UiImage>()) {
    engine::Texture* texture = engine::Resources::LoadTexture(path);
    image->sprite = texture ? engine::Sprite::Whole(texture) : engine::Sprite{};
  }
}

}  // namespace

// ---- Score and stars ----

std::array<int, 3> GameControll::StarScores(int maxScore) {
  return {10, static_cast<int>(static_cast<float>(maxScore) * 0.7f), maxScore};
}

float GameControll::StarMarker(int index) const {
  if (maxScore <= 0) return 1.f;
  return std::clamp(static_cast<float>(StarScores(maxScore)[index]) / static_cast<float>(maxScore), 0.f, 1.f);
}

void GameControll::CalculateMaxScore() {
  maxScore = ThreeStarScore(levelPlaying, totalBricks, true);
  int index = 0;
  for (auto* icon : {&effectStar1, &effectStar2, &effectStar3}) {
    if (*icon) (*icon)->PlaceAlongBar(StarMarker(index));
    ++index;
  }
}

void GameControll::SetStar() {
  ratioScore = maxScore != 0 ? static_cast<float>(score) / static_cast<float>(maxScore) : 0.f;
  SetText(txtScore, std::to_string(score));
  if (score == 0) {
    for (auto* icon : {&effectStar1, &effectStar2, &effectStar3})
      if (*icon) (*icon)->Reset();
    setFillAmountOneStar = 0;
  }
  const std::array<int, 3> needed = StarScores(maxScore);
  if (score >= needed[0] && star <= 0) {
    if (effectStar1) effectStar1->Win();
    star = 1;
  }
  if (score >= needed[1] && star <= 1) {
    if (effectStar2) effectStar2->Win();
    star = 2;
  }
  if (score >= needed[2] && star <= 2) {
    if (effectStar3) effectStar3->Win();
    star = 3;
  }
  // A lit star's marker is always reached: the bar stands at least there and fills on from it.
  if (star > 0) {
    setFillAmountOneStar = StarMarker(star - 1);
    if (imgRunStar) imgRunStar->fillAmount = std::max(imgRunStar->fillAmount, setFillAmountOneStar);
  }
  if (GameData::instance) GameData::instance->MissionComplete(MissType::GetStars, star);
  StartCoroutine(RunLineStar());
}

Routine GameControll::RunLineStar() {
  if (ratioScore <= setFillAmountOneStar || !imgRunStar) co_return;
  while (imgRunStar) {
    // The bar is full at a ratio of 1; past the three-star score it would chase a target it
    // can never show.
    const float target = std::min(ratioScore, 1.f);
    const float fill = imgRunStar->fillAmount;
    if (std::fabs(target - fill) <= kBarTolerance) {
      imgRunStar->fillAmount = target;
      co_return;
    }
    imgRunStar->fillAmount = fill + (target - fill) * std::min(engine::Time::deltaTime(), 1.f);
    co_await engine::WaitForFrame{};
  }
}

// ---- The mission button ----

// A claimable achievement tier wins outright; otherwise the caption names the tier closest to its
// target (an untouched tier counts its whole target), and a claimable mission lights the button.
void GameControll::RefreshMissionBtn() {
  SetPicture(btnMission, "Sprites/rewardBtn_d");
  SetShown(redPoint, false);
  curAwardTab = 2;
  SetText(txtMissionTile, "");
  SetText(txtMission, "0/0");
  if (!GameData::instance || !GameData::instance->playerData) return;
  GameData& data = *GameData::instance;
  int smallest = 1000000;
  for (const auto& [typeId, achievement] : Configure::achieveCfg) {
    for (const AchiebeInfo& tier : achievement.List) {
      const MsgState* state = data.playerData->Achievements.Find(tier.Id);
      if (state && state->Award == AwardState::Claimed) continue;
      if (state && state->Award == AwardState::Complete) {
        SetShown(redPoint, true);
        SetPicture(btnMission, "Sprites/rewardBtn");
        if (auto* button = btnMission ? btnMission->GetComponent<engine::Button>() : nullptr)
          button->interactable = true;
        return;
      }
      const int progress = state ? state->Nums : 0;
      if (tier.Num - progress < smallest) {
        SetText(txtMission, std::to_string(progress) + "/" + std::to_string(tier.Num));
        SetText(txtMissionTile, Tr(achievement.Title));
        smallest = tier.Num - progress;
      }
      break;
    }
  }
  for (const auto& [id, mission] : Configure::missionCfg) {
    const MsgState* state = data.MissionGet(mission.Id);
    if (state && state->Award == AwardState::Complete) {
      SetShown(redPoint, true);
      SetPicture(btnMission, "Sprites/rewardBtn");
      curAwardTab = 1;
      return;
    }
  }
}
