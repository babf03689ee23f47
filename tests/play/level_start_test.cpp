// Starting a level through the normal start-up: the map read from its file, the grid, the cells
// spawned from the pools, the counters and labels, the first snapshot, and the faults of a map.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "LevelFixture.h"
#include "content/PackedMap.h"

namespace {

// These tests write level maps and a ball table as asset files, start the whole game headless on
// them, and compare its state, its saved player record and its logged problems with what the files
// should give. The files have to be written before the start, since the counts checked afterwards
// come from them. Runs that should reach a level use the fixture's start, while the two that must
// be refused call the game's own start and wait for the menu scene.
class LevelStart : public LevelFixture {
 protected:
  // Level n of `cells` cells: a square of value 10 + i in every third cell, an extra-ball pickup
  // of value 0 at index 1.
  static Board Pattern(int cells) {
    Board b(cells);
    // The value carries the index, so a square spawned in the wrong place shows up: index 3 holds
    // 13, index 78 holds 88.
    for (int i = 0; i < cells; i += 3) b.Set(i, 1, 10 + i);
    // Index 1 is no multiple of three, so the pickup replaces no square.
    if (cells > 1) b.Set(1, 21, 0);
    return b;
  }
};

TEST_F(LevelStart, TheStartSceneComesFirstThenTheLevelWithItsCountsAndLabels) {
  WriteLevels({Pattern(81), Pattern(81)});
  WriteBalls({5, 7});
  // Has to be set before the start, because the tutorial must still be on screen when it is looked
  // for below.
  closeTip = false;
  Start(1);
  const Json s = driver.State();
  EXPECT_EQ(s["scene"], "Level");
  EXPECT_EQ(s["build_index"], 2);
  const Json level = s["level"];
  EXPECT_EQ(level["levelPlaying"], 1);
  EXPECT_EQ(level["levelBall"], 5);
  EXPECT_EQ(level["otherBall"], 0);
  EXPECT_EQ(level["score"], 0);
  EXPECT_TRUE(level["endTurn"].get<bool>());
  EXPECT_EQ(level["posBallFirst"], Json::array({0.f, kLaunchY}));
  EXPECT_EQ(level["labels"]["TxtStage"], "Stage1");
  EXPECT_EQ(level["labels"]["TxtSllBallStart"], "x5");
  EXPECT_EQ(level["labels"]["TxtScore"], "0");
  EXPECT_TRUE(driver.Until("object:Tutorial", 0).ok) << "level 1 shows the tutorial";
  EXPECT_FALSE(driver.Until("object:PanelEndgame", 0).ok);
  // The long-lived objects of the start scene are all there.
  for (const char* name :
       {"Bootrap", "Configure", "GameData", "ControlSound", "admob", "UmengManger", "ObjectPooling", "KeepCamvas"})
    EXPECT_TRUE(driver.Until(std::string("object:") + name, 0).ok) << name;
}

TEST_F(LevelStart, CellsStandOnTheGridByIndexAndLoadedCountsWhatWasSpawned) {
  // Nine rows of nine are spawned at first. The cells of a longer map stay in the key list, so 90
  // cells give 90 keys but 81 loaded.
  const struct { int cells, loaded; } cases[] = {{81, 81}, {90, 81}, {108, 81}};
  WriteLevels({Pattern(cases[0].cells), Pattern(cases[1].cells), Pattern(cases[2].cells)});
  WriteBalls({3, 3, 3});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].cells);
    if (i == 0) {
      Start(1);
    } else {
      Restart(i + 1);
    }
    const Json level = Level();
    EXPECT_EQ(level["loaded"], cases[i].loaded);
    EXPECT_EQ(level["keys"].size(), static_cast<size_t>(cases[i].cells));
    int bricks = 0, pickups = 0;
    for (const Json& o : level["objects"]) {
      const int stt = o["stt"];
      ASSERT_LT(stt, cases[i].loaded);
      // Index 0 is the bottom right cell and the columns run leftward: index 13 is row 1, column
      // 4, at x = 0 and y = -2.86.
      const int r = stt / 9, c = stt % 9;
      EXPECT_NEAR(o["pos"][0].get<float>(), 4.6f - c * 1.15f, 1e-4f) << stt;
      EXPECT_NEAR(o["pos"][1].get<float>(), 0.59f - 4.6f + r * 1.15f, 1e-4f) << stt;
      if (o["pool"] == "squarePooler") {
        ++bricks;
        EXPECT_EQ(o["value"], 10 + stt);
      } else {
        ++pickups;
        EXPECT_EQ(o["pool"], "plusBallPooler");
        EXPECT_EQ(o["value"], 1) << "an extra-ball pickup of value 0 counts as 1";
      }
    }
    // Rounds up, as index 0 has a square too: (81 + 2) / 3 = 27, for indices 0, 3 and so on to 78.
    EXPECT_EQ(bricks, (cases[i].loaded + 2) / 3);
    EXPECT_EQ(pickups, 1);
    EXPECT_EQ(level["values"][1], 1) << "the pickup's value is mended in the list itself";
  }
}

