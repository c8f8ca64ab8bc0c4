/*
 * Delivers named messages to subscribed methods, at once or after a delay. Immediate sends go
 * straight to Dispatch; delayed ones wait in a heap until DeliverDue pops them and passes them to
 * the same Dispatch. Handlers may change the lists while they are being walked, so deliveryDepth_
 * counts the running deliveries, and entries are only marked as removed until it is back at zero,
 * when Compact may erase them.
 */
#include "engine/messages/Messenger.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Keeps the delivery depth right even when a handler throws.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

// Heap order of the delayed queue: the front is the earliest due, ties in send order.
struct DueLater {
  template <class D>
  bool operator()(const D& a, const D& b) const {
    // Standard heaps keep the greatest element in front, so the comparison is reversed: 2.0
    // against 1.5 gives true and 1.5 comes out first. With equal times, order 3 comes out before
    // order 7.
    return a.dueAt != b.dueAt ? a.dueAt > b.dueAt : a.order > b.order;
  }
};

}  // namespace

Messenger& Messenger::Get() {
  // Without an engine, a dispatcher of its own that no engine object hears.
  static Messenger detached;
  Engine* engine = Engine::Running("Messenger::Get");
  return engine ? engine->messenger() : detached;
}

// Without an engine the time of the last DeliverDue serves as the clock, so delays are measured
// from there.
double Messenger::Now() const { return Engine::HasCurrent() ? Time::RealTime() : lastDelivery_; }

Messenger::ListenerList* Messenger::Find(std::string_view name) {
  auto it = listeners_.find(name);
  return it == listeners_.end() ? nullptr : &it->second;
}

void Messenger::Compact(ListenerList& list) {
  std::erase_if(list.entries, IsGone);
  list.hasRemoved = false;
}

void Messenger::Add(std::string_view name, HandlerKey key, ObjectId life, Invoker invoke) {
  if (!key.owner || !invoke) {
    Log::Once(LogLevel::Warning,
              fmt::format("Messenger: a listener of \"{0}\" without owner or method is ignored", name));
    return;
  }
  ListenerList* list = Find(name);
  if (!list) list = &listeners_.emplace(std::string(name), ListenerList{}).first->second;
  // Erasing shifts the entries, which would make a running Dispatch skip or repeat listeners by
  // index; hence only at depth zero.
  if (deliveryDepth_ == 0 && list->hasRemoved) Compact(*list);
  for (const Listener& l : list->entries)
    if (l.key == key && !IsGone(l)) {
      Log::Once(LogLevel::Warning, fmt::format("Messenger: a listener subscribed twice to \"{0}\"; kept once", name));
      return;
    }
  list->entries.push_back({key, life, invoke, false});
}

void Messenger::Remove(std::string_view name, HandlerKey key) {
  if (ListenerList* list = Find(name)) {
    for (Listener& l : list->entries)
      if (l.key == key && !IsGone(l)) {
        l.removed = true;
        list->hasRemoved = true;
        if (deliveryDepth_ == 0) Compact(*list);
        return;
      }
  }
  Log::Once(LogLevel::Info, fmt::format("Messenger: nothing to unsubscribe from \"{0}\"", name));
}

void Messenger::Broadcast(std::string_view name, float delay) { Broadcast(name, std::any{}, delay); }

void Messenger::Broadcast(std::string_view name, std::any data, float delay) {
  if (delay > 0) {
    delayed_.push_back({std::string(name), std::move(data), Now() + delay, nextOrder_++});
    std::push_heap(delayed_.begin(), delayed_.end(), DueLater{});
    return;
  }
  if (delay != 0)  // negative or not a number
    Log::Once(LogLevel::Warning, fmt::format("Messenger: \"{0}\" sent with a bad delay; delivered at once", name));
  Dispatch(name, Message{name, std::move(data)});
}

void Messenger::Dispatch(std::string_view name, const Message& message) {
  ListenerList* list = Find(name);
  if (!list) return;
  {
    DepthGuard guard(deliveryDepth_);
    // Listeners added from here on wait for the next message; the list may grow
    // (and move) under us, so walk it by index and copy what a call needs.
    const std::size_t count = list->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Listener& l = list->entries[i];
      if (IsGone(l)) {
        // An owner destroyed without unsubscribing is noticed here, and its entry is marked for
        // the next Compact.
        l.removed = true;
        list->hasRemoved = true;
        continue;
      }
      const HandlerKey key = l.key;
      const Invoker invoke = l.invoke;
      invoke(key, message);
    }
  }
  // A nested delivery leaves its marks in place, since an outer one may be walking the same list.
  if (deliveryDepth_ == 0 && list->hasRemoved) Compact(*list);
}

void Messenger::DeliverDue(double realTime) {
  lastDelivery_ = realTime;
  while (!delayed_.empty() && delayed_.front().dueAt <= realTime) {
    std::pop_heap(delayed_.begin(), delayed_.end(), DueLater{});
    // The message leaves the heap before its handlers run, because they may send delayed messages
    // and so reorder or reallocate delayed_.
    Delayed due = std::move(delayed_.back());
    delayed_.pop_back();
    Dispatch(due.name, Message{due.name, std::move(due.data)});
  }
}

std::size_t Messenger::ListenerCount(std::string_view name) const {
  auto it = listeners_.find(name);
  if (it == listeners_.end()) return 0;
  return static_cast<std::size_t>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                                [](const Listener& l) { return !IsGone(l); }));
}

}  // namespace engine
