#pragma once
// What the cloud service tells about one saved game: whose it is, its name, the played time and
// description the game last committed, when it changed and its revision (0: never committed).
// A plain value handed to the game with every open, commit and selection.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

struct SavedGameMetadata {
  std::string account;
  std::string name;
  int64_t totalPlayedMs = 0;
  std::string description;
  int64_t lastModifiedMs = 0;  // milliseconds since 1970 UTC
  uint64_t revision = 0;
  uint64_t size = 0;  // bytes of the saved data
};

/// The change a commit makes to the metadata besides the data.
struct SavedGameMetadataUpdate {
  int64_t totalPlayedMs = 0;
  std::string description;
};

/// The metadata as one JSON object: the saved game's header line on disk and the driver's view.
nlohmann::json MetadataJson(const SavedGameMetadata& m);

}  // namespace platform
