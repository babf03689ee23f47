/*
 * Keeps the entries in a deque and, beside it, a hash index from key to position; the positions
 * hold because single entries are never erased and Clear empties both.
 */
#include "data/MsgStateMap.h"

void MsgStateMap::Set(int key, std::optional<MsgState> value) {
  const auto [it, inserted] = index_.try_emplace(key, entries_.size());
  if (inserted) {
    // Appending to a deque leaves references to existing elements valid, which pointers returned
    // by Find rely on.
    entries_.emplace_back(key, std::move(value));
  } else {
    entries_[it->second].second = std::move(value);
  }
}

MsgState* MsgStateMap::Find(int key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  auto& value = entries_[it->second].second;
  return value ? &*value : nullptr;
}

const MsgState* MsgStateMap::Find(int key) const { return const_cast<MsgStateMap*>(this)->Find(key); }

bool MsgStateMap::ContainsKey(int key) const { return index_.contains(key); }

void MsgStateMap::Clear() {
  entries_.clear();
  index_.clear();
}
