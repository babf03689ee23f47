#pragma once
// The settings file behind SettingsStore: "settings" in the data directory, one
// "key=type:value" line per entry (type i, f or s; backslash escapes for \, =, newlines).
// Owned by the EngineContext; read on first use, rewritten atomically at the end of a frame that
// changed it, on the engine's writer thread.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/files/FileWriter.h"

namespace engine {

class SettingsFile {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;

  /// dataDir empty: the settings live in memory only. writer must outlive the file.
  SettingsFile(std::string dataDir, FileWriter& writer);
  /// A change not yet written is queued, and the writer finishes it.
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  const Value* Find(const std::string& key);
  void Set(const std::string& key, Value value);
  void Erase(const std::string& key);
  /// Reads the file again now: a change not yet written is dropped, the file wins.
  void Reload();
  const std::string& path() const { return path_; }

  static std::string Serialize(const Values& values);
  /// The entries of a file's text, or nullopt with the reason in error.
  static std::optional<Values> Parse(const std::string& text, std::string& error);

 private:
  void EnsureLoaded();
  /// Marks the file due for the frame's end.
  void Write();
  void QueueWrite();
  void KeepAside(const std::string& reason);

  FileWriter& writer_;
  std::string dataDir_;
  std::string path_;
  bool loaded_ = false;
  bool due_ = false;
  Values values_;
};

}  // namespace engine
