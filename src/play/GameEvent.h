#pragma once
// An event without arguments that play objects subscribe to: the controller's speed-up and recall
// events, the ball class's end of a volley. Subscribers are keyed by their owner, so an owner can
// leave with Unsubscribe(this); a subscriber may unsubscribe (itself or others) while it is raised.
// Owned by the class whose static it is; lives for the whole process.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class GameEvent {
 public:
  using Handler = std::function<void()>;

  /// Adds a handler for owner. Subscribing twice adds it twice, as delegate lists do.
  void Subscribe(const void* owner, Handler handler) { entries_.push_back({owner, std::move(handler), next_++}); }
  /// Removes every handler of owner.
  void Unsubscribe(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  /// Calls the handlers subscribed when the raise began, in subscription order, skipping those
  /// unsubscribed meanwhile.
  void Raise() {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      const bool stillThere = std::any_of(entries_.begin(), entries_.end(),
                                          [&](const Entry& live) { return live.serial == e.serial; });
      if (stillThere) e.handler();
    }
  }
  bool HasSubscribers() const { return !entries_.empty(); }
  int SubscriberCount() const { return static_cast<int>(entries_.size()); }
  /// Forgets every handler (a test starting a fresh game in the same process).
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
    unsigned long long serial;
  };
  std::vector<Entry> entries_;
  unsigned long long next_ = 0;
};
