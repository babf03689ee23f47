/*
 * Plays an endless game from start to stop, a volley per turn of the loop in Play. Each turn reads
 * the state, lets Choose compare aims while the pointer is held down, then drags to the point
 * Release gives and lifts there. Choose calls Sweep for an even fan and, if refining, for a closer
 * one around the leaders. The pressed flag links the sweeps, so the whole search is one unbroken
 * press that ends only in Play.
 */
#include "GuidePlayer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "AimFan.h"
#include "GameProcess.h"
#include "GuideReading.h"
#include "VolleyForesight.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFloorsPerScreenshot = 50;

}  // namespace

void GuidePlayer::Screenshot(GameProcess& game, const EndlessResult& result) const {
  fs::create_directories(settings_.screenshots);
  const std::string path = settings_.screenshots + "/endless-" + result.strength + "-seed" +
                           std::to_string(result.seed) + "-floor" + std::to_string(result.floor) + ".png";
  const nlohmann::json answer = game.Send({{"cmd", "screenshot"}, {"path", path}});
  if (answer.contains("error")) throw std::runtime_error("screenshot: " + answer.dump());
}

std::vector<GuidePlayer::Look> GuidePlayer::Sweep(GameProcess& game, const BoardView& view,
                                                  const GuideReading::Board& board, const std::vector<double>& angles,
                                                  bool& pressed) const {
  std::vector<Look> looks;
  for (double angle : angles) {
    const std::optional<EndlessGame::Shot> point = EndlessGame::AimPoint(view, angle);
    // An angle with no aim point gets no look, so the result can be shorter than the list of
    // angles.
    if (!point) continue;
    EndlessGame::Pointer(game, pressed ? "drag" : "down", *point);
    pressed = true;
    // With foresight the value comes from the board and angle alone; otherwise the state is
    // fetched again after the pointer moved, since the guide belongs to the current aim.
    const double value = settings_.foresight
                             ? VolleyForesight::Value(board, VolleyForesight::Foresee(board, angle))
                             : GuideReading::Value(board, GuideReading::Guide(EndlessGame::State(game)));
    looks.push_back({angle, value});
  }
  return looks;
}

GuidePlayer::Look GuidePlayer::Choose(GameProcess& game, const BoardView& view,
                                      const GuideReading::Board& board) const {
  bool pressed = false;
  const std::vector<double> even = AimFan::Even(settings_.candidates);
  std::vector<Look> looks = Sweep(game, view, board, even, pressed);
  auto bestFirst = [&looks] {
    // Stable, so on equal values the look listed earlier wins, and an even-fan look beats a closer
    // one.
    std::stable_sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.value > b.value; });
  };
  bestFirst();
  if (looks.empty()) throw std::runtime_error("no direction can be aimed");
  if (settings_.refine > 0) {
    std::vector<double> best;
    for (size_t k = 0; k < std::min<size_t>(2, looks.size()); ++k) best.push_back(looks[k].angle);
    // The gap between neighbouring even angles sets the scale of the closer fan. The pointer is
    // already down here, so this sweep only drags.
    const std::vector<Look> closer =
        Sweep(game, view, board, AimFan::Around(best, even[1] - even[0], settings_.refine), pressed);
    looks.insert(looks.end(), closer.begin(), closer.end());
    bestFirst();
  }
  return looks.front();
}

EndlessGame::Shot GuidePlayer::Release(const BoardView& view, double angle) {
  double off = 0;
  // A normal distribution needs a positive spread, so an aim error of zero skips the draw and
  // leaves hand_ untouched.
  if (settings_.aimError > 0) off = std::normal_distribution<double>(0, settings_.aimError)(hand_);
  // A slip past the edge of the field still lets go on the aim itself.
  if (std::optional<EndlessGame::Shot> shot = EndlessGame::AimPoint(view, angle + off)) return *shot;
  // Safe to dereference for an angle from Choose: Sweep kept it only because the same view gave it
  // a point.
  return *EndlessGame::AimPoint(view, angle);
}

EndlessResult GuidePlayer::Play() {
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  EndlessResult result = EndlessGame::NewResult(settings_);
  const std::string dataDir = settings_.workDir + "/live";
  try {
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    // Declared inside the try block so that the game has quit before the work folder is removed
    // below.
    GameProcess game(settings_.game, EndlessGame::Args(settings_, dataDir),
                     settings_.verbose ? settings_.workDir + "/live.log" : "");
    if (!game.Until("aiming", 30)) throw std::runtime_error("the endless game does not come to aiming");
    while (true) {
      const nlohmann::json state = EndlessGame::State(game);
      if (const std::optional<std::string> stop = EndlessGame::StopBefore(settings_, state, elapsed(), result)) {
        result.note = *stop;
        break;
      }
      const BoardView view = EndlessGame::View(state);
      // Taken before the pointer goes down, so no aim is in progress; floors 50, 100, 150 qualify.
      if (!settings_.screenshots.empty() && result.floor % kFloorsPerScreenshot == 0) Screenshot(game, result);
      // The board is read once, before aiming, and every aim of this turn is judged against it.
      const Look chosen = Choose(game, view, GuideReading::See(state));
      const EndlessGame::Shot shot = Release(view, chosen.angle);
      // The last look may have left the pointer at another angle, so it moves to the release point
      // before lifting.
      EndlessGame::Pointer(game, "drag", shot);
      EndlessGame::Pointer(game, "up", shot);
      // Counted before the wait, so the volley that loses the game is included.
      ++result.volleys;
      if (settings_.verbose)
        std::cerr << settings_.strength << " seed " << settings_.seed << " floor " << result.floor << ": angle "
                  << chosen.angle << " (value " << chosen.value << "), balls " << EndlessGame::Volley(view) << ", "
                  << elapsed() << " s\n";
      if (!EndlessGame::AwaitAiming(game, settings_.volleySeconds)) {
        EndlessGame::EndLost(game, result);
        break;
      }
    }
  } catch (const std::exception& e) {
    // A failure ends this game only: the caller still gets the result gathered so far, with the
    // reason as its note.
    result.note = e.what();
  }
  result.wallSeconds = elapsed();
  // Verbose runs keep the folder, which holds live.log.
  if (!settings_.verbose) fs::remove_all(settings_.workDir);
  return result;
}
