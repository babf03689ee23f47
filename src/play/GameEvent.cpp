#include "play/GameEvent.h"

#include <algorithm>

GameEvent::Token GameEvent::Subscribe(std::function<void()> handler) {
  const Token token = next_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void GameEvent::Unsubscribe(Token token) {
  if (token == kNoToken) return;
  std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
}

bool GameEvent::IsSubscribed(Token token) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [token](const auto& h) { return h.first == token; });
}

void GameEvent::Raise() {
  // A snapshot, so that handlers may change the list; each is checked again before its call.
  const auto snapshot = handlers_;
  for (const auto& [token, handler] : snapshot)
    if (IsSubscribed(token)) handler();
}
