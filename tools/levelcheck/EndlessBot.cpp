#include "EndlessBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>
#include <stdexcept>

#include "AimFan.h"
#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 9;
constexpr int kCoins = 1000000000;  // a hundred coins an undo, thousands of undos a game
// The undo keeps the balls that pickups gave during the volley it takes back; a scout whose
// volley has grown by more than this share is replayed anew.
constexpr double kLeakAllowance = 0.2;
// The first visible row is one below the bottom row of the board lists' numbering.
constexpr int kLowestVisibleRow = -1;
constexpr int kTopRow = 8;

int Cell(const std::vector<int32_t>& list, const BoardView& board, int row, int column) {
  const int i = (row + board.slMoveNext) * kColumns + column;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : 0;
}

}  // namespace

void EndlessBot::Rescout(std::unique_ptr<GameProcess>& scout, const std::vector<Shot>& shots, const BoardView& live,
                         EndlessResult& result) const {
  ++result.replays;
  scout.reset();  // the old scout ends before the new one starts
  scout =
      std::make_unique<GameProcess>(settings_.game, EndlessGame::Args(settings_, settings_.workDir + "/scout"), "");
  if (!scout->Until("aiming", 30)) throw std::runtime_error("the scout game does not come to aiming");
  for (const Shot& shot : shots) {
    EndlessGame::Shoot(*scout, shot);
    if (!EndlessGame::AwaitAiming(*scout, settings_.volleySeconds))
      throw std::runtime_error("the scout lost a volley that the live game survived");
  }
  // A seeded game given the same commands plays the same game: a replay off the live board is a
  // fault of the game's determinism.
  if (const std::string off = UndoDifference(live, EndlessGame::View(EndlessGame::State(*scout))); !off.empty()) {
    if (result.replayMismatches++ == 0) result.replayMismatch = off;
    if (settings_.verbose) std::cerr << "  replay off the live board: " << off << "\n";
  }
}

std::string EndlessBot::UndoDifference(const BoardView& before, const BoardView& after) {
  std::string what;
  auto add = [&what](const std::string& part) { what += (what.empty() ? "" : "; ") + part; };
  int lost = 0, changed = 0;
  for (int row = kLowestVisibleRow; row <= kTopRow; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int was = Cell(before.keys, before, row, column), is = Cell(after.keys, after, row, column);
      if (was != is && is == 0)
        ++lost;
      else if (was != is || Cell(before.values, before, row, column) != Cell(after.values, after, row, column))
        ++changed;
    }
  if (lost) add(std::to_string(lost) + " cells emptied (lowest row " + std::to_string(before.LowestRow()) + ")");
  if (changed) add(std::to_string(changed) + " cells changed");
  if (after.levelBall != before.levelBall || after.otherBall != before.otherBall)
    add("balls " + std::to_string(before.levelBall) + "+" + std::to_string(before.otherBall) + " became " +
        std::to_string(after.levelBall) + "+" + std::to_string(after.otherBall));
  if (after.score != before.score)
    add("score " + std::to_string(before.score) + " became " + std::to_string(after.score));
  if (std::abs(after.launchX - before.launchX) > 1e-4) add("launch point moved");
  return what;
}

double EndlessBot::Value(const BoardView& before, const Trial& trial) {
  if (!trial.aimed) return -1e8;
  if (trial.stuck) return -1e7;
  // The trial stops before the step: one row lower is where the bricks will stand.
  BoardView stepped = trial.after;
  stepped.slMoveNext += 1;
  const double broken = double(before.Strength() - trial.after.Strength());
  if (stepped.LowestRow() < kLowestVisibleRow) return -1e6 + broken;
  // As the level bot: less left to break, most of all near the launch line, and a ball picked up
  // is worth what one ball broke this time over a few volleys.
  const double perBall = std::max(1.0, broken / std::max(1, EndlessGame::Volley(before)));
  return -stepped.Danger() + (trial.after.otherBall - before.otherBall) * perBall * 4;
}

EndlessBot::Trial EndlessBot::Try(GameProcess& scout, double angle, EndlessResult& result, bool* spoilt) const {
  Trial trial;
  trial.angle = angle;
  const BoardView before = EndlessGame::View(EndlessGame::State(scout));
  const std::optional<Shot> shot = EndlessGame::AimPoint(before, angle);
  if (!shot) return trial;
  trial.aimed = true;
  EndlessGame::Shoot(scout, *shot);
  // The board of the shoot group's return: every ball is home and the step has not begun.
  trial.stuck = !scout.Until("object:GroupShootBall", settings_.volleySeconds);
  trial.after = EndlessGame::View(EndlessGame::State(scout));
  trial.value = Value(before, trial);
  const nlohmann::json undo = scout.Send({{"cmd", "call"}, {"object", "GameEndless"}, {"op", "UnDo"}});
  if (undo.contains("error")) throw std::runtime_error("UnDo: " + undo.dump());
  const BoardView restored = EndlessGame::View(EndlessGame::State(scout));
  const std::string difference = UndoDifference(before, restored);
  if (!difference.empty()) {
    if (result.undoFaults++ == 0) result.undoFault = difference;
    const bool boardKept = restored.Strength() == before.Strength() && restored.Bricks() == before.Bricks();
    *spoilt = trial.stuck || !boardKept || restored.score != before.score;
  }
  return trial;
}

