#pragma once
// The level fixture for the end of a game: the real game headless with the house ad network
// answering at once (every load fills, every ad runs to its end in a frame), boards that are lost
// or won in a known way, and readers for the end panels' state, the player record, the ads shown
// and the analytics events of the run.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "AchieveReports.h"
#include "LevelFixture.h"
#include "config/AchieveType.h"
#include "config/MissType.h"
#include "player/GameData.h"

class EndPanelsFixture : public LevelFixture {
 protected:
  /// The countdown of the continue offer, in seconds.
  static constexpr float kCountdown = 8;

  /// Starts on `level` as LevelFixture::Start does, with instant ads that fill at `fillRate`.
  void StartLevel(int level, double fillRate = 1) {
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir().string();
    options.assetsDir = assets().string();
    options.seed = 11;
    options.level = level;
    options.ads.instant = true;
    options.ads.fillRate = fillRate;
    ASSERT_EQ(GameApp::Start(options), "");
    ASSERT_TRUE(driver.Until("aiming", 2).ok) << "the level did not start";
  }

  /// `rows` full rows of unbreakable bricks from the bottom: straight shots never break them, so
  /// the board steps down each turn until the lowest row reaches the bottom line.
  static Board Wall(int rows, int cells = 81) {
    Board b(cells);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < 9; ++c) b.Set(r, c, 1, 9000);
    return b;
  }

  /// A board that a straight volley wins with `stars` stars on level 6 to 9, and its ball count.
  /// One brick above the launch point scores 10 points; five in a column broken by a volley of
  /// five balls score 150. Extra-ball pickups off the balls' path raise the level's brick count,
  /// and with it its three-star score, without being in the way: one brick and no pickup gives a
  /// three-star score of 10 (three stars), one brick and four pickups 60 (one star), five bricks
  /// and enough pickups for 5 < c <= 6 gives 210 (two stars at 147).
  static std::pair<Board, int> StarBoard(int level, int stars) {
    Board b(81);
    const int bricks = stars == 2 ? 5 : 1;
    for (int r = 0; r < bricks; ++r) b.Set(r, 4, 1, 1);
    int pickups = 0;
    if (stars == 1) pickups = 4;
    if (stars == 2) pickups = 5 * (40 + level) / 20 + 1 - bricks;  // the smallest count with c > 5
    const int columns[] = {0, 1, 2, 3, 5, 6, 7, 8};
    for (int i = 0; i < pickups; ++i) b.Set(6 + i / 8, columns[i % 8], 21, 1);
    return {b, bricks};
  }
  /// Levels 1 to 6 won by one straight volley with three stars, then level 7: a wall, only lost.
  void WriteSixWinsThenAWall() {
    std::vector<Board> levels;
    for (int l = 1; l <= 6; ++l) levels.push_back(StarBoard(l, 3).first);
    levels.push_back(Wall(6));
    WriteLevels(levels);
  }
  /// Levels 1 to `count`: `level` is the star board, the others a single brick.
  void WriteStarLevels(int count, int level, int stars) {
    std::vector<Board> levels;
    std::vector<int> balls;
    for (int l = 1; l <= count; ++l) {
      auto [board, n] = l == level ? StarBoard(l, stars) : StarBoard(l, 3);
      levels.push_back(board);
      balls.push_back(n);
    }
    WriteLevels(levels);
    WriteBalls(balls);
  }

  /// Plays straight shots until a panel opens; false when none did.
  bool PlayUntilPanel(int maxTurns = 12) {
    for (int turn = 0; turn < maxTurns; ++turn) {
      if (!Level()["panel"].is_null()) return true;
      ShootUp();
      if (!UntilTurnOver()) return false;
    }
    return !Level()["panel"].is_null();
  }

  Json Panels() const { return driver.State()["end_panels"]; }
  Json Offer() const { return Panels()["continue"]; }
  Json Result() const { return Panels()["result"]; }

  static MsgPlayer& Record() { return *GameData::instance->playerData; }
  static int Golds() { return Record().Golds; }
  static int Achieved(AchieveType type) { return AchieveReports(type); }
  static int MissionDone(MissType type) {
    const MsgState* state = GameData::instance->MissionGet(static_cast<int>(type));
    return state ? state->Nums : 0;
  }

  /// Full-screen ads of a kind ("interstitial", "rewarded") opened since the start.
  int AdsShown(const std::string& kind) const {
    int shows = 0;
    const Json state = driver.State();
    for (const Json& slot : state["ads"]["slots"])
      if (slot["kind"] == kind) shows += slot["shows"].get<int>();
    return shows;
  }

  /// The names of the analytics events written so far, in order, with "name:level" for those
  /// that carry a level number.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    std::ifstream file(dataDir() / "analytics.jsonl");
    std::string line;
    while (std::getline(file, line)) {
      const Json event = Json::parse(line);
      std::string name = event["name"];
      if (event.contains("params") && event["params"].is_object() && event["params"].contains("level_number"))
        name += ":" + std::to_string(event["params"]["level_number"].get<int>());
      names.push_back(name);
    }
    return names;
  }
  /// Whether `sequence` appears in the events, one right after the other.
  bool EventsInclude(const std::vector<std::string>& sequence) const {
    const std::vector<std::string> all = Events();
    return std::search(all.begin(), all.end(), sequence.begin(), sequence.end()) != all.end();
  }
};
