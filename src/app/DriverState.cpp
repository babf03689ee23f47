/*
 * Stores the contributors as a list of key and function pairs and runs them to build the state
 * answer.
 */
#include "app/DriverState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<std::string, DriverState::Contributor>>& Entries() {
  static std::vector<std::pair<std::string, DriverState::Contributor>> entries;
  return entries;
}

}  // namespace

void DriverState::Register(const std::string& key, Contributor contributor) {
  auto& entries = Entries();
  // Replacing in place keeps the key's position in the list.
  auto it = std::find_if(entries.begin(), entries.end(), [&](auto& e) { return e.first == key; });
  if (it != entries.end())
    it->second = std::move(contributor);
  else
    entries.emplace_back(key, std::move(contributor));
}

void DriverState::Fill(nlohmann::json& state) {
  for (auto& [key, contributor] : Entries()) {
    nlohmann::json value = contributor();
    // A key already present in state is overwritten.
    if (!value.is_null()) state[key] = std::move(value);
  }
}
