/*
 * Drives an endless game through commands to its GameProcess and turns the answers into boards and
 * results. A bot prepares a data folder, starts a game with Args, then repeats a cycle: State and
 * View give the board, AimPoint turns an angle into a point, Shoot presses it and AwaitAiming
 * waits out the volley. Most failures are thrown as runtime_error, while an angle without room and
 * a lost game come back as ordinary return values.
 */
#include "EndlessGame.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "GameProcess.h"
#include "PlayerFile.h"
#include "data/MsgPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFieldHalfWidth = 5.15;  // aim points stay inside the side walls
constexpr double kMinAimLift = 0.01;      // a press just above the launch line still aims
constexpr double kAimReach = 3;           // how far from the launch point the finger presses

}  // namespace

std::vector<std::string> EndlessGame::Args(const EndlessSettings& settings, const std::string& dataDir) {
  return {"--headless", "--endless",     "--seed",       std::to_string(settings.seed), "--data-dir", dataDir,
          "--assets",   settings.assets, "--ads-instant"};
}

void EndlessGame::PrepareDataDir(const EndlessSettings& settings, const std::string& dataDir, int coins) {
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  // A first start writes the player record, which then gets the coins.
  { GameProcess first(settings.game, Args(settings, dataDir), ""); }
  // The first game object is destroyed at the end of its own block, before the record is edited.
  std::string error;
  if (!PlayerFile::Edit(
          dataDir, [coins](MsgPlayer& player) { player.Golds = coins; }, &error))
    throw std::runtime_error(error);
}

nlohmann::json EndlessGame::State(GameProcess& game) {
  nlohmann::json state = game.Send({{"cmd", "state"}});
  if (!state.contains("endless") || !state["endless"].is_object())
    throw std::runtime_error("the state has no endless controller (is the endless scene running?)");
  return state["endless"];
}

BoardView EndlessGame::View(const nlohmann::json& endless) {
  // BoardView reads its fields under "level", so a copy of the endless state is wrapped that way,
  // with a star added because FromState insists on one.
  nlohmann::json asLevel = endless;
  asLevel["star"] = 0;  // endless mode has no stars
  std::string error;
  std::optional<BoardView> view = BoardView::FromState({{"level", asLevel}}, &error);
  if (!view) throw std::runtime_error(error);
  return *view;
}

std::optional<EndlessGame::Shot> EndlessGame::AimPoint(const BoardView& board, double angle) {
  const double dx = std::cos(angle * kPi / 180), dy = std::sin(angle * kPi / 180);
  double reach = kAimReach;
  // The reach is shortened to end at the side wall. From launchX 4 at 60 degrees, dx is 0.5 and
  // the reach (5.15 - 4) / 0.5 = 2.3, so x is 5.15. The 1e-6 bounds keep a near vertical aim from
  // dividing by almost zero.
  if (dx > 1e-6) reach = std::min(reach, (kFieldHalfWidth - board.launchX) / dx);
  if (dx < -1e-6) reach = std::min(reach, (-kFieldHalfWidth - board.launchX) / dx);
  // At the right wall an aim to the right has reach 0 and so no lift, and gives no shot.
  if (reach * dy < kMinAimLift) return std::nullopt;
  return Shot{board.launchX + reach * dx, board.launchY + reach * dy};
}

void EndlessGame::Pointer(GameProcess& game, const char* phase, const Shot& shot) {
  const nlohmann::json answer = game.Send({{"cmd", "pointer"}, {"phase", phase}, {"x", shot.x}, {"y", shot.y}});
  if (answer.contains("error")) throw std::runtime_error("pointer " + std::string(phase) + ": " + answer.dump());
}

void EndlessGame::Shoot(GameProcess& game, const Shot& shot) {
  Pointer(game, "down", shot);
  Pointer(game, "up", shot);
}

bool EndlessGame::AwaitAiming(GameProcess& game, double volleySeconds) {
  // Waiting in slices of 5 lets a loss be noticed between them instead of after the full limit. A
  // limit of 12 allows three slices, at 0, 5 and 10.
  for (double waited = 0; waited < volleySeconds; waited += 5) {
    if (game.Until("aiming", 5)) return true;
    if (game.Holds("lost")) return false;
  }
  throw std::runtime_error("a volley did not end");
}

EndlessResult EndlessGame::NewResult(const EndlessSettings& settings) {
  EndlessResult result;
  result.player = settings.player;
  result.strength = settings.strength;
  result.seed = settings.seed;
  return result;
}

std::optional<std::string> EndlessGame::StopBefore(const EndlessSettings& settings, const nlohmann::json& state,
                                                   double elapsedSeconds, EndlessResult& result) {
  // The result is updated before either stop is tested, so it holds the current floor and score
  // whichever reason ends the game.
  result.floor = state.value("curFloor", 0);
  result.score = state.value("score", 0);
  if (settings.stopFloor > 0 && result.floor >= settings.stopFloor) return "reached the stop floor";
  if (elapsedSeconds > settings.wallLimit) return "time limit";
  return std::nullopt;
}

void EndlessGame::EndLost(GameProcess& game, EndlessResult& result) {
  const nlohmann::json end = State(game);
  // A field missing from the last state keeps the value that StopBefore stored.
  result.floor = end.value("curFloor", result.floor);
  result.score = end.value("score", result.score);
  result.lost = true;
  result.note = "lost";
  if (game.Holds("continue_offer")) game.Send({{"cmd", "call"}, {"object", "PanelContinue"}, {"op", "ButtonClose"}});
}
