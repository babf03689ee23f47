#pragma once
// The analytics events: each event is written as one JSON line {"name", "params", "time"} to
// "analytics.jsonl" in the data directory, the time being the local clock in seconds. One
// component in the start scene, kept for the whole process, reached through `Inis`.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class UmengManger : public engine::Component {
 public:
  static engine::Handle<UmengManger> Inis;
  static constexpr const char* kFileName = "analytics.jsonl";

  /// Becomes the one instance (or destroys a second copy) and survives scene loads.
  void Awake() override;
  void OnDestroy() override;

  /// One event, with or without parameters.
  void CustomEvent(const std::string& name, const std::map<std::string, int>& params = {});
  /// The game's event pair: name alone, then name + "_level" with {"level_number": level}.
  void LevelEvent(const std::string& name, int level);
  /// The log file's path.
  static std::string FilePath();
};
