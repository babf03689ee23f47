/*
 * Awake fixes the two ends of the small logo's slide, Start puts the logo at the outer end and
 * starts the tween, and Update runs two separate countdowns that lead to the main logo and the
 * menu scene. The sprite warm-up runs beside them as a coroutine, and neither countdown waits for
 * it.
 */
#include "screens/FirstScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kSlideSeconds = 1.f;
constexpr float kGrowSeconds = 0.5f;
constexpr engine::Vector3 kSlideFrom{300, 0, 0};

}  // namespace

void FirstScene::Awake() {
  if (wireScene_) wireScene_(*this);
  engine::Time::SetTimeScale(1);
  if (!minLogo) return;
  minLogoTragetPos = minLogo->transform().localPosition();
  // A resting x of 40 gives a start at x 340; Start uses both stored positions.
  minLogostartPos = minLogoTragetPos + kSlideFrom;
}

void FirstScene::Start() {
  StartCoroutine(WarmSprites());
  if (!minLogo) return;
  minLogo->SetActive(true);
  minLogo->transform().SetLocalPosition(minLogostartPos);
  engine::Tween::LocalMoveTo(minLogo->transform(), minLogoTragetPos, kSlideSeconds);
}

void FirstScene::Update() {
  const float dt = engine::Time::deltaTime();
  if (MainScaleTime1 > 0) {
    MainScaleTime1 -= dt;
    // The outer test stops a second call, because the countdown is now 0 or less and later frames
    // skip the block.
    if (MainScaleTime1 <= 0) ShowMainLogo();
  }
  if (loadSceneTime > 0) {
    loadSceneTime -= dt;
    if (loadSceneTime <= 0) engine::SceneManager::LoadScene(kMenuScene);
  }
}

void FirstScene::ShowMainLogo() {
  if (!MainLogo) return;
  engine::Transform& logo = MainLogo->transform();
  MainLogo->SetActive(true);
  logo.SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::Tween::ScaleTo(logo, {1, 1, 1}, kGrowSeconds, engine::Ease::OutBack);
}

engine::Routine FirstScene::WarmSprites() {
  for (const SpriteSet& set : kWarmSets)
    for (int n = 1; n <= set.count; ++n) {
      engine::Resources::LoadTexture(std::string("Sprites/") + set.prefix + std::to_string(n));
      co_await engine::WaitForFrame{};
    }
}
