// GameControll: score and stars. The growing points per brick within a volley, the level's
// three-star score, the stars and the star bar.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/EffectStar.h"
#include "play/GameControll.h"
#include "progress/MissType.h"

using engine::Routine;

namespace {

// The bar is done once it is this close to its target.
constexpr float kBarTolerance = 0.001f;

std::string FloatText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

int GameControll::BrickIncrement() {
  const int addition = GameData::instance ? GameData::instance->ScoreAddition : 0;
  return addition * 10 / 100 + 10;
}

int GameControll::CalculateScore() {
  const int points = baseScore;
  score += points;
  baseScore = points + BrickIncrement();
  SetStar();
  return points;
}

void GameControll::CalculateMaxScore() {
  maxScore = 0;
  const int level = levelPlaying;
  constexpr int kFixed[] = {30, 60, 270, 550, 780};
  if (level >= 1 && level <= 5) {
    maxScore = kFixed[level - 1];
  } else if (level >= 6) {
    float a = 5, b = 1000;
    if (level <= 9) {
      a = 0.5f;
      b = 10;
    } else if (level <= 19) {
      a = 0.8f;
      b = 20;
    } else if (level <= 49) {
      a = 1;
      b = 50;
    } else if (level <= 99) {
      a = 1.5f;
      b = 100;
    } else if (level <= 499) {
      a = 1.3f;
      b = 100;
    } else if (level <= 999) {
      a = 6;
      b = 1000;
    }
    const float diffLv = a * (static_cast<float>(level) / b);
    engine::Log::Info("diffLv:=" + FloatText(diffLv));
    const float c = static_cast<float>(totalBricks) / (diffLv + 2) + static_cast<float>(level / 100);
    if (c > 0) {
      const int n = static_cast<int>(std::ceil(c));
      maxScore = 5 * n * (n + 1);
    }
  }
  engine::Log::Info("totalBricks:=" + std::to_string(totalBricks));
  engine::Log::Info("maxScore:=" + std::to_string(maxScore));
}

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
