#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// The components one per-frame hook runs on, in creation order. It may change
/// while it runs (a hook enables, disables or destroys others): a component
/// listed ahead of the one running waits for the next run, one listed after it
/// runs in this one, and one taken off before its turn does not run.
class HookList {
 public:
  void Insert(Component* component);
  void Remove(Component* component);
  /// Room for `count` components, so a list never grows while the game plays.
  void Reserve(std::size_t count) {
    if (items_.capacity() < count) items_.reserve(std::max(count, 2 * items_.capacity()));
  }
  std::size_t size() const { return items_.size(); }

  /// Calls visit(component) for each listed component created before `limit`.
  template <class Visit>
  void Run(std::uint64_t limit, Visit&& visit) {
    running_ = true;
    for (cursor_ = 0; cursor_ < static_cast<std::ptrdiff_t>(items_.size()); ++cursor_) {
      Component* c = items_[static_cast<std::size_t>(cursor_)];
      if (c->order_ >= limit) break;  // created while the hooks ran: from the next frame on
      visit(*c);
    }
    running_ = false;
  }

 private:
  std::ptrdiff_t Position(const Component* component) const;

  std::vector<Component*> items_;
  std::ptrdiff_t cursor_ = 0;  // the component being visited while running
  bool running_ = false;
};

}  // namespace engine
