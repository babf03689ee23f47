#pragma once
// The way into the game for a test: the real game started headless as a player starts it (the
// start scene with the splash, then the menu), on the level fixture's private assets and data
// directory, with readers for the menu's part of the driver's state, the paths of its buttons and
// dialog templates of the test's own for the dialogs that other screens provide.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "play/LevelFixture.h"

class MenuFixture : public LevelFixture {
 protected:
  static constexpr const char* kPlay = "Menu/BtnPlay";
  static constexpr const char* kEndless = "Menu/BtnEndless";
  static constexpr const char* kExitYes = "ExitLayer/OutGame/Box/ButtonYes";
  static constexpr const char* kExitNo = "ExitLayer/OutGame/Box/ButtonNo";
  static constexpr const char* kClock = "2025-06-01 10:00:00";

  /// Starts the game on the local clock `clock` and runs until the menu has started. The dialog
  /// templates in `stubDialogs` are registered first.
  void StartMenu(const std::string& clock = kClock, std::unique_ptr<engine::RenderBackend> renderer = nullptr) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 3;
    options.clock = clock;
    options.ads = ads;
    ASSERT_EQ(GameApp::Start(options, std::move(renderer)), "");
    for (const std::string& path : stubDialogs) RegisterStub(path);
    ASSERT_TRUE(driver.Until("scene:Main", 3).ok) << "the menu did not open";
    driver.Frames(1);
  }
  /// Quits the game and starts it again on the same directories, `clock` later.
  void RestartMenu(const std::string& clock) {
    GameApp::Stop();
    StartMenu(clock);
  }

  /// Play, then a tap on level's cell in the level select: the way a player opens a level.
  void PlayLevel(int level) {
    driver.Click(kPlay);
    driver.Frames(1);
    ASSERT_TRUE(driver.Call("LevelSelect", "TapLevel", {{"level", level}}).get<bool>()) << "level " << level;
  }

  /// The day's award, which a new day's menu opens at its start, closed unclaimed.
  void CloseDayAward() {
    driver.Call("UIDayAward", "OnClose", nullptr);
    driver.Frames(1);
  }

  Json Menu() const { return driver.State()["menu"]; }
  std::string Scene() const { return driver.State()["scene"].get<std::string>(); }
  /// The resources of the dialogs open over the menu, oldest first.
  std::vector<std::string> Dialogs() const {
    std::vector<std::string> paths;
    const Json menu = Menu();
    for (const Json& d : menu["dialogs"]) paths.push_back(d["path"]);
    return paths;
  }

  /// A dialog of the test's own under path: a full-screen object named after the resource's last
  /// part, placed at an offset and scale the presenter must undo.
  static void RegisterStub(const std::string& path) {
    engine::Resources::RegisterTemplate(path, [path](engine::Transform* parent) {
      engine::GameObject* root = engine::GameObject::Create(path.substr(path.rfind('/') + 1), parent);
      root->AddComponent<engine::RectTransform>()->Stretch();
      root->transform().SetLocalPosition({40, 40, 0});
      root->transform().SetLocalScale({2, 2, 1});
      return root;
    });
  }

  std::vector<std::string> stubDialogs;
};
