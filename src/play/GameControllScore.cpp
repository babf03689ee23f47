// GameControll: score and stars. The growing points per brick within a volley, the level's
// three-star score, the stars and the star bar.
#include <algorithm>
#include <cmath>

#include "config/MissType.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "play/PlayCore.h"
#include "player/GameData.h"

using Core = PlayCore<GameControll>;
using engine::Routine;

namespace {

// The bar is done once it is this close to its target.
constexpr float kBarTolerance = 0.001f;

}  // namespace

int GameControll::BrickIncrement() { return Core::BrickIncrement(); }

int GameControll::CalculateScore() { return Core::CalculateScore(*this); }

void GameControll::CalculateMaxScore() { maxScore = Core::ThreeStarScore(levelPlaying, totalBricks, true); }

void GameControll::SetStar() {
  ratioScore = maxScore != 0 ? static_cast<float>(score) / static_cast<float>(maxScore) : 0.f;
  SetText(txtScore, std::to_string(score));
  if (score == 0) {
    for (auto* icon : {&effectStar1, &effectStar2, &effectStar3})
      if (*icon) (*icon)->Reset();
    setFillAmountOneStar = 0;
  }
  if (score >= 10 && star <= 0) {
    if (effectStar1) effectStar1->Win();
    setFillAmountOneStar = 0.05f;
    if (imgRunStar) imgRunStar->fillAmount = 0.05f;
    star = 1;
  }
  if (score >= static_cast<int>(static_cast<float>(maxScore) * 0.7f) && star <= 1) {
    if (effectStar2) effectStar2->Win();
    star = 2;
    StartCoroutine(RunLineStar());
  }
  if (score >= maxScore && star <= 2) {
    if (effectStar3) effectStar3->Win();
    star = 3;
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
