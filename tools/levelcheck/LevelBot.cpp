#include "LevelBot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <iostream>

#include "AimFan.h"
#include "GameProcess.h"
#include "PlayerFile.h"
#include "data/MsgPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFieldHalfWidth = 5.15;  // aim points stay inside the side walls (5.175)
// A press aims when it is above y = -6.3, a little below the launch line; keep it just above the
// line so that the direction is the one meant.
constexpr double kMinAimLift = 0.01;

void Tap(GameProcess& game, double x, double y) {
  for (const char* phase : {"down", "up"}) {
    const nlohmann::json answer = game.Send({{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
    if (answer.contains("error")) throw std::runtime_error("pointer " + std::string(phase) + ": " + answer.dump());
  }
}

}  // namespace

std::vector<std::string> LevelBot::GameArgs(int level, const std::string& dataDir) const {
  return {"--headless", "--level",  std::to_string(level), "--seed", std::to_string(settings_.seed), "--data-dir",
          dataDir,      "--assets", settings_.assets};
}

bool LevelBot::Launch(GameProcess& game, const BoardView& board, double angle) {
  const double dx = std::cos(angle * kPi / 180), dy = std::sin(angle * kPi / 180);
  // The farthest point along the direction that stays inside the field, at most 3 units away.
  double reach = 3;
  if (dx > 1e-6) reach = std::min(reach, (kFieldHalfWidth - board.launchX) / dx);
  if (dx < -1e-6) reach = std::min(reach, (-kFieldHalfWidth - board.launchX) / dx);
  if (reach * dy < kMinAimLift) return false;
  const double x = board.launchX + reach * dx, y = board.launchY + reach * dy;
  // Level 1 opens with its tip, and a tap on it only closes it: tap it away first, as a player does.
  if (game.Holds("object:Tutorial")) Tap(game, x, y);
  Tap(game, x, y);
  return true;
}

LevelBot::Outcome LevelBot::Await(GameProcess& game) const {
  for (double waited = 0; waited < settings_.volleySeconds; waited += 2) {
    if (game.Until("aiming", 2)) return Outcome::Aiming;
    if (game.Holds("won")) return Outcome::Won;
    if (game.Holds("lost")) return Outcome::Lost;
  }
  return Outcome::Stuck;
}

LevelBot::Trial LevelBot::Try(int level, const std::string& savedDir, const std::string& scratchDir,
                              double angle) const {
  Trial trial;
  trial.angle = angle;
  fs::remove_all(scratchDir);
  fs::copy(savedDir, scratchDir, fs::copy_options::recursive);
  fs::remove(scratchDir + "/game.log");
  std::string error;
  // A resumed board starts at the level's own balls; give it the pickups' balls as well, and make
  // the saved level the one that start-up resumes.
  const bool edited = PlayerFile::Edit(
      scratchDir,
      [level](MsgPlayer& player) {
        if (!player.LevelInfo) player.LevelInfo.emplace();
        player.LevelInfo->LevelUnlock = level;
        player.LevelInfo->LevelBall += player.LevelInfo->OtherBall;
        player.LevelInfo->OtherBall = 0;
      },
      &error);
  if (!edited) throw std::runtime_error(error);
  {
    // The game ends before its folder goes: it writes its log and saves there until it quits.
    GameProcess game(settings_.game, GameArgs(level, scratchDir), settings_.verbose ? scratchDir + "/game.log" : "");
    if (!game.Until("aiming", 30))
      throw std::runtime_error("a resumed trial of level " + std::to_string(level) + " does not come to aiming");
    std::optional<BoardView> start = BoardView::FromState(game.Send({{"cmd", "state"}}), &error);
    if (!start) throw std::runtime_error(error);
    if (!Launch(game, *start, angle)) return trial;  // no room to aim that way from here
    trial.outcome = Await(game);
    std::optional<BoardView> after = BoardView::FromState(game.Send({{"cmd", "state"}}), &error);
    if (after) trial.after = *after;
  }
  fs::remove_all(scratchDir);
  return trial;
}

double LevelBot::Value(const BoardView& before, const Trial& trial) {
  switch (trial.outcome) {
    // Far above and below any board's score, yet finite so that a few trials can be averaged.
    case Outcome::Won: return 1e6 + trial.after.score;
    case Outcome::Lost: return -1e6 + double(before.Strength() - trial.after.Strength());
    case Outcome::Stuck: return -1e7;
    case Outcome::Aiming: break;
  }
  // Less left to break, most of all near the launch line; a ball picked up pays off every later
  // volley, worth about what one ball broke this time over a few turns.
  const int volley = std::max(1, before.levelBall + before.otherBall);
  const double broken = double(before.Strength() - trial.after.Strength());
  const double perBall = std::max(1.0, broken / volley);
  return -trial.after.Danger() + trial.after.otherBall * perBall * 4;
}

std::vector<LevelBot::Trial> LevelBot::TryAll(int level, const BoardView& before, const std::string& savedDir,
                                              const std::string& root, const std::vector<double>& angles) const {
  std::vector<std::future<Trial>> running;
  for (size_t k = 0; k < angles.size(); ++k)
    running.push_back(std::async(std::launch::async, &LevelBot::Try, this, level, savedDir,
                                 root + "/try" + std::to_string(k), angles[k]));
  std::vector<Trial> trials;
  for (auto& future : running) {
    trials.push_back(future.get());
    trials.back().value = Value(before, trials.back());
  }
  return trials;
}

void LevelBot::BestFirst(std::vector<Trial>& trials) {
  std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) { return a.value > b.value; });
}

