/*
 * Gives typed access to the settings held by the current EngineContext. Each call looks the
 * SettingsFile up anew through File, so nothing is cached here across an engine restart, and the
 * engine has to be initialised first. The getters share one template that falls back to the
 * caller's default.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/runtime/EngineContext.h"

namespace engine {

namespace {

SettingsFile& File() { return EngineContext::Get().settings; }

// A key stored with another type reads as missing, as a typed store should.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
  const SettingsFile::Value* value = File().Find(key);
  if (!value) return defaultValue;
  // The stored type has to match exactly: an int 5 read with GetFloat gives the default, not 5.0,
  // although HasKey is true.
  const T* typed = std::get_if<T>(value);
  return typed ? *typed : defaultValue;
}

}  // namespace

bool SettingsStore::HasKey(const std::string& key) { return File().Find(key) != nullptr; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

void SettingsStore::SetInt(const std::string& key, int value) { File().Set(key, value); }

float SettingsStore::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

void SettingsStore::SetFloat(const std::string& key, float value) { File().Set(key, value); }

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { File().Set(key, value); }

void SettingsStore::DeleteKey(const std::string& key) { File().Erase(key); }

void SettingsStore::Reload() { File().Reload(); }

}  // namespace engine
