#pragma once
#include <deque>
#include <functional>
#include <utility>

namespace engine {

/// Listeners that can be added and removed by id, also from inside a call:
/// one added during a call is not called until the next, one removed is not
/// called again.
template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    entries_.push_back({++lastId_, std::move(callback)});
    return lastId_;
  }
  void Remove(int id) {
    for (Entry& e : entries_)
      if (e.id == id) e.callback = nullptr;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();  // a deque keeps running callbacks in place while it grows
    for (std::size_t i = 0; i < count; ++i)
      if (entries_[i].callback) entries_[i].callback(args...);
    if (--depth_ == 0) Compact();
  }
  bool empty() const {
    for (const Entry& e : entries_)
      if (e.callback) return false;
    return true;
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
  }
  std::deque<Entry> entries_;
  int lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
