// quellzor-levelcheck: plays shipped levels through the real game (headless) with a bot that
// tries its aims before it shoots, and reports turns and stars per level.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "EndlessBot.h"
#include "EndlessReport.h"
#include "GuidePlayer.h"
#include "LevelBot.h"
#include "LevelReport.h"

namespace {

// The defaults quoted here are plain text; the real ones sit in BotSettings, Options, Parse and
// SetStrength and must be changed along with it.
constexpr const char* kUsage =
    "usage: quellzor-levelcheck --game PROGRAM [--levels LIST | --all] [--assets DIR] [--candidates K]\n"
    "                           [--refine R] [--seed N] [--parallel P] [--write-doc FILE] [--work DIR]\n"
    "                           [--verbose]\n"
    "Plays each level of LIST (\"1,5,20-30\") through the headless game and prints one line per\n"
    "level. Before every volley it tries K directions (default 21) in resumed copies of the saved\n"
    "board, then R closer ones on each side of the two best (default 2), and shoots the best one. --parallel plays P "
    "levels at once. --write-doc puts the results\n"
    "into the table of FILE (docs/levels.md). Exit status: 0 when every level was won, 3 when one\n"
    "was not, 1 for a usage error.\n"
    "\n"
    "       quellzor-levelcheck --game PROGRAM --endless [--player guide|preview] [--seeds LIST]\n"
    "                           [--strength casual|good|great|both|all] [--stop-floor F]\n"
    "                           [--time-limit SECONDS] [--parallel P] [--screenshots DIR]\n"
    "                           [--write-doc FILE] [--verbose]\n"
    "Plays endless games, one per strength and seed of LIST (default 1,2,3), and prints the floor\n"
    "each reaches before its first loss (no continue, no boosters). The guide player (the default)\n"
    "plays as a person: it sweeps the aim, reads the guide and lets go a little off its aim; casual\n"
    "looks at 7 aims and slips 3 degrees, good 13 and 1.5, great 31 and closer ones, and 0.5, and\n"
    "follows the volley past the guide. The preview player tries each aim in a scout game and takes\n"
    "it back: casual 3 directions, good 7, great 21, then closer ones around the best two (casual\n"
    "and great). both: good and great; all: the three. A game still going after the time limit\n"
    "(default 3600 s) is left where it stands. --screenshots: the guide player draws the board into\n"
    "DIR every 50 floors. --write-doc puts the floors reached per strength into FILE\n"
    "(docs/endless.md).\n"
    "Exit status: 0 when every game reached the stop floor (or, without one, ended) and every\n"
    "replay of it gave the live board, 3 when not.\n";

// The command line after Parse. Level play reads levels, endless play reads seeds, player,
// strength and the limits; both share bot, parallel and doc. The sets drop duplicates and keep
// ascending order, which decides the order of play.
struct Options {
  BotSettings bot;
  std::set<int> levels;
  int parallel = 1;
  std::string doc;
  bool endless = false;
  std::set<int> seeds;
  std::string player = "guide";
  std::string strength = "both";
  // 0 means no stop floor, which also changes what RunEndless counts as a finished game.
  int stopFloor = 0;
  double timeLimit = 3600;
  std::string screenshots;
};

// Adds the numbers and ranges of a comma-separated list: "1,5,20-30" gives 13 entries. Text that
// is not a number reads as 0 and is refused, as are "5-3" and an empty list. Parse uses it for
// seeds too, so a seed given there is at least 1.
bool ParseLevels(const std::string& list, std::set<int>& levels) {
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    const size_t dash = item.find('-');
    const int first = std::atoi(item.substr(0, dash).c_str());
    const int last = dash == std::string::npos ? first : std::atoi(item.substr(dash + 1).c_str());
    if (first < 1 || last < first) return false;
    for (int level = first; level <= last; ++level) levels.insert(level);
  }
  return !levels.empty();
}

