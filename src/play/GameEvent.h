#pragma once
// An event without arguments that play objects subscribe to: the controller's speed-up and recall
// events, the ball class's end of a volley. Each subscription returns a token to leave with; a
// handler may subscribe or unsubscribe (itself or others) while the event is raised. Owned by the
// class whose static it is; lives for the whole process.
#include <functional>
#include <utility>
#include <vector>

class GameEvent {
 public:
  using Token = unsigned long long;
  static constexpr Token kNoToken = 0;

  /// Adds a handler; subscribing the same function twice adds it twice, as delegate lists do.
  Token Subscribe(std::function<void()> handler);
  /// Removes that subscription; kNoToken and tokens already gone are ignored.
  void Unsubscribe(Token token);
  bool IsSubscribed(Token token) const;
  /// Calls the handlers subscribed when the raise began, in subscription order, skipping those
  /// unsubscribed meanwhile.
  void Raise();
  bool HasSubscribers() const { return !handlers_.empty(); }
  int SubscriberCount() const { return static_cast<int>(handlers_.size()); }

 private:
  std::vector<std::pair<Token, std::function<void()>>> handlers_;
  Token next_ = kNoToken + 1;
};
