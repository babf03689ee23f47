// The play screens' layout read from the driver's tree, in every language and on a 9:16 and a
// taller 9:19.5 screen: in the level HUD (with the ad offer, in a volley with the speed-up sign,
// between turns with the boosters), the pause panel and its confirmations, the win and loss panels,
// the continue offer, the endless HUD (in a volley, between turns with its ad offer) and the
// endless result, no two visible controls overlap, every caption fits its box at a readable size,
// and no control lies in the ad banner's band, at the top or at the bottom. A retry from the loss
// panel keeps the banner at the top. One boot per language and screen visits every screen in turn.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/NullRenderBackend.h"
#include "play/EndPanelsFixture.h"
#include "services/admob.h"

namespace {

using Json = Driver::Json;

// A caption smaller than this (canvas units, 1080 across) is no longer read at a glance.
constexpr float kSmallestFont = 22;
// Rects that share no more than this (a hairline of rounding) do not overlap.
constexpr float kTouch = 1;
constexpr float kCanvasWidth = 1080;

struct Box {
  std::string path;
  float x, y, w, h;
  bool intersects(const Box& o) const {
    const float dx = std::min(x + w, o.x + o.w) - std::max(x, o.x);
    const float dy = std::min(y + h, o.y + o.h) - std::max(y, o.y);
    return dx > kTouch && dy > kTouch;
  }
  // A badge pinned over a corner hangs partly outside; a caption pushed off its button does not
  // keep its centre on it.
  bool centredOn(const Box& o) const {
    const float cx = x + w / 2, cy = y + h / 2;
    return cx >= o.x && cx <= o.x + o.w && cy >= o.y && cy <= o.y + o.h;
  }
};

Box ToBox(const std::string& path, const Json& r) {
  return {path, r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool Under(const std::string& path, const std::string& root) { return path == root || path.rfind(root + "/", 0) == 0; }

// A label inside its own button or panel is how a button shows its caption: only nodes of which
// neither holds the other can overlap.
bool Related(const std::string& a, const std::string& b) { return Under(a, b) || Under(b, a); }

// What the world draws under the HUD: the launch ball with its count and the walls' bright lines.
bool WorldPart(const std::string& path) {
  return Under(path, "BallImageStart") || path == "Walls/Top/Line" || path == "Walls/Left/Line" ||
         path == "Walls/Right/Line";
}

struct Screen {
  std::vector<Box> controls;  // buttons, sliders, labels with text and the pills that hold labels
  std::vector<std::string> problems;
};

std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The UI boxes that hold a visible label of their own (a pill with its number, a panel with its
// title), narrower than the screen: what a player reads as one piece.
std::set<std::string> Holders(const Json& tree) {
  std::set<std::string> parents;
  for (const Json& node : tree)
    if (node.contains("rect") && node.contains("text") && !node["text"].get<std::string>().empty())
      parents.insert(Parent(node["path"]));
  return parents;
}

// The visible buttons, sliders, labels and label holders under the screen's roots (the open
// panel, or the HUD with the world under it), each label checked against its box as it goes.
Screen Read(const Json& tree, const std::vector<std::string>& roots) {
  Screen screen;
  std::vector<Box> buttons;
  const std::set<std::string> holders = Holders(tree);
  for (const Json& node : tree) {
    const std::string path = node["path"];
    if (std::none_of(roots.begin(), roots.end(), [&](const std::string& r) { return Under(path, r); })) continue;
    const bool root = std::find(roots.begin(), roots.end(), path) != roots.end();
    if (node.contains("box") && WorldPart(path)) {
      screen.controls.push_back(ToBox(path, node["box"]));
      continue;
    }
    if (!node.contains("rect")) continue;
    const Box box = ToBox(path, node["rect"]);
    if (box.w <= 0 || box.h <= 0) continue;
    if (node.contains("button")) {
      screen.controls.push_back(box);
      buttons.push_back(box);
      continue;
    }
    if (node.contains("slider") || (!root && holders.count(path) && box.w < kCanvasWidth)) {
      screen.controls.push_back(box);
      continue;
    }
    if (!node.contains("text") || node["text"].get<std::string>().empty()) continue;
    screen.controls.push_back(box);
    const std::string text = node["text"];
    if (node.contains("text_size")) {
      const float w = node["text_size"][0], h = node["text_size"][1];
      if (w > box.w + kTouch || h > box.h + kTouch)
        screen.problems.push_back(path + " \"" + text + "\" (" + std::to_string(w) + " x " + std::to_string(h) +
                                  ") overflows its box");
      if (node["font_size"].get<float>() < kSmallestFont)
        screen.problems.push_back(path + " \"" + text + "\" shrinks to " +
                                  std::to_string(node["font_size"].get<float>()));
    }
    for (const Box& button : buttons)
      if (Under(path, button.path) && !box.centredOn(button))
        screen.problems.push_back(path + " \"" + text + "\" is off its button " + button.path);
  }
  return screen;
}

std::vector<std::string> Overlaps(const Screen& screen) {
  std::vector<std::string> found;
  const std::vector<Box>& c = screen.controls;
  for (size_t i = 0; i < c.size(); ++i)
    for (size_t j = i + 1; j < c.size(); ++j)
      if (!Related(c[i].path, c[j].path) && c[i].intersects(c[j]))
        found.push_back(c[i].path + " overlaps " + c[j].path);
  return found;
}

std::optional<Box> Banner(const Json& tree) {
  for (const Json& node : tree)
    if (node["path"] == "AdBanner/Banner" && node.contains("rect")) return ToBox("AdBanner/Banner", node["rect"]);
  return std::nullopt;
}

struct Case {
  int language;
  int height;  // of a 1080-wide screen
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  return "Language" + std::to_string(info.param.language) + "_" + std::to_string(info.param.height);
}

class PlayLayout : public EndPanelsFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    EndPanelsFixture::SetUp();
    std::filesystem::copy_file(std::filesystem::path(QZ_ASSETS_DIR) / "Config" / "endless.txt",
                               assets() / "Config" / "endless.txt");
    // Level 1 is won by one straight volley, level 2 is a wall that is only lost.
    WriteLevels({StarBoard(1, 3).first, Wall(6)});
    WriteBalls({1, 3});
  }

  void Boot() {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 11;
    options.level = 1;
    options.ads.instant = true;
    const engine::PixelSize screen{1080, GetParam().height};
    ASSERT_EQ(GameApp::Start(options, std::make_unique<engine::NullRenderBackend>(
                                          screen, engine::NullRenderBackend::Mode::Discard)),
              "");
    ASSERT_TRUE(driver.Until("aiming", 2).ok) << "the level did not start";
    driver.Call("GameHud", "OpenDialog", {{"path", "Prefab/setting"}});
    driver.Frames(1);
    driver.Call("Setting", "LanguageBtnClick", nullptr);
    driver.Frames(1);
    driver.Call("Language", "LanguageBtnClick", {{"index", GetParam().language}});
    driver.Call("Language", "CloseBtnClick", nullptr);
    driver.Call("Setting", "CloseBtnClick", nullptr);
    // The level scene built again in the chosen language, with the extra-balls ad loaded.
    ToMenu();
    ASSERT_TRUE(driver.Until("ad_loaded:" + admob::ItemADUnitId, 2).ok);
    driver.Call("Menu", "OnPlayButtonPressed", nullptr);
    ASSERT_TRUE(driver.Until("aiming", 3).ok) << "the level did not start again";
  }

  void ToMenu() {
    driver.Key("back");
    ASSERT_TRUE(driver.Until("hud_panel:SettingPause", 1).ok);
    driver.Click("GameHud/SettingPause/Box/ButtonMenu");
    driver.Click("GameHud/BackToMenu/Box/ButtonYes");
    ASSERT_TRUE(driver.Until("scene:Main", 3).ok);
    driver.Frames(2);
  }

  // Checks the screen now on show: the panel's roots, or the HUD with the world under it.
  void Check(const std::string& what, const std::vector<std::string>& roots) {
    driver.Frames(2);
    const Json tree = driver.Tree();
    const Screen screen = Read(tree, roots);
    std::vector<std::string> problems = screen.problems;
    for (const std::string& o : Overlaps(screen)) problems.push_back(o);
    if (const std::optional<Box> banner = Banner(tree))
      for (const Box& c : screen.controls)
        if (c.intersects(*banner)) problems.push_back(c.path + " lies in the banner's band");
    std::ostringstream all;
    for (const std::string& p : problems) all << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << what << ":" << all.str();
    EXPECT_GT(screen.controls.size(), 3u) << what << ": the screen was not found";
  }

  bool Has(const std::string& path) const {
    const Json tree = driver.Tree();
    for (const Json& node : tree)
      if (node["path"] == path) return true;
    return false;
  }

  const std::vector<std::string> hud_ = {"HudCanvas", "BallImageStart", "Walls"};
};

TEST_P(PlayLayout, NothingOverlapsInAnyPlayScreenAndTheBannerKeepsItsPlace) {
  Boot();
  ASSERT_TRUE(Has("HudCanvas/GroupFirstFire")) << "the extra-balls offer is shown at the start";
  Check("level HUD with the ad offer", hud_);

  driver.Key("back");
  Check("pause panel", {"GameHud/SettingPause"});
  driver.Click("GameHud/SettingPause/Box/ButRetry");
  Check("retry confirmation", {"GameHud/BackToRetry"});
  driver.Click("GameHud/BackToRetry/Box/ButNo");
  driver.Click("GameHud/SettingPause/Box/ButtonMenu");
  Check("menu confirmation", {"GameHud/BackToMenu"});
  driver.Click("GameHud/BackToMenu/Box/ButtonNo");
  driver.Click("GameHud/SettingPause/Box/ButContinue");

  // A flat shot past the brick keeps the volley out long enough for the speed-up sign.
  TapTipAway();
  Shoot({-5, -5.6f});
  driver.Frames(3);
  Check("level volley", hud_);
  ASSERT_TRUE(driver.Until("object:HudCanvas/GroupBallComeBack/X2", 8).ok) << "the volley speeds up";
  Check("level volley with the speed-up sign", hud_);
  ASSERT_TRUE(UntilTurnOver());
  if (!driver.Until("won", 0).ok) ShootUp();
  ASSERT_TRUE(driver.Until("won", 20).ok);
  Check("win panel", {"PanelCanvas/PanelEndgame"});

  driver.Click("PanelCanvas/PanelEndgame/Box/ButNext");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  Check("level HUD between turns, with the boosters", hud_);
  ASSERT_TRUE(PlayUntilPanel());
  ASSERT_TRUE(driver.Until("continue_offer", 1).ok);
  Check("continue offer", {"PanelCanvas/PanelContinue"});
  driver.Click("PanelCanvas/PanelContinue/Box/ButtonClose");
  ASSERT_TRUE(driver.Until("result:lose", 3).ok);
  Check("loss panel", {"PanelCanvas/PanelEndgame"});

  // The retry keeps the banner at its top edge, clear of every control of the new game.
  driver.Click("PanelCanvas/PanelEndgame/Box/ButReplay");
  ASSERT_TRUE(driver.Until("aiming", 2).ok);
  driver.Frames(2);
  const std::optional<Box> banner = Banner(driver.Tree());
  ASSERT_TRUE(banner.has_value()) << "the banner is shown in play";
  EXPECT_NEAR(banner->y + banner->h, GetParam().height, 1) << "the banner is back at the top edge";
  Check("level HUD after a retry", hud_);
  // Wherever the banner stands, the play screen keeps out of its band.
  driver.Call("admob", "ShowGameEndBanner", nullptr);
  Check("level HUD with the banner at the bottom", hud_);
  driver.Call("admob", "ShowGameBanner", nullptr);

  ToMenu();
  driver.Call("Menu", "OpenEndlessGame", nullptr);
  ASSERT_TRUE(driver.Until("aiming", 3).ok);
  Check("endless HUD", hud_);
  Shoot({0, 0});
  driver.Frames(3);
  Check("endless volley", hud_);
  ASSERT_TRUE(driver.Until("aiming", 30).ok);
  Check("endless HUD between turns, with the boosters and the ad offer", hud_);
  driver.Call("admob", "ShowGameEndBanner", nullptr);
  Check("endless HUD with the banner at the bottom", hud_);
  driver.Call("admob", "ShowGameBanner", nullptr);
  driver.Key("back");
  Check("endless pause panel", {"GameHud/SettingPause"});
  driver.Click("GameHud/SettingPause/Box/ButContinue");
  driver.Call("GameEndless", "SkipAds", nullptr);
  ASSERT_TRUE(driver.Until("result", 2).ok);
  Check("endless result", {"PanelCanvas/PanelEndgame"});
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndShape, PlayLayout, ::testing::ValuesIn([] {
                           std::vector<Case> cases;
                           for (int height : {1920, 2340})
                             for (int language = 0; language < 9; ++language) cases.push_back({language, height});
                           return cases;
                         }()),
                         Name);

}  // namespace
