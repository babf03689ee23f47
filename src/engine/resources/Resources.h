#pragma once
// Game data by path under the asset root ("Config/mission", "Sprites/ball1"), and the template
// builders ("Prefab/shop") that scenes/ registers. Text and bytes are read from disk on request;
// templates create fresh objects each time.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Texture;

class Resources {
 public:
  using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

  /// The asset root (EngineConfig::assetsDir).
  static const std::string& root();
  /// Text of "PATH" or "PATH.txt" under the root; nullopt (and a log line) when missing.
  static std::optional<std::string> LoadText(const std::string& path);
  /// Bytes of "PATH" or "PATH.bytes" under the root; nullopt when missing.
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
  /// Texture "PATH.png" under the root, cached; nullptr when missing.
  static Texture* LoadTexture(const std::string& path);

  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  /// Builds a new instance of the template under parent; nullptr (and a log line) when unknown.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace engine
