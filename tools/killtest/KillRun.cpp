#include "KillRun.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "GameProcess.h"
#include "SaveCheck.h"

namespace {

using Json = nlohmann::json;

const char* const kButtons[] = {"ButNext",        "ButRetry",   "ButReplay",   "ButtonContinue",
                                "ButContinue",    "ButtonUnDo", "ButtonBomb",  "ButtonMultiple",
                                "ButtonLandmine", "ButtonYes",  "ButtonClose", "ButtonBallComeBack"};

// Plays until the game goes away (the kill): aims at random, presses whatever button shows.
void Play(GameProcess& game, std::mt19937_64& random) {
  std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-4.f, 4.f);
  std::uniform_int_distribution<size_t> button(0, std::size(kButtons) - 1);
  while (true) {
    if (game.Holds("aiming")) {
      const float ax = x(random), ay = y(random);
      game.Send({{"cmd", "pointer"}, {"phase", "down"}, {"x", ax}, {"y", ay}});
      game.Send({{"cmd", "pointer"}, {"phase", "up"}, {"x", ax}, {"y", ay}});
      game.Until("aiming", 2);
    } else {
      game.Send({{"cmd", "click"}, {"name", kButtons[button(random)]}});
      game.Send({{"cmd", "frames"}, {"n", 30}});
    }
  }
}

void Fail(KillRun::Report& report, int kill, const std::string& what) {
  ++report.failures;
  std::cout << "kill " << kill << ": " << what << std::endl;
}

}  // namespace

KillRun::Report KillRun::Run(const Settings& settings) {
  Report report;
  std::mt19937_64 random(settings.seed);
  std::uniform_int_distribution<int> delay(0, settings.maxDelayMs);
  std::optional<Json> last;  // the record of the last save seen
  SaveCheck::Progress best;
  std::string error;
  if (auto before = SaveCheck::Decode(settings.dataDir, &error)) {
    last = before;
    best = SaveCheck::ProgressOf(*before);
  }

  for (int k = 1; k <= settings.kills; ++k) {
    {
      // The start-up ends in the menu: the run opens the highest unlocked level, as a player
      // going on would, so that every run plays.
      const std::string level = std::to_string(std::max(1, best.levelUnlock));
      GameProcess game(settings.game,
                       {"--headless", "--data-dir", settings.dataDir, "--seed", std::to_string(settings.seed + k),
                        "--ads-instant", "--level", level},
                       "");
      const pid_t pid = game.pid();
      std::thread killer([pid, ms = delay(random)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGKILL);
      });
      try {
        // Once the start-up has read the record, it must hold the last file's progress.
        game.Until("scene:Level", 5);
        const Json state = game.Send({{"cmd", "state"}});
        if (last && state.contains("player") && state["player"].is_object()) {
          const std::string back =
              SaveCheck::WentBackwards(SaveCheck::ProgressOf(*last), SaveCheck::ProgressOf(state["player"]));
          if (!back.empty()) Fail(report, k, "the restart did not load the last save: " + back);
          ++report.restarts;
        }
        Play(game, random);
      } catch (const std::exception&) {
        // The kill ends the game mid-command.
      }
      killer.join();
    }
    ++report.kills;
    std::optional<Json> record = SaveCheck::Decode(settings.dataDir, &error);
    if (!record) {
      // Only a game killed before its first save, or one that can never save, leaves none.
      if (last) Fail(report, k, "the save does not decode after the kill: " + error);
      continue;
    }
    ++report.saves;
    const SaveCheck::Progress now = SaveCheck::ProgressOf(*record);
    const std::string back = SaveCheck::WentBackwards(best, now);
    if (!back.empty()) Fail(report, k, "progress went backwards: " + back);
    if (settings.readOnly && last && *record != *last) Fail(report, k, "a read-only data directory changed");
    if (now.levelUnlock > best.levelUnlock) best.levelUnlock = now.levelUnlock;
    if (now.stars.size() > best.stars.size()) best.stars.resize(now.stars.size());
    for (size_t i = 0; i < now.stars.size(); ++i) best.stars[i] = std::max(best.stars[i], now.stars[i]);
    report.highestLevel = best.levelUnlock;
    last = record;
    if (k % 100 == 0)
      std::cout << "kill " << k << ": " << report.saves << " saves checked, highest level " << best.levelUnlock << ", "
                << report.failures << " failures" << std::endl;
  }
  return report;
}
