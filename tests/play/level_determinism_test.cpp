// Replays of a shipped level through the headless game. The fixed time step and the seeded random
// source make a run a function of its seed and its aims: the same seed and the same aims give the
// same board after every turn, other aims give another board.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameApp.h"

using engine::Vector2;
using Json = Driver::Json;

namespace {

// Level 53: squares of both strengths, triangles, cross blast bricks and spinners, whose kick is
// drawn from the random source.
constexpr int kLevel = 53;
constexpr uint64_t kSeed = 20240611;
constexpr float kTurnSeconds = 90;

// FNV-1a over the text of the board: the lists, the ball counters, the score and the steps taken.
uint64_t BoardHash(const Json& level) {
  Json board;
  for (const char* key :
       {"keys", "values", "levelBall", "skillBall", "otherBall", "adRewardBall", "vipAddBall", "score", "slMoveNext"})
    board[key] = level.at(key);
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : board.dump()) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

class LevelDeterminism : public ::testing::Test {
 protected:
  struct Replay {
    std::vector<uint64_t> turns;  // the board's hash after each turn played
    uint64_t board = 0;           // and after the last one
  };

  void TearDown() override {
    GameApp::Stop();
    std::filesystem::remove_all(dataDir_);
  }

  /// Plays kLevel from its map in a fresh data directory, one volley per aim (world points the
  /// pointer presses and releases at), until the aims run out or the level ends.
  Replay Play(const std::vector<Vector2>& aims, uint64_t seed) {
    GameApp::Stop();
    std::filesystem::remove_all(dataDir_);
    AppOptions options;
    options.headless = true;
    options.dataDir = dataDir_.string();
    options.assetsDir = QZ_ASSETS_DIR;
    options.seed = seed;
    options.clock = "2024-06-01 12:00:00";
    options.level = kLevel;
    Replay replay;
    EXPECT_EQ(GameApp::Start(options), "");
    EXPECT_TRUE(driver_.Until("aiming", 5).ok) << "the level did not start";
    for (const Vector2& aim : aims) {
      driver_.Pointer(Driver::PointerPhase::Down, aim);
      driver_.Pointer(Driver::PointerPhase::Up, aim);
      const bool over = PlayOutTurn();
      EXPECT_TRUE(over) << "turn " << replay.turns.size() + 1 << " did not end";
      replay.turns.push_back(BoardHash(driver_.State()["level"]));
      if (!over || Ended()) break;
    }
    replay.board = replay.turns.empty() ? 0 : replay.turns.back();
    return replay;
  }

 private:
  bool Ended() { return driver_.Until("won", 0).ok || driver_.Until("lost", 0).ok; }

  /// Runs until the player may aim again or the level has ended.
  bool PlayOutTurn() {
    const float until = driver_.Frames(0) + kTurnSeconds;
    while (driver_.Frames(0) < until) {
      if (driver_.Until("aiming", 0.5f).ok || Ended()) return true;
    }
    return false;
  }

  Driver driver_;
  std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("qz_determinism_" + std::to_string(::getpid()));
};

const std::vector<Vector2> kAims = {{-2.5f, 2.f}, {1.f, 3.f},   {3.9f, -1.f},  {-4.2f, 0.5f},
                                    {0.3f, 4.f},  {2.2f, 1.5f}, {-1.1f, -2.f}, {4.4f, 3.f}};
const std::vector<Vector2> kOtherAims = {{3.6f, 0.f}, {-0.4f, 5.f}, {-3.9f, -2.5f}, {2.7f, 4.f},
                                         {-2.f, 1.f}, {0.9f, -3.f}, {4.2f, 2.f},    {-4.4f, 3.f}};

TEST_F(LevelDeterminism, TheSameSeedAndAimsReplayTheSameBoardTurnForTurn) {
  const Replay first = Play(kAims, kSeed);
  const Replay second = Play(kAims, kSeed);
  ASSERT_GE(first.turns.size(), 3u) << "the replay is too short to show anything";
  ASSERT_EQ(first.turns.size(), second.turns.size()) << "one replay ended earlier than the other";
  for (size_t i = 0; i < first.turns.size(); ++i)
    ASSERT_EQ(first.turns[i], second.turns[i]) << "the boards part after turn " << i + 1;
  EXPECT_EQ(first.board, second.board);
}

TEST_F(LevelDeterminism, OtherAimsOrAnotherSeedLeaveAnotherBoard) {
  // Equal hashes prove nothing unless the board depends on both: the aims steer every volley,
  // the seed decides where the spinners kick the balls.
  const struct {
    const char* name;
    const std::vector<Vector2>& aims;
    uint64_t seed;
  } variations[] = {{"other aims", kOtherAims, kSeed}, {"another seed", kAims, kSeed + 1}};
  const Replay aimed = Play(kAims, kSeed);
  ASSERT_FALSE(aimed.turns.empty());
  for (const auto& v : variations) {
    const Replay varied = Play(v.aims, v.seed);
    ASSERT_FALSE(varied.turns.empty()) << v.name;
    EXPECT_NE(aimed.board, varied.board) << v.name << " left the same board";
  }
}

}  // namespace
