/*
 * Keeps the components sorted by order_, so a binary search finds a place and Run can stop at the
 * first one past its limit. Insert and Remove also shift the cursor of a run in progress, so that
 * no component is skipped or visited twice.
 */
#include "engine/core/HookList.h"

#include <algorithm>

namespace engine {

std::ptrdiff_t HookList::Position(const Component* component) const {
  const auto at = std::lower_bound(items_.begin(), items_.end(), component->order_,
                                   [](const Component* c, std::uint64_t order) { return c->order_ < order; });
  return at - items_.begin();
}

void HookList::Insert(Component* component) {
  const std::ptrdiff_t at = Position(component);
  items_.insert(items_.begin() + at, component);
  if (running_ && at <= cursor_) ++cursor_;  // the running one moved along
}

void HookList::Remove(Component* component) {
  const std::ptrdiff_t at = Position(component);
  // Position gives an insertion point for an unlisted component too, so removing one does nothing.
  if (at >= static_cast<std::ptrdiff_t>(items_.size()) || items_[static_cast<std::size_t>(at)] != component) return;
  items_.erase(items_.begin() + at);
  if (running_ && at <= cursor_) --cursor_;  // the next one is where this one was
}

}  // namespace engine
