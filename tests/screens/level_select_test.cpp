// The level select in the real game: opened over the level scene with the presenter, as the menu
// opens it. Its cells show the lock, the best stars and the highlight of the newest level; it
// opens scrolled to that level, clamps at its ends, keeps only the visible rows whatever the
// number of levels, scrolls by drag and wheel without opening a level, and opens a level on a
// tap of an open cell only.
#include <string>
#include <vector>

#include "play/LevelFixture.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"

namespace {

class LevelSelectTest : public LevelFixture {
 protected:
  // Opened inside the HUD canvas of the level scene.
  static constexpr const char* kClose = "HudCanvas/LevelSelect/ButtonClose";

  /// The game on level 1 of `levels` playable levels, the record set to levelUnlock and stars.
  void StartWith(int levels, int levelUnlock, const std::vector<int32_t>& stars) {
    std::vector<Board> boards(std::min(levels, 5), Ceiling());
    WriteLevels(boards);
    WriteBalls(std::vector<int>(levels, 3));
    Start(1);
    MsgPlayer& record = *GameData::instance->playerData;
    record.LevelInfo->LevelUnlock = levelUnlock;
    record.LevelStar = stars;
  }
  void Open() {
    EXPECT_EQ(driver.Call("HudCanvas", "ShowUI", {{"path", "Prefab/levelselect"}}), "LevelSelect");
    driver.Frames(1);
  }
  Json Select() const { return driver.State()["level_select"]; }
  Json VisibleCell(int level) const {
    const Json cells = Select()["cells"];
    for (const Json& cell : cells)
      if (cell["level"] == level) return cell;
    return nullptr;
  }
  std::vector<int> VisibleLevels() const {
    std::vector<int> levels;
    const Json cells = Select()["cells"];
    for (const Json& cell : cells) levels.push_back(cell["level"].get<int>());
    return levels;
  }
  float Scroll() const { return Select()["scroll"].get<float>(); }
  /// The world point of the middle of level's cell (its number sits a little above it).
  engine::Vector2 CellPoint(int level) const {
    const Json objects = driver.Tree();
    for (const Json& o : objects)
      if (o["name"] == "TxtLevel" && o.value("text", "") == std::to_string(level))
        return {o["x"].get<float>(), o["y"].get<float>() - 0.1f};
    ADD_FAILURE() << "level " << level << " has no cell on screen";
    return {};
  }
  void Tap(engine::Vector2 at) {
    driver.Pointer(Phase::Down, at);
    driver.Pointer(Phase::Up, at);
  }
  int LevelPlaying() const { return Level()["levelPlaying"].get<int>(); }
};

TEST_F(LevelSelectTest, CellsShowTheLockTheBestStarsAndTheNewestLevel) {
  // Open up to level 5; stars recorded for the first three levels only.
  StartWith(200, 5, {3, 1, 2});
  Open();
  struct Case {
    int level;
    bool locked;
    int stars;
    bool highlighted;
  };
  const Case cases[] = {
      {1, false, 3, false}, {2, false, 1, false},
      {3, false, 2, false}, {4, false, 0, false},  // open, but the record has no stars for it yet
      {5, false, 0, true},                         // the newest: open, highlighted, no stars until it is won
      {6, true, 0, false},  {7, true, 0, false},
  };
  for (const Case& c : cases) {
    const Json cell = VisibleCell(c.level);
    ASSERT_FALSE(cell.is_null()) << "level " << c.level;
    EXPECT_EQ(cell["locked"], c.locked) << "level " << c.level;
    EXPECT_EQ(cell["button"], !c.locked) << "level " << c.level;
    EXPECT_EQ(cell["stars"], c.stars) << "level " << c.level;
    EXPECT_EQ(cell["highlighted"], c.highlighted) << "level " << c.level;
  }
  EXPECT_EQ(Select()["levelUnlock"], 5) << "taken from the record when the screen opens";
  EXPECT_EQ(Select()["levels"], 200);
}

TEST_F(LevelSelectTest, OpensScrolledToTheNewestLevel) {
  StartWith(200, 150, std::vector<int32_t>(149, 2));
  Open();
  const Json newest = VisibleCell(150);
  ASSERT_FALSE(newest.is_null()) << "level 150 is on screen";
  EXPECT_TRUE(newest["highlighted"].get<bool>());
  EXPECT_FALSE(newest["locked"].get<bool>());
  EXPECT_EQ(VisibleCell(149)["stars"], 2);
  EXPECT_TRUE(VisibleCell(151)["locked"].get<bool>());
  EXPECT_TRUE(VisibleCell(1).is_null()) << "the top of the grid is far away";
  EXPECT_GT(Scroll(), 0);
  EXPECT_LT(Scroll(), Select()["maxScroll"].get<float>());
}

TEST_F(LevelSelectTest, ScrollingPastTheEndsClamps) {
  StartWith(200, 1, {});
  Open();
  const float max = Select()["maxScroll"].get<float>();
  EXPECT_FLOAT_EQ(driver.Call("LevelSelect", "ScrollTo", {{"position", 1e6}}).get<float>(), max);
  EXPECT_EQ(VisibleLevels().back(), 200);
  // The wheel and a fling further down leave it at the end.
  driver.Wheel({0, 0}, -5);
  EXPECT_FLOAT_EQ(Scroll(), max);
  driver.Pointer(Phase::Down, {0, -4});
  for (int i = 1; i <= 4; ++i) driver.Pointer(Phase::Drag, {0, -4.f + 2.f * i});
  driver.Pointer(Phase::Up, {0, 4});
  driver.Frames(60);
  EXPECT_FLOAT_EQ(Scroll(), max);
  EXPECT_FLOAT_EQ(driver.Call("LevelSelect", "ScrollTo", {{"position", -300}}).get<float>(), 0);
  EXPECT_EQ(VisibleLevels().front(), 1);
}

TEST_F(LevelSelectTest, OnlyTheVisibleRowsExistWhateverTheNumberOfLevels) {
  for (const int levels : {200, 1000}) {
    StartWith(levels, levels / 2, {});
    Open();
    const int objects = Select()["cellObjects"].get<int>();
    EXPECT_LE(objects, 50) << levels << " levels";
    EXPECT_EQ(Select()["levels"], levels);
    // All the way down in wheel steps: the cells on screen always run on without a gap and
    // cover the view, and no cell object is added.
    driver.Call("LevelSelect", "ScrollTo", {{"position", 0}});
    float last = -1;
    while (Scroll() > last) {
      last = Scroll();
      const std::vector<int> shown = VisibleLevels();
      ASSERT_GE(shown.size(), 30u) << "at " << last;
      for (size_t i = 1; i < shown.size(); ++i) ASSERT_EQ(shown[i], shown[i - 1] + 1) << "at " << last;
      EXPECT_EQ(Select()["cellObjects"], objects);
      driver.Wheel({0, 0}, -3);
    }
    EXPECT_EQ(VisibleLevels().back(), levels);
    GameApp::Stop();
  }
}

TEST_F(LevelSelectTest, ATapOnALockedCellDoesNothing) {
  StartWith(200, 2, {});
  Open();
  Tap(CellPoint(4));
  driver.Frames(3);
  ASSERT_FALSE(Select().is_null()) << "still open";
  EXPECT_FALSE(Select()["loading"].get<bool>());
  EXPECT_EQ(LevelPlaying(), 1);
  EXPECT_FALSE(driver.Call("LevelSelect", "TapLevel", {{"level", 4}}).get<bool>());
  EXPECT_EQ(driver.State()["scene"], "Level");
}

TEST_F(LevelSelectTest, ATapOnAnOpenCellOpensThatLevel) {
  StartWith(200, 4, {3, 3});
  Open();
  Tap(CellPoint(3));
  EXPECT_EQ(SelectLevel::levelUnlock, 4);
  ASSERT_TRUE(driver.Until("scene:MainScene", 0.1f).ok) << "a level opens through the loading scene";
  ASSERT_TRUE(driver.Until("aiming", 3).ok);
  EXPECT_TRUE(Select().is_null()) << "the level scene opened in its place";
  EXPECT_EQ(LevelPlaying(), 3);
  EXPECT_EQ(Labels()["TxtStage"], "Stage3");
}

TEST_F(LevelSelectTest, ADragScrollsWithInertiaAndOpensNoLevel) {
  StartWith(200, 3, {});
  Open();
  const engine::Vector2 from = CellPoint(12);
  driver.Pointer(Phase::Down, from);
  for (int i = 1; i <= 5; ++i) driver.Pointer(Phase::Drag, from + engine::Vector2{0, 0.5f * i});
  driver.Pointer(Phase::Up, from + engine::Vector2{0, 2.5f});
  const float released = Scroll();
  EXPECT_GT(released, 200) << "two and a half world units of finger are over 400 canvas units";
  EXPECT_GT(Select()["velocity"].get<float>(), 0);
  driver.Frames(30);
  EXPECT_GT(Scroll(), released) << "it coasts on";
  driver.Frames(600);
  EXPECT_EQ(Select()["velocity"], 0);
  EXPECT_FALSE(Select()["loading"].get<bool>());
  EXPECT_EQ(LevelPlaying(), 1);
  const float before = Scroll();
  driver.Wheel(CellPoint(VisibleLevels()[10]), 1);
  EXPECT_FLOAT_EQ(Scroll(), before - 160) << "a wheel notch away from the player scrolls up";
}

TEST_F(LevelSelectTest, CloseReturnsToTheScreenThatOpenedIt) {
  StartWith(200, 3, {});
  Open();
  driver.Click(kClose);
  driver.Frames(1);
  EXPECT_TRUE(Select().is_null());
  EXPECT_FALSE(driver.Until("object:LevelSelect", 0).ok);
  EXPECT_TRUE(driver.Until("button:HudCanvas/BtnPause", 0).ok) << "the level beneath answers again";
  EXPECT_EQ(LevelPlaying(), 1);
}

}  // namespace