std::vector<LevelBot::Trial> LevelBot::Choose(int level, const BoardView& before, const std::string& savedDir,
                                              const std::string& root) const {
  const std::vector<double> coarse = AimFan::Even(settings_.candidates);
  std::vector<Trial> trials = TryAll(level, before, savedDir, root, coarse);
  BestFirst(trials);
  if (trials.front().outcome == Outcome::Won) return trials;
  // Look closer around the two best directions: a narrow gap or a lone brick wants a fine aim.
  const double spacing = coarse.size() > 1 ? coarse[1] - coarse[0] : 10;
  std::vector<double> best;
  for (size_t t = 0; t < std::min<size_t>(2, trials.size()); ++t) best.push_back(trials[t].angle);
  const std::vector<double> fine = AimFan::Around(best, spacing, settings_.refine);
  std::vector<Trial> closer = TryAll(level, before, savedDir, root, fine);
  trials.insert(trials.end(), closer.begin(), closer.end());
  BestFirst(trials);

  // A direction that pays only when aimed to the hair is worth little: the game that plays the
  // level shoots from the exact launch point, the trials from the saved one. The best few are
  // ranked by their mean over the aim itself and two slightly turned ones.
  const size_t shortlist = std::min<size_t>(settings_.shortlist, trials.size());
  std::vector<double> turned;
  for (size_t t = 0; t < shortlist; ++t)
    for (double turn : {-settings_.turn, settings_.turn}) turned.push_back(trials[t].angle + turn);
  const std::vector<Trial> aside = TryAll(level, before, savedDir, root, turned);
  for (size_t t = 0; t < shortlist; ++t)
    trials[t].value = (trials[t].value + aside[2 * t].value + aside[2 * t + 1].value) / 3;
  std::stable_sort(trials.begin(), trials.begin() + shortlist,
                   [](const Trial& a, const Trial& b) { return a.value > b.value; });
  return trials;
}

LevelResult LevelBot::Play(int level) {
  const auto started = std::chrono::steady_clock::now();
  LevelResult result;
  result.level = level;
  const std::string root = settings_.workDir + "/level" + std::to_string(level);
  const std::string liveDir = root + "/live";
  const std::string savedDir = root + "/saved";
  fs::remove_all(root);
  fs::create_directories(liveDir);
  try {
    GameProcess live(settings_.game, GameArgs(level, liveDir), settings_.verbose ? root + "/live.log" : "");
    if (!live.Until("aiming", 30))
      throw std::runtime_error("level " + std::to_string(level) + " does not come to aiming");
    const int maxTurns = 200;
    Outcome outcome = Outcome::Aiming;
    while (outcome == Outcome::Aiming && result.turns < maxTurns) {
      std::string error;
      std::optional<BoardView> before = BoardView::FromState(live.Send({{"cmd", "state"}}), &error);
      if (!before) throw std::runtime_error(error);
      fs::remove_all(savedDir);
      live.Send({{"cmd", "sync"}});  // the live record on disk before it is copied
      fs::copy(liveDir, savedDir, fs::copy_options::recursive);
      // The best direction that can be aimed from the live launch point, which the saved one
      // rounds to hundredths.
      const std::vector<Trial> trials = Choose(level, *before, savedDir, root);
      auto best = std::find_if(trials.begin(), trials.end(), [&](const Trial& t) {
        return t.outcome != Outcome::Stuck && Launch(live, *before, t.angle);
      });
      if (best == trials.end()) throw std::runtime_error("no direction can be aimed");
      ++result.turns;
      outcome = Await(live);
      if (settings_.verbose) {
        std::optional<BoardView> after = BoardView::FromState(live.Send({{"cmd", "state"}}), &error);
        std::cerr << "level " << level << " turn " << result.turns << ": angle " << best->angle << " (trial "
                  << best->value << ", strength " << best->after.Strength() << ")";
        if (after)
          std::cerr << ", bricks " << after->Bricks() << ", strength " << after->Strength() << ", lowest row "
                    << after->LowestRow() << ", balls " << after->levelBall << "+" << after->otherBall;
        std::cerr << "\n";
      }
    }
    std::string error;
    std::optional<BoardView> end = BoardView::FromState(live.Send({{"cmd", "state"}}), &error);
    if (end) {
      result.score = end->score;
      result.maxScore = end->maxScore;
      result.stars = end->star;
    }
    result.won = outcome == Outcome::Won;
    if (!result.won)
      result.note = outcome == Outcome::Lost    ? "lost"
                    : outcome == Outcome::Stuck ? "a volley did not end"
                                                : "out of turns";
  } catch (const std::exception& e) {
    result.note = e.what();
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (result.won || !settings_.verbose) fs::remove_all(root);
  return result;
}
