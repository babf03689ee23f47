#pragma once
// An assets folder for a bench run: the shipped tables and pictures with a level 1 of the bench's
// own board and start-ball count, so that a bench plays exactly the board it measures.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/LevelMapText.h"

class BenchAssets {
 public:
  /// keys and values give level 1's cells as the level map stores them; balls is its volley.
  static void Write(const std::filesystem::path& assets, const std::vector<int32_t>& keys,
                    const std::vector<int32_t>& values, int balls) {
    const std::filesystem::path shipped = QZ_ASSETS_DIR;
    std::filesystem::create_directories(assets / "Config");
    for (const char* table : {"language.txt", "achievement.txt", "mission.txt", "shop_ball.txt", "endless.txt"})
      std::filesystem::copy_file(shipped / "Config" / table, assets / "Config" / table);
    std::filesystem::create_directory_symlink(shipped / "Sprites", assets / "Sprites");
    // A section ends where the next level's header begins, so an empty level 2 closes level 1.
    std::ofstream(assets / "Config" / "mapdata1.txt", std::ios::binary)
        << LevelMapText::FormatSection(1, keys, values) + LevelMapText::FormatSection(2, {}, {});
    std::ofstream(assets / "ball_starting.txt") << balls << "\n";
  }
};