std::vector<EndlessBot::Trial> EndlessBot::TryAll(std::unique_ptr<GameProcess>& scout, const std::vector<Shot>& shots,
                                                  const BoardView& live, const std::vector<double>& angles,
                                                  EndlessResult& result) const {
  // In a shuffled order, so that the balls an undo leaves behind favour no side of the fan.
  std::vector<double> order = angles;
  std::mt19937 random(static_cast<uint32_t>(settings_.seed * 1000 + shots.size()));
  std::shuffle(order.begin(), order.end(), random);
  const int volley = EndlessGame::Volley(EndlessGame::View(EndlessGame::State(*scout)));
  std::vector<Trial> trials;
  for (double angle : order) {
    bool spoilt = false;
    trials.push_back(Try(*scout, angle, result, &spoilt));
    const int grown = EndlessGame::Volley(EndlessGame::View(EndlessGame::State(*scout))) - volley;
    if (spoilt || grown > std::max(1.0, kLeakAllowance * volley)) Rescout(scout, shots, live, result);
  }
  return trials;
}

std::vector<EndlessBot::Trial> EndlessBot::Choose(std::unique_ptr<GameProcess>& scout, const std::vector<Shot>& shots,
                                                  const BoardView& live, EndlessResult& result) const {
  const std::vector<double> coarse = AimFan::Even(settings_.candidates);
  auto bestFirst = [](std::vector<Trial>& trials) {
    std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.value > b.value; });
  };
  std::vector<Trial> trials = TryAll(scout, shots, live, coarse, result);
  bestFirst(trials);
  if (settings_.refine <= 0) return trials;
  // Closer around the two best: a narrow gap or a lone brick near the line wants a fine aim.
  const double spacing = coarse[1] - coarse[0];
  std::vector<double> best;
  for (size_t t = 0; t < std::min<size_t>(2, trials.size()); ++t) best.push_back(trials[t].angle);
  const std::vector<double> fine = AimFan::Around(best, spacing, settings_.refine);
  std::vector<Trial> closer = TryAll(scout, shots, live, fine, result);
  trials.insert(trials.end(), closer.begin(), closer.end());
  bestFirst(trials);
  return trials;
}

EndlessResult EndlessBot::Play() {
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  EndlessResult result = EndlessGame::NewResult(settings_);
  const std::string liveDir = settings_.workDir + "/live", scoutDir = settings_.workDir + "/scout";
  try {
    EndlessGame::PrepareDataDir(settings_, liveDir, kCoins);
    EndlessGame::PrepareDataDir(settings_, scoutDir, kCoins);
    GameProcess live(settings_.game, EndlessGame::Args(settings_, liveDir),
                     settings_.verbose ? settings_.workDir + "/live.log" : "");
    if (!live.Until("aiming", 30)) throw std::runtime_error("the endless game does not come to aiming");
    std::vector<Shot> shots;
    std::unique_ptr<GameProcess> scout;
    Rescout(scout, shots, EndlessGame::View(EndlessGame::State(live)), result);
    while (true) {
      const nlohmann::json state = EndlessGame::State(live);
      if (const std::optional<std::string> stop = EndlessGame::StopBefore(settings_, state, elapsed(), result)) {
        result.note = *stop;
        break;
      }
      const BoardView before = EndlessGame::View(state);
      // The scout must stand where the live game stands. One that tried and took back may not
      // (its random draws and its balls differ) and is replayed.
      if (!scout || !UndoDifference(before, EndlessGame::View(EndlessGame::State(*scout))).empty())
        Rescout(scout, shots, before, result);
      const std::vector<Trial> trials = Choose(scout, shots, before, result);
      std::optional<Shot> shot;
      const Trial* best = nullptr;
      for (const Trial& trial : trials)
        if (trial.aimed && !trial.stuck && (shot = EndlessGame::AimPoint(before, trial.angle))) {
          best = &trial;
          break;
        }
      if (!best) throw std::runtime_error("no direction can be aimed");
      EndlessGame::Shoot(live, *shot);
      shots.push_back(*shot);
      ++result.volleys;
      const bool aiming = EndlessGame::AwaitAiming(live, settings_.volleySeconds);
      if (settings_.verbose)
        std::cerr << settings_.strength << " seed " << settings_.seed << " floor " << result.floor << ": angle "
                  << best->angle << " (value " << best->value << "), balls " << EndlessGame::Volley(before) << ", "
                  << result.replays << " scouts, " << elapsed() << " s\n";
      if (!aiming) {
        EndlessGame::EndLost(live, result);
        break;
      }
      // The scout has tried and taken back; it plays the chosen shot too and goes on as the next
      // volley's scout if it then stands where the live game does (checked above).
      EndlessGame::Shoot(*scout, *shot);
      if (!EndlessGame::AwaitAiming(*scout, settings_.volleySeconds)) scout.reset();
    }
  } catch (const std::exception& e) {
    result.note = e.what();
  }
  result.wallSeconds = elapsed();
  if (!settings_.verbose) fs::remove_all(settings_.workDir);
  return result;
}
