/*
 * Holds the conditions in one map, shared by the three methods and built on first use.
 */
#include "app/DriverConditions.h"

#include <map>

namespace {

struct Entry {
  std::string description;
  DriverConditions::Condition holds;
};

std::map<std::string, Entry>& Entries() {
  static std::map<std::string, Entry> entries;
  return entries;
}

}  // namespace

void DriverConditions::Register(const std::string& name, const std::string& description, Condition holds) {
  Entries()[name] = Entry{description, std::move(holds)};
}

const DriverConditions::Condition* DriverConditions::Find(const std::string& nameWithArgument, std::string& argument) {
  const auto colon = nameWithArgument.find(':');
  // "scene:Main" gives "scene" and "Main"; with no colon, npos as the length takes the whole text.
  // Later colons stay in the argument.
  const std::string name = nameWithArgument.substr(0, colon);
  argument = colon == std::string::npos ? "" : nameWithArgument.substr(colon + 1);
  auto it = Entries().find(name);
  // Map entries do not move, so the pointer survives registrations under other names.
  return it == Entries().end() ? nullptr : &it->second.holds;
}

std::vector<std::pair<std::string, std::string>> DriverConditions::List() {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [name, e] : Entries()) out.emplace_back(name, e.description);
  return out;
}