TEST_F(LevelStart, TheFreshLevelIsSavedAtOnceInTheMapsOwnOrder) {
  const Board board = Pattern(81);
  WriteLevels({board});
  WriteBalls({4});
  Start(1);
  const Json info = Player()["LevelInfo"];
  // The map's key text, as the map file has it.
  const std::string section = board.Section(1);
  // Skips the two characters of "1=" and stops before the '.', so "1=0,1.5,6" gives "0,1". This
  // holds only for a one-digit level.
  const std::string keyText = section.substr(2, section.find('.') - 2);
  EXPECT_EQ(info["HorizontalKey"], keyText);
  EXPECT_EQ(info["GameState"], 1);
  EXPECT_EQ(info["LevelPlaying"], 1);
  EXPECT_EQ(info["LevelBall"], 4);
  EXPECT_EQ(info["LevelUnlock"], 1);
  EXPECT_EQ(Player()["LastLevel"], 1);
  EXPECT_EQ(Player()["LevelStar"], Json::array({0}));
  // The analytics log has the level's start.
  std::ifstream log(dataDir() / "analytics.jsonl");
  std::string first, second;
  std::getline(log, first);
  std::getline(log, second);
  EXPECT_EQ(Json::parse(first)["name"], "game_play");
  EXPECT_EQ(Json::parse(second)["name"], "game_play_level");
  EXPECT_EQ(Json::parse(second)["params"]["level_number"], 1);
}

TEST_F(LevelStart, AMissingSectionIsLoggedAndTheLevelDoesNotStart) {
  // Level 3 should follow level 2; file 1 then runs on with level 4.
  WriteMaps(Pattern(81).Section(1) + Pattern(81).Section(2) + Pattern(81).Section(4));
  WriteBalls({3, 3, 3, 3});
  AppOptions options;
  options.headless = true;
  options.dataDir = dataDir().string();
  options.assetsDir = assets().string();
  options.level = 3;
  // An empty string means the start-up itself succeeded; it is only the level that is refused, a
  // little later.
  ASSERT_EQ(GameApp::Start(options), "");
  // An empty board would be won by the first volley: the player goes back to the menu instead.
  EXPECT_TRUE(driver.Until("scene:Main", 2).ok);
  EXPECT_TRUE(Logged("level 3 cannot start: no section header \"3=\""));
  EXPECT_EQ(Player()["LevelInfo"]["LevelUnlock"], 1);
}

TEST_F(LevelStart, ListsOutOfStepAreCutToTheShorterOne) {
  // 99 codes but only 90 values: cells 90 to 98 (the first nine of the map's text) have none.
  std::string codes, values;
  for (int i = 0; i < 99; ++i) codes += i ? ",1" : "1";
  for (int i = 0; i < 90; ++i) values += i ? ",5" : "5";
  // Level 2 is there for its header: level 1 is no multiple of 100, so without a following header
  // its section would not be found.
  WriteMaps("1=" + codes + "." + values + "\r\n2=0.0\r\n");
  WriteBalls({3});
  Start(1);
  EXPECT_TRUE(Logged("level map lists out of step for level 1: 99 codes, 90 values"));
  const Json level = Level();
  EXPECT_EQ(level["keys"].size(), 90u);
  EXPECT_EQ(level["values"].size(), 90u);
  // The tenth row counts toward the bricks although it is not spawned yet, hence 90 here and 81
  // objects below.
  EXPECT_EQ(level["totalBricks"], 90);
  EXPECT_EQ(level["objects"].size(), 81u);
}

TEST_F(LevelStart, ABadStartBallLineKeepsItsPlaceAndALevelPastTheTableTakesTheLast) {
  WriteLevels({Pattern(81), Pattern(81), Pattern(81), Pattern(81)});
  WriteFile("ball_starting.txt", "4\nmany\n6\n");
  // The unreadable second line gives one ball but still takes up its place. If it were dropped,
  // level 2 would get the 6 meant for level 3.
  const std::pair<int, int> cases[] = {{2, 1}, {3, 6}, {4, 6}};
  for (auto [level, balls] : cases) {
    if (level == 2) {
      Start(level);
    } else {
      Restart(level);
    }
    EXPECT_EQ(Level()["levelBall"], balls) << level;
  }
  EXPECT_TRUE(Logged("read ball_starting error line 2: \"many\""));
  EXPECT_TRUE(Logged("ball_starting has no entry for level 4"));
}

TEST_F(LevelStart, LevelsFromAHundredComeFromAPackedFileUnpackedIntoTheDataDirectory) {
  WriteLevels({Pattern(81)});
  // Level 100 may run to the end of its file when it is the last section, so level 101 follows it
  // here to show that the cut stops in time.
  const Board hundred = Pattern(90), next = Pattern(81);
  const std::vector<uint8_t> packed = PackedMap::Pack(hundred.Section(100) + next.Section(101));
  WriteFile("Config/mapdata2", std::string(packed.begin(), packed.end()));
  std::vector<int> balls(101, 2);
  // Entry 99 belongs to level 100. Its 6 differs from the 2 around it, so a lookup one line off
  // would be noticed.
  balls[99] = 6;
  WriteBalls(balls);
  Start(100);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "mapdata2.txt"));
  EXPECT_EQ(Ints(Level()["keys"]), hundred.keys) << "level 100 ends where level 101 begins";
  EXPECT_EQ(Level()["levelBall"], 6);
  // The message is built only when the check fails, and then the list has a first entry, so
  // front() is not reached on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LevelStart, AnUnreadablePackedFileIsLoggedAndTheGameGoesOn) {
  WriteLevels({Pattern(81)});
  WriteFile("Config/mapdata2", "not an lzma stream");
  // The table reaches past level 110, so the ball count is not what keeps the level from starting.
  WriteBalls(std::vector<int>(120, 2));
  AppOptions options;
  options.headless = true;
  options.dataDir = dataDir().string();
  options.assetsDir = assets().string();
  options.level = 110;
  ASSERT_EQ(GameApp::Start(options), "");
  EXPECT_TRUE(driver.Until("scene:Main", 2).ok) << "a level without a board does not start";
  EXPECT_TRUE(Logged("unpack level map Config/mapdata2 failed"));
}

}  // namespace
