/*
 * Builds the screen shown while a level loads: one stretched canvas root with the name drawn by
 * LogoArt and three dots below it. The root also carries the Loading component, which is added
 * last, when the picture under it is complete.
 */
#include "scenes/LoadingScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "scenes/LevelArt.h"
#include "scenes/LogoArt.h"
#include "scenes/PlayField.h"
#include "screens/Loading.h"

using namespace engine;

void LoadingScene::Register() { SceneManager::RegisterScene(kName, kBuildIndex, &LoadingScene::Build); }

void LoadingScene::Build(Scene&) {
  GameObject* root = GameObject::Create("Loading");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>()->Stretch();
  LogoArt::Name(&root->transform(), {0, 120}, 96);
  const Color dots[3] = {Color::Hex(0xFF4D5E), Color::Hex(0x3D8BFF), Color::Hex(0x2FD37A)};
  for (int i = 0; i < 3; ++i) {
    RectTransform* dot = PlayField::UiObject("Dot" + std::to_string(i + 1), &root->transform(), {0.5f, 0.5f},
                                             {(i - 1) * 70.f, -80}, {40, 40});
    PlayField::AddUiImage(dot->gameObject(), LevelArt::Disc(), dots[i])->preserveAspect = true;
  }
  root->AddComponent<Loading>();
}
