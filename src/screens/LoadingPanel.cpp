/*
 * Enabling the panel sets its caption, in plain English when there is no Configure, then asks for
 * the loading scene.
 */
#include "screens/LoadingPanel.h"

#include "config/Configure.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "screens/Loading.h"

void LoadingPanel::OpenLoadingScene() { engine::SceneManager::LoadScene(Loading::kSceneName); }

void LoadingPanel::OnEnable() {
  if (txtLoading)
    txtLoading->text = Configure::instance ? Configure::instance->GetLanguageTxt("Loading...") : "Loading...";
  OpenLoadingScene();
}
