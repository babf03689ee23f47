/*
 * Keeps the operations in one list that Add fills and Invoke searches by component, then by
 * registration. The stored matcher decides whether an entry fits a component, and its op then does
 * the call.
 */
#include "app/DriverOps.h"

#include <algorithm>

namespace {

struct Entry {
  std::string className;
  std::string opName;
  DriverOps::Matcher matches;
  DriverOps::Op op;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

void DriverOps::Add(const std::string& className, const std::string& opName, Matcher matches, Op op) {
  auto& entries = Entries();
  auto same = [&](const Entry& e) { return e.className == className && e.opName == opName; };
  // Erasing the old entry first keeps each pair of class and name unique; the replacement goes to
  // the end of the list.
  entries.erase(std::remove_if(entries.begin(), entries.end(), same), entries.end());
  entries.push_back({className, opName, std::move(matches), std::move(op)});
}

std::optional<DriverOps::Json> DriverOps::Invoke(engine::GameObject& object, const std::string& className,
                                                 const std::string& opName, const Json& args) {
  for (auto& component : object.components()) {
    for (auto& e : Entries()) {
      if (e.opName != opName || (!className.empty() && e.className != className)) continue;
      // The first match ends the search, so with an empty className the order of the components
      // decides before the order of registration.
      if (e.matches(*component)) return e.op(*component, args);
    }
  }
  return std::nullopt;
}

std::vector<std::string> DriverOps::List() {
  std::vector<std::string> names;
  for (auto& e : Entries()) names.push_back(e.className + "." + e.opName);
  std::sort(names.begin(), names.end());
  return names;
}
