#pragma once
// The small key-value store of device settings, one file in the data directory. Every Set writes
// the whole file atomically (temporary file, flush, rename), so a crash leaves the old or the new one.
#include <string>

namespace engine {

class SettingsStore {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  /// Re-reads the file (the store is read once, lazily, otherwise).
  static void Reload();
};

}  // namespace engine
