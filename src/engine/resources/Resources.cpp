/*
 * Finds game data by short paths: text and bytes come from files under the asset root, textures
 * from the render system, and objects from registered builder functions. The root, the textures
 * and the templates are all reached through EngineContext, so the context must be set up before
 * these calls. Missing text, bytes or templates are logged and returned as an empty result.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include "engine/core/Log.h"
#include "engine/files/FileContents.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/EngineContext.h"

namespace engine {

namespace {

// The first of the candidate files under the asset root that exists, or an empty path.
std::filesystem::path FindAsset(const std::string& path, const char* extension) {
  std::filesystem::path base = std::filesystem::path(Resources::root()) / path;
  std::error_code error;
  // The exact name wins over the extended one. The extension is appended, not swapped: "a.b" is
  // tried as "a.b" and then "a.b.txt". Passing error keeps the check from throwing.
  for (std::filesystem::path candidate : {base, std::filesystem::path(base.string() + extension)})
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  return {};
}

// Shared by text and bytes, which differ only in the container filled. A missing file is a
// warning, an existing one that cannot be read an error; both give nullopt.
template <class Container>
std::optional<Container> ReadAsset(const std::string& path, const char* extension) {
  std::filesystem::path file = FindAsset(path, extension);
  if (file.empty()) {
    Log::Warning("Resources: no asset '" + path + "' (nor '" + path + extension + "') under '" + Resources::root() +
                 "'");
    return std::nullopt;
  }
  const FileContents read = FileContents::Read(file.string());
  if (!read.ok()) {
    Log::Error("Resources: cannot read '" + file.string() + "': " + read.error);
    return std::nullopt;
  }
  return Container(read.bytes.begin(), read.bytes.end());
}

}  // namespace

const std::string& Resources::root() { return EngineContext::Get().config.assetsDir; }

std::optional<std::string> Resources::LoadText(const std::string& path) {
  return ReadAsset<std::string>(path, ".txt");
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  return ReadAsset<std::vector<uint8_t>>(path, ".bytes");
}

Texture* Resources::LoadTexture(const std::string& path) {
  RenderSystem& render = *EngineContext::Get().render;
  // Sprites made in code are registered under their resource path; files are read on demand.
  if (Texture* made = render.FindTexture(path)) return made;
  // Unlike text and bytes, the extension is always added here, so callers pass "Sprites/ball1"
  // without ".png".
  return render.LoadTexture((std::filesystem::path(root()) / (path + ".png")).string());
}

// Registering a path again replaces its earlier builder.
void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  EngineContext::Get().templates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) { return EngineContext::Get().templates.contains(path); }

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
  auto& templates = EngineContext::Get().templates;
  auto it = templates.find(path);
  if (it == templates.end()) {
    Log::Error("Resources::Instantiate: no template '" + path + "' is registered");
    return nullptr;
  }
  // The copy keeps the running function alive even if the builder registers a new one under this
  // same path.
  TemplateBuilder builder = it->second;  // a builder may register more templates
  return builder(parent);
}

}  // namespace engine
