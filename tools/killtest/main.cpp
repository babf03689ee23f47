// quellzor-killtest: kills the headless game at random moments of play and checks every save and
// restart. Exit status 0 when every check held, 1 when one failed, 2 for a bad command line.
#include <filesystem>
#include <iostream>
#include <string>

#include "KillRun.h"

namespace {

const char kUsage[] =
    "Usage: quellzor-killtest --game PROGRAM --work DIR [--kills N] [--seed N] [--max-delay-ms N] [--read-only]\n"
    "  --work DIR      the game's data directory (created when missing; a small tmpfs gives a full disk)\n"
    "  --read-only     DIR is mounted read-only: the save from before must stay as it was\n";

}  // namespace

int main(int argc, char** argv) {
  KillRun::Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A flag that needs a value but comes last, such as a closing "--game", fails its test here,
    // matches no other branch and ends in the usage text with status 2, so argv is not read past
    // its end.
    const bool hasValue = i + 1 < argc;
    if (arg == "--game" && hasValue) {
      settings.game = argv[++i];
    } else if (arg == "--work" && hasValue) {
      settings.dataDir = argv[++i];
    } else if (arg == "--kills" && hasValue) {
      settings.kills = std::stoi(argv[++i]);
    } else if (arg == "--seed" && hasValue) {
      settings.seed = std::stoull(argv[++i]);
    } else if (arg == "--max-delay-ms" && hasValue) {
      settings.maxDelayMs = std::stoi(argv[++i]);
    } else if (arg == "--read-only") {
      settings.readOnly = true;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  // Both paths are required, and a run needs at least one kill: "--kills 0" parses but is turned
  // away here before any directory is made.
  if (settings.game.empty() || settings.dataDir.empty() || settings.kills < 1) {
    std::cerr << kUsage;
    return 2;
  }
  // With an error_code, create_directories reports a failure without throwing. The code is not
  // looked at, so the run starts whether the directory was made, was there before or could not be
  // made.
  std::error_code ec;
  std::filesystem::create_directories(settings.dataDir, ec);
  const KillRun::Report r = KillRun::Run(settings);
  std::cout << "killtest: " << r.kills << " kills, " << r.saves << " saves decoded, " << r.restarts
            << " restarts loaded the last save, highest level " << r.highestLevel << ", " << r.failures << " failures"
            << std::endl;
  return r.failures == 0 ? 0 : 1;
}
