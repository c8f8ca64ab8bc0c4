#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace engine::ui {

/// A list of actions run in the order they were added (a button's onClick).
/// Listeners may add or remove listeners while it runs: removed ones are
/// skipped at once, added ones run from the next Invoke.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    entries_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    for (Entry& e : entries_)
      if (e.id == id) e.listener = nullptr;
    Compact();
  }
  void RemoveAllListeners() {
    for (Entry& e : entries_) e.listener = nullptr;
    Compact();
  }
  std::size_t ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.listener); }));
  }

  void Invoke(Args... args) {
    ++invoking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (entries_[i].listener) {
        Listener copy = entries_[i].listener;  // the listener may remove itself while it runs
        copy(args...);
      }
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  void Compact() {
    if (invoking_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
  }
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace engine::ui