// Fills options from the arguments and returns false when main should print the usage text.
// Repeated --levels, or --levels with --all, add up, since they insert into the same set.
bool Parse(int argc, char** argv, Options& options) {
  options.bot.assets = QZ_SOURCE_ASSETS_DIR;
  // The process id gives checkers running at the same time separate default scratch folders.
  options.bot.workDir =
      std::filesystem::temp_directory_path().string() + "/quellzor-levelcheck-" + std::to_string(getpid());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options without a value are matched first; after them, an argument with nothing behind it is
    // refused, so each argv[++i] below stays in range.
    const bool hasValue = i + 1 < argc;
    if (arg == "--all") {
      for (int level = 1; level <= 200; ++level) options.levels.insert(level);
    } else if (arg == "--verbose") {
      options.bot.verbose = true;
    } else if (arg == "--endless") {
      options.endless = true;
    } else if (!hasValue) {
      return false;
    } else if (arg == "--game") {
      options.bot.game = argv[++i];
    } else if (arg == "--levels") {
      if (!ParseLevels(argv[++i], options.levels)) return false;
    } else if (arg == "--assets") {
      options.bot.assets = argv[++i];
    } else if (arg == "--candidates") {
      options.bot.candidates = std::atoi(argv[++i]);
    } else if (arg == "--refine") {
      options.bot.refine = std::atoi(argv[++i]);
    } else if (arg == "--seed") {
      options.bot.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--parallel") {
      // A value that is not a number reads as 0, and with no workers no level would be played.
      options.parallel = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--write-doc") {
      options.doc = argv[++i];
    } else if (arg == "--work") {
      options.bot.workDir = argv[++i];
    } else if (arg == "--seeds") {
      if (!ParseLevels(argv[++i], options.seeds)) return false;
    } else if (arg == "--player") {
      options.player = argv[++i];
    } else if (arg == "--strength") {
      options.strength = argv[++i];
    } else if (arg == "--stop-floor") {
      options.stopFloor = std::atoi(argv[++i]);
    } else if (arg == "--screenshots") {
      options.screenshots = argv[++i];
    } else if (arg == "--time-limit") {
      options.timeLimit = std::atof(argv[++i]);
    } else {
      return false;
    }
  }
  if (options.endless) {
    // Filled in only after the loop, because --seeds inserts into the set and would otherwise add
    // to the defaults instead of replacing them.
    if (options.seeds.empty()) options.seeds = {1, 2, 3};
    const bool strengthKnown = options.strength == "casual" || options.strength == "good" ||
                               options.strength == "great" || options.strength == "both" || options.strength == "all";
    const bool playerKnown = options.player == "guide" || options.player == "preview";
    // Endless play refuses a level list. It does not check the candidate count, since SetStrength
    // supplies its own and --candidates has no effect there.
    return !options.bot.game.empty() && options.levels.empty() && strengthKnown && playerKnown;
  }
  return !options.bot.game.empty() && !options.levels.empty() && options.bot.candidates >= 2;
}

// How many aims a player looks at before a volley, how far its finger slips and whether it looks
// past the guide. A casual player weighs a few aims, a good one several, a great one many and then
// closer ones.
void SetStrength(EndlessSettings& s) {
  struct Strength {
    const char* name;
    int candidates, refine;
    double aimError;
    bool foresight;
  };
  // Both tables need the same number of rows: the loop below picks one of them with a conditional,
  // which yields an array it can walk only if the two array types match.
  static const Strength kGuide[] = {
      {"casual", 7, 0, 3.0, false}, {"good", 13, 0, 1.5, false}, {"great", 31, 2, 0.5, true}};
  static const Strength kPreview[] = {
      {"casual", 3, 2, 0, false}, {"good", 7, 0, 0, false}, {"great", 21, 2, 0, false}};
  // A name found in neither table would leave the settings at their defaults; Parse has already
  // refused such names.
  for (const Strength& strength : s.player == "guide" ? kGuide : kPreview)
    if (s.strength == strength.name) {
      s.candidates = strength.candidates;
      s.refine = strength.refine;
      s.aimError = strength.aimError;
      s.foresight = strength.foresight;
    }
}

