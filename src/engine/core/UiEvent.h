#pragma once
// A list of listeners called in the order they were added, like the events a scene binds to a
// button or a slider ("onClick calls UIShop.CloseBtnClick"). Owned by the control that raises it.
// Listeners may add or remove listeners while the event runs; the change applies to the next run.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  /// Adds a listener taking the event's arguments, or none; returns an id for RemoveListener.
  template <class F>
  int AddListener(F&& listener) {
    std::function<void(Args...)> call;
    if constexpr (std::is_invocable_v<F&, Args...>) {
      call = std::forward<F>(listener);
    } else {
      static_assert(std::is_invocable_v<F&>, "a listener takes the event's arguments or none");
      call = [f = std::forward<F>(listener)](Args...) mutable { f(); };
    }
    listeners_.push_back({++lastId_, std::move(call)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& e : snapshot) e.call(args...);
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> call;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
