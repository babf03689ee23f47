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

#include "LevelBot.h"
#include "LevelReport.h"

namespace {

constexpr const char* kUsage =
    "usage: quellzor-levelcheck --game PROGRAM [--levels LIST | --all] [--assets DIR] [--candidates K]\n"
    "                           [--refine R] [--seed N] [--parallel P] [--write-doc FILE] [--work DIR]\n"
    "                           [--verbose]\n"
    "Plays each level of LIST (\"1,5,20-30\") through the headless game and prints one line per\n"
    "level. Before every volley it tries K directions (default 21) in resumed copies of the saved\n"
    "board, then R closer ones on each side of the two best (default 2), and shoots the best one. --parallel plays P levels at once. --write-doc puts the results\n"
    "into the table of FILE (docs/levels.md). Exit status: 0 when every level was won, 3 when one\n"
    "was not, 1 for a usage error.\n";

struct Options {
  BotSettings bot;
  std::set<int> levels;
  int parallel = 1;
  std::string doc;
};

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

bool Parse(int argc, char** argv, Options& options) {
  options.bot.assets = QZ_SOURCE_ASSETS_DIR;
  options.bot.workDir = std::filesystem::temp_directory_path().string() + "/quellzor-levelcheck-" +
                        std::to_string(getpid());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--all") {
      for (int level = 1; level <= 200; ++level) options.levels.insert(level);
    } else if (arg == "--verbose") {
      options.bot.verbose = true;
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
      options.parallel = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--write-doc") {
      options.doc = argv[++i];
    } else if (arg == "--work") {
      options.bot.workDir = argv[++i];
    } else {
      return false;
    }
  }
  return !options.bot.game.empty() && !options.levels.empty() && options.bot.candidates >= 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 1;
  }
  const std::vector<int> levels(options.levels.begin(), options.levels.end());
  std::vector<LevelResult> results(levels.size());
  std::mutex print;
  size_t next = 0;
  // Each worker takes the next level to play until none is left.
  auto work = [&]() {
    LevelBot bot(options.bot);
    while (true) {
      size_t index;
      {
        std::lock_guard<std::mutex> lock(print);
        if (next >= levels.size()) return;
        index = next++;
      }
      results[index] = bot.Play(levels[index]);
      std::lock_guard<std::mutex> lock(print);
      std::cout << LevelReport::Line(results[index]) << std::endl;
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < std::min<int>(options.parallel, static_cast<int>(levels.size())); ++w) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  std::filesystem::remove_all(options.bot.workDir);

  int won = 0;
  for (const LevelResult& r : results) won += r.won ? 1 : 0;
  std::cout << won << " of " << results.size() << " levels won" << std::endl;
  if (!options.doc.empty()) {
    std::string error;
    const std::string settings = "Played by `quellzor-levelcheck` with " + std::to_string(options.bot.candidates) +
                                 " candidate directions and " +
                                 std::to_string(2 * options.bot.refine) + " closer ones around each of the best two per volley, game seed " +
                                 std::to_string(options.bot.seed) + ".";
    if (!LevelReport::UpdateDoc(options.doc, options.bot.assets, results, settings, &error)) {
      std::cerr << "quellzor-levelcheck: " << error << "\n";
      return 2;
    }
  }
  return won == static_cast<int>(results.size()) ? 0 : 3;
}
