#pragma once
// A map that walks its entries in the order their keys were first stored: the configuration tables
// are visited in file order, and a row that replaces an earlier one keeps the earlier one's place.
// Owned by whoever holds the table; filled at start-up, read-only afterwards.
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return index_.contains(key); }
  std::size_t count(const Key& key) const { return index_.count(key); }

  /// The entry of key, or end().
  const_iterator find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  /// The value of key; asking for a key that is not stored is a programmer error (throws).
  const Value& at(const Key& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("OrderedMap::at: no such key");
    return entries_[it->second].second;
  }
  /// Stores a new key at the end; refuses (returns false, changes nothing) a key already stored.
  bool insert(const Key& key, Value value) {
    if (index_.contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  /// Stores the value under key: a new key goes to the end, a stored key keeps its place.
  void insert_or_assign(const Key& key, Value value) {
    auto it = index_.find(key);
    if (it == index_.end()) {
      insert(key, std::move(value));
    } else {
      entries_[it->second].second = std::move(value);
    }
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, std::size_t> index_;
};
