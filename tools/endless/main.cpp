// quellzor-endless: writes the endless floor table from its design, checks that the checked-in
// table is current, and prints what each floor makes on average.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EndlessFloorPlan.h"
#include "content/EndlessModeConfig.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: quellzor-endless write|check|summary [--assets DIR]\n"
    "write:   writes Config/endless.txt under the asset folder (default: the source tree's assets/)\n"
    "check:   fails when the asset folder's table differs from what write would make\n"
    "summary: one line per floor: expected bricks, special bricks, pickups and balls per row\n";

std::filesystem::path TablePath(const std::string& assets) {
  return std::filesystem::path(assets) / (std::string(EndlessModeConfig::kPath) + ".txt");
}

// The table read back with the game's own reader must give every designed floor, every map with
// the designed keys and running sums, and no line or part the reader would skip.
bool ReadsBack(const std::string& text, std::string& error) {
  bool logged = false;
  // The sink refers to the local flag, so it has to be replaced before this function returns. The
  // |= keeps the flag set even when Info messages follow.
  engine::Log::SetSink([&](engine::LogLevel level, const std::string&) { logged |= level != engine::LogLevel::Info; });
  std::vector<EndlessModeConfig> floors = EndlessModeConfig::ReadTable(text);
  engine::Log::SetSink({});
  if (logged) return error = "the game's reader reports a bad line or part", false;
  // Comes before the loop, which indexes floors up to kFloorCount - 1 with no check of its own.
  if (floors.size() != EndlessFloorPlan::kFloorCount) return error = "floor count differs", false;
  for (int f = 1; f <= EndlessFloorPlan::kFloorCount; ++f) {
    EndlessFloorPlan::FloorWeights design = EndlessFloorPlan::Floor(f);
    std::vector<const WeightMap*> maps = std::as_const(floors[f - 1]).Maps();
    for (size_t j = 0; j < design.size(); ++j) {
      if (design[j].empty()) return error = "floor " + std::to_string(f) + " has an empty map", false;
      EndlessFloorPlan::Weights read;
      // Subtracting the sum before turns running sums back into weights: map 3 of floor 1 is
      // designed as 7:50 and 8:50, reads as 50 and 100, and comes back as 50 and 50. The
      // comparison is by position, so keys in another order differ too.
      int previous = 0;
      for (const auto& [key, upTo] : *maps[j]) {
        read.emplace_back(key, upTo - previous);
        previous = upTo;
      }
      if (read != design[j])
        return error = "floor " + std::to_string(f) + " map " + std::to_string(j) + " differs", false;
    }
  }
  return true;
}

int Write(const std::string& assets) {
  const std::string text = EndlessFloorPlan::TableText();
  std::string error;
  // Checked before the file is opened, because trunc empties the old table at once; a design that
  // fails here leaves that table untouched.
  if (!ReadsBack(text, error)) {
    std::cerr << "quellzor-endless: " << error << "\n";
    return 2;
  }
  const std::filesystem::path path = TablePath(assets);
  // Binary mode keeps the "\r\n" of each line as built, on Windows too, and Check compares those
  // exact bytes.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so the one test below covers a failed open, write or
  // flush.
  out.close();
  if (!out) {
    std::cerr << "quellzor-endless: cannot write " << path << "\n";
    return 2;
  }
  std::cout << "wrote " << EndlessFloorPlan::kFloorCount << " floors to " << path.string() << "\n";
  return 0;
}

int Check(const std::string& assets) {
  const std::filesystem::path path = TablePath(assets);
  std::ifstream in(path, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  // A file that cannot be opened leaves the stream failed; an empty one differs from the table.
  // Both count as stale.
  if (!in || shipped.str() != EndlessFloorPlan::TableText()) {
    std::cerr << "quellzor-endless: " << path.string() << " is missing or stale: run quellzor-endless write\n";
    return 1;
  }
  std::cout << path.string() << " is current\n";
  return 0;
}

int Summary() {
  std::printf("floor  bricks  special  double  element  pickups  balls\n");
  for (int f = 1; f <= EndlessFloorPlan::kFloorCount; ++f) {
    EndlessFloorPlan::FloorWeights w = EndlessFloorPlan::Floor(f);
    const double special = EndlessFloorPlan::ExpectedCount(w[2]);
    const double pickups = EndlessFloorPlan::ExpectedCount(w[6]);
    // Bricks are general plus special. On floor 200 the special counts 0:32, 1:52, 2:16 give 0.84
    // a row, and double squares hold 75 of 100 in the type map, so the double column shows 0.63.
    std::printf("%5d  %6.2f  %7.2f  %6.2f  %7.2f  %7.2f  %5.2f\n", f, EndlessFloorPlan::ExpectedCount(w[0]) + special,
                special, special * EndlessFloorPlan::Share(w[3], {2}), EndlessFloorPlan::ExpectedCount(w[4]), pickups,
                pickups * EndlessFloorPlan::ExpectedCount(w[7]));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string assets = QZ_SOURCE_ASSETS_DIR;
  // The option is accepted after the command and with a folder; any other shape empties args, so
  // no command matches and the usage text is printed with exit code 1.
  if (args.size() == 3 && args[1] == "--assets")
    assets = args[2];
  else if (args.size() != 1)
    args.clear();
  const std::string command = args.empty() ? "" : args[0];
  if (command == "write") return Write(assets);
  if (command == "check") return Check(assets);
  if (command == "summary") return Summary();
  std::cerr << kUsage;
  return 1;
}