// One endless game per strength and seed, P at a time.
int RunEndless(const Options& options) {
  std::vector<EndlessSettings> games;
  for (const std::string strength : {"casual", "good", "great"}) {
    // "both" leaves out casual, so with the three default seeds it makes six games, and "all"
    // makes nine.
    const bool chosen = options.strength == strength || options.strength == "all" ||
                        (options.strength == "both" && strength != "casual");
    if (!chosen) continue;
    for (int seed : options.seeds) {
      EndlessSettings s;
      s.game = options.bot.game;
      s.assets = options.bot.assets;
      s.player = options.player;
      s.strength = strength;
      SetStrength(s);
      s.seed = static_cast<uint64_t>(seed);
      s.stopFloor = options.stopFloor;
      s.wallLimit = options.timeLimit;
      s.verbose = options.bot.verbose;
      s.screenshots = options.screenshots;
      // Player, strength and seed together are unique within a run, so games played side by side
      // never share a folder.
      s.workDir = options.bot.workDir + "/endless-" + s.player + "-" + s.strength + "-" + std::to_string(seed);
      games.push_back(s);
    }
  }
  // Sized before the threads start and never resized, so each worker can store into its own slot
  // without the lock.
  std::vector<EndlessResult> results(games.size());
  // One mutex guards both the next index and the console output.
  std::mutex print;
  size_t next = 0;
  auto work = [&]() {
    while (true) {
      size_t index;
      {
        // The lock covers only the taking of an index and is released before the game is played;
        // held any longer, it would make the games run one after another.
        std::lock_guard<std::mutex> lock(print);
        if (next >= games.size()) return;
        index = next++;
      }
      const EndlessSettings& game = games[index];
      results[index] = game.player == "guide" ? GuidePlayer(game).Play() : EndlessBot(game).Play();
      std::lock_guard<std::mutex> lock(print);
      std::cout << EndlessReport::Line(results[index]) << std::endl;
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < std::min<int>(options.parallel, static_cast<int>(games.size())); ++w) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  // The games' folders lie below this one, so it goes only after all workers have joined. A
  // verbose run keeps it for inspection.
  if (!options.bot.verbose) std::filesystem::remove_all(options.bot.workDir);
  bool allDone = true;
  // With a stop floor of 100, a game lost on floor 99 fails the run. Without one, a loss or the
  // time limit is a normal end. A replay mismatch fails the run in both cases.
  for (const EndlessResult& r : results)
    allDone &= r.replayMismatches == 0 &&
               (options.stopFloor > 0 ? r.floor >= options.stopFloor : (r.lost || r.note == "time limit"));
  if (!options.doc.empty()) {
    std::ostringstream settings;
    // The set is sorted, so these are the lowest and highest seeds; seeds 2 and 9 read as "2 to 9
    // (2 a strength)".
    settings << "The " << options.player << " player on the shipped table, seeds " << *options.seeds.begin() << " to "
             << *options.seeds.rbegin() << " (" << options.seeds.size() << " a strength), a time limit of "
             << options.timeLimit << " s a game (`quellzor-levelcheck --endless`):";
    std::string error;
    if (!EndlessReport::UpdateDoc(options.doc, results, settings.str(), &error)) {
      std::cerr << "quellzor-levelcheck: " << error << "\n";
      // Status 2 sets a document that could not be updated apart from status 3, a run that fell
      // short.
      return 2;
    }
  }
  return allDone ? 0 : 3;
}

}  // namespace

// Plays the chosen levels on a pool of threads, then prints the tally and updates the document if
// one was named. Endless play branches off before any of this and returns its own exit status.
int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 1;
  }
  if (options.endless) return RunEndless(options);
  // Copied from the set so that workers can reach a level by index; results uses the same index,
  // which keeps it in level order whichever game ends first.
  const std::vector<int> levels(options.levels.begin(), options.levels.end());
  std::vector<LevelResult> results(levels.size());
  std::mutex print;
  size_t next = 0;
  // Each worker takes the next level to play until none is left.
  auto work = [&]() {
    // Each worker has its own bot and plays its levels one after another with it.
    LevelBot bot(options.bot);
    while (true) {
      size_t index;
      {
        std::lock_guard<std::mutex> lock(print);
        if (next >= levels.size()) return;
        index = next++;
      }
      results[index] = bot.Play(levels[index]);
      // Taken again so that lines from different workers do not mix; they appear in the order the
      // levels finish.
      std::lock_guard<std::mutex> lock(print);
      std::cout << LevelReport::Line(results[index]) << std::endl;
    }
  };
  std::vector<std::thread> workers;
  // More threads than levels would find nothing to take.
  for (int w = 0; w < std::min<int>(options.parallel, static_cast<int>(levels.size())); ++w)
    workers.emplace_back(work);
  // Results may be read and the scratch folders removed only once every worker is done.
  for (std::thread& worker : workers) worker.join();
  std::filesystem::remove_all(options.bot.workDir);

  int won = 0;
  for (const LevelResult& r : results) won += r.won ? 1 : 0;
  std::cout << won << " of " << results.size() << " levels won" << std::endl;
  if (!options.doc.empty()) {
    std::string error;
    const std::string settings = "Played by `quellzor-levelcheck` with " + std::to_string(options.bot.candidates) +
                                 " candidate directions and " + std::to_string(2 * options.bot.refine) +
                                 " closer ones around each of the best two per volley, game seed " +
                                 std::to_string(options.bot.seed) + ".";
    if (!LevelReport::UpdateDoc(options.doc, options.bot.assets, results, settings, &error)) {
      std::cerr << "quellzor-levelcheck: " << error << "\n";
      return 2;
    }
  }
  return won == static_cast<int>(results.size()) ? 0 : 3;
}
