#include "services/UmengManger.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/SystemClock.h"

engine::Handle<UmengManger> UmengManger::Inis;

void UmengManger::Awake() {
  if (Inis && Inis.get() != this) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  Inis = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void UmengManger::OnDestroy() {
  if (Inis.get() == this) Inis.reset();
}

std::string UmengManger::FilePath() { return engine::Engine::config().dataDir + "/" + kFileName; }

void UmengManger::CustomEvent(const std::string& name, const std::map<std::string, int>& params) {
  nlohmann::json line = {{"name", name},
                         {"params", params.empty() ? nlohmann::json::object() : nlohmann::json(params)},
                         {"time", platform::SystemClock::NowLocalSeconds()}};
  std::ofstream out(FilePath(), std::ios::app);
  out << line.dump() << '\n';
  // Nothing in the game waits on analytics: a failed write is only noted.
  if (!out) engine::Log::Warning("analytics: cannot write " + FilePath());
}

void UmengManger::LevelEvent(const std::string& name, int level) {
  CustomEvent(name);
  CustomEvent(name + "_level", {{"level_number", level}});
}
