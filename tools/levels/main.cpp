// quellzor-levels: makes the shipped levels from the design table and the drawings, writes the
// map files and the start-ball table, and prints levels as the player sees them.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "AsciiBoard.h"
#include "CellKind.h"
#include "LevelFiles.h"
#include "LevelGenerator.h"

namespace {

constexpr const char* kUsage =
    "usage: quellzor-levels write   [--assets DIR] [--seed N] [--shapes FILE]\n"
    "       quellzor-levels print N [--shipped] [--assets DIR] [--seed N] [--shapes FILE]\n"
    "       quellzor-levels summary [--seed N] [--shapes FILE]\n"
    "write: generates levels 1-200 and writes Config/mapdata1.txt, mapdata2.bytes, mapdata3.bytes\n"
    "       and ball_starting.txt under the asset folder (default: the source tree's assets/).\n"
    "print: draws level N; with --shipped it is read from the asset folder's files as the game\n"
    "       reads it, else generated.\n"
    "summary: one line per level: balls, rows, bricks, their total strength and the pieces used.\n";

struct Options {
  std::string command;
  int level = 0;
  bool shipped = false;
  // This default and the next are set at compile time by macros; --assets and --shapes replace
  // them.
  std::string assets = QZ_SOURCE_ASSETS_DIR;
  std::string shapes = QZ_LEVEL_SHAPES;
  uint64_t seed = LevelPlan::kDefaultSeed;
};

// Fills options and returns false if the command line is unusable, in which case main prints the
// usage text. Flags may come in any order after the command and its level, and a repeated flag
// keeps its last value.
bool ParseOptions(const std::vector<std::string>& args, Options& options) {
  if (args.empty()) return false;
  options.command = args[0];
  size_t i = 1;
  if (options.command == "print") {
    if (args.size() < 2) return false;
    // atoi gives 0 for text that is no number, so "print abc" is turned down by the range check at
    // the end.
    options.level = std::atoi(args[1].c_str());
    i = 2;
  }
  for (; i < args.size(); ++i) {
    // A flag that needs a value but stands last matches no branch below and ends in the final
    // else, so args[++i] stays in range.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--shipped")
      options.shipped = true;
    else if (args[i] == "--assets" && hasValue)
      options.assets = args[++i];
    else if (args[i] == "--shapes" && hasValue)
      options.shapes = args[++i];
    else if (args[i] == "--seed" && hasValue)
      options.seed = std::strtoull(args[++i].c_str(), nullptr, 10);
    else
      return false;
  }
  return options.command == "write" || options.command == "summary" ||
         (options.command == "print" && options.level >= 1 && options.level <= LevelPlan::kLevelCount);
}

// Adds a symbol once for each listed code found in the grid, in the order of the list, however
// many cells hold it.
std::string Pieces(const LevelGrid& grid) {
  std::string pieces;
  for (int32_t code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 24})
    if (grid.Contains(code)) pieces += CellKind::Symbol(code);
  return pieces;
}

std::string Title(int level, const LevelGrid& grid, int balls) {
  return "Level " + std::to_string(level) + ": " + std::to_string(balls) + " balls, " + std::to_string(grid.Rows()) +
         " rows, " + std::to_string(grid.BrickCount()) + " bricks, strength " + std::to_string(grid.BrickStrength()) +
         ", pieces " + Pieces(grid);
}

// Draws the generated level, or with --shipped the one read from the asset folder. Levels count
// from 1 and the vectors from 0, hence the - 1; ParseOptions has already checked the range.
int Print(const Options& options, const GeneratedLevels& levels) {
  LevelGrid grid = levels.grids[options.level - 1];
  int balls = levels.balls[options.level - 1];
  if (options.shipped) {
    std::string error;
    std::optional<LevelGrid> read = LevelFiles::ReadLevel(options.assets, options.level, &error);
    std::optional<std::vector<int>> table = LevelFiles::ReadBallTable(options.assets, &error);
    // The size test comes last because table may only be dereferenced once it is known to hold a
    // value. A short table sets no error text here, which is why the message has a fallback.
    if (!read || !table || static_cast<int>(table->size()) < options.level) {
      std::cerr << "quellzor-levels: " << (error.empty() ? "ball_starting is too short" : error) << "\n";
      return 2;
    }
    // Grid and balls are replaced together, after both reads have passed, so the title describes
    // the same source as the picture.
    grid = *read;
    balls = (*table)[options.level - 1];
  }
  std::cout << AsciiBoard::Draw(grid, Title(options.level, grid, balls));
  return 0;
}

// Writes the files, then compares each level with its generated grid. The first level that differs
// ends the run with status 2, and the files already written stay in place.
int Write(const Options& options, const GeneratedLevels& levels) {
  std::string error;
  if (!LevelFiles::Write(options.assets, levels.grids, levels.balls, &error)) {
    std::cerr << "quellzor-levels: " << error << "\n";
    return 2;
  }
  // Read every level back the way the game reads it before calling the files good.
  for (int level = 1; level <= LevelPlan::kLevelCount; ++level) {
    std::optional<LevelGrid> read = LevelFiles::ReadLevel(options.assets, level, &error);
    // The comparison also catches a level that reads without an error but comes back with
    // different cells.
    if (!read || !(*read == levels.grids[level - 1])) {
      std::cerr << "quellzor-levels: level " << level << " does not read back: " << error << "\n";
      return 2;
    }
  }
  std::cout << "wrote " << LevelPlan::kLevelCount << " levels under " << options.assets << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::cerr << kUsage;
    return 1;
  }
  std::string error;
  // Generation runs before the command is looked at, so even print with --shipped returns 2 when
  // it fails.
  std::optional<GeneratedLevels> levels = LevelGenerator::Generate(options.shapes, options.seed, &error);
  if (!levels) {
    std::cerr << "quellzor-levels: " << error << "\n";
    return 2;
  }
  if (options.command == "print") return Print(options, *levels);
  if (options.command == "write") return Write(options, *levels);
  // Only summary gets this far, since ParseOptions accepts three commands and the other two have
  // returned.
  for (int level = 1; level <= LevelPlan::kLevelCount; ++level)
    std::cout << Title(level, levels->grids[level - 1], levels->balls[level - 1]) << "\n";
  return 0;
}
