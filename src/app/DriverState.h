#pragma once
// Contributors to the driver's "state" answer: each adds one key (the demo's ball counts, later the
// mode controller's board lists and the player record). Registered by each scene's driver hooks at
// start-up; static for the whole process.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class DriverState {
 public:
  /// Returns the value of its key, or null to leave the key out (its scene is not loaded).
  using Contributor = std::function<nlohmann::json()>;

  /// Registers (or replaces) the contributor of key.
  static void Register(const std::string& key, Contributor contributor);
  /// Adds every contributor's key to state, in the order they were registered.
  static void Fill(nlohmann::json& state);
};
