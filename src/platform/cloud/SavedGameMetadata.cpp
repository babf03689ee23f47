/*
 * Turns a saved game's metadata into a JSON object with one key per field, named like it, times
 * staying in milliseconds.
 */
#include "platform/cloud/SavedGameMetadata.h"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json MetadataJson(const SavedGameMetadata& m) {
  return {{"account", m.account},
          {"name", m.name},
          {"totalPlayedMs", m.totalPlayedMs},
          {"description", m.description},
          {"lastModifiedMs", m.lastModifiedMs},
          {"revision", m.revision},
          {"size", m.size}};
}

}  // namespace platform
