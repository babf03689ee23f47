/*
 * Builds the splash canvas with both logos switched off and hands them to FirstScene, which is
 * added last, with an initialiser that fills its two logo fields from the objects just made.
 */
#include "scenes/Splash.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/LogoArt.h"
#include "screens/FirstScene.h"

using namespace engine;

void Splash::Build() {
  GameObject* root = GameObject::Create("Splash");
  root->AddComponent<Canvas>();
  root->AddComponent<RectTransform>()->Stretch();
  GameObject* name = LogoArt::Name(&root->transform(), {0, 140}, 104);
  GameObject* mark = LogoArt::Mark(&root->transform(), {0, -120});
  name->SetActive(false);
  mark->SetActive(false);
  root->AddComponent<FirstScene>([&](FirstScene& splash) {
    splash.MainLogo = name;
    splash.minLogo = mark;
  });
}
