#pragma once
// The settings file behind SettingsStore: "settings" in the data directory, one
// "key=type:value" line per entry (type i, f or s; backslash escapes for \, =, newlines).
// Owned by the EngineContext; read on first use, rewritten atomically on every change.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class SettingsFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  /// dataDir empty: the settings live in memory only.
  explicit SettingsFile(std::string dataDir);

  const Value* Find(const std::string& key);
  void Set(const std::string& key, Value value);
  void Erase(const std::string& key);
  /// Reads the file again now.
  void Reload();
  const std::string& path() const { return path_; }

  static std::string Serialize(const Values& values);
  /// The entries of a file's text, or nullopt with the reason in error.
  static std::optional<Values> Parse(const std::string& text, std::string& error);

 private:
  void EnsureLoaded();
  void Write();
  void KeepAside(const std::string& reason);

  std::string dataDir_;
  std::string path_;
  bool loaded_ = false;
  Values values_;
};

}  // namespace engine
