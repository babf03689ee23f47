#pragma once
// The player record's map from an id to a MsgState (missions and achievement tiers). Entries keep
// the order in which their keys were first inserted, which is the order they are written in;
// storing under a known key keeps its place, and only Clear removes entries. A value may be absent
// (an entry read without one). Owned by MsgPlayer; references to values stay valid until Clear.
#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

#include "data/MsgState.h"

class MsgStateMap {
 public:
  using Entry = std::pair<int, std::optional<MsgState>>;

  /// Stores value under key: a new key goes to the end of the order.
  void Set(int key, std::optional<MsgState> value);
  /// The state stored under key; nullptr when the key is missing or its value absent.
  MsgState* Find(int key);
  const MsgState* Find(int key) const;
  bool ContainsKey(int key) const;
  void Clear();

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// Entries in insertion order; change values through Find or Set.
  std::deque<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::deque<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const MsgStateMap& other) const { return entries_ == other.entries_; }

 private:
  std::deque<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;
};
