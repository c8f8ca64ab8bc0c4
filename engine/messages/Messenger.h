#pragma once
#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A broadcast message: a name and optional data (an int, a bool, a record, an object pointer).
struct Message {
  std::string_view name;
  std::any data;

  /// The data if it holds a T, else nullptr (receivers then fall back to current values).
  template <class T>
  const T* Data() const {
    return std::any_cast<T>(&data);
  }
};

/// The broadcast dispatcher. Subscriptions are (name, owner, method): the same
/// triple unsubscribes. Delay 0 calls every current subscriber inside
/// Broadcast; a delayed message reaches the subscribers present when it is
/// delivered (delays count real seconds). A message nobody listens to is
/// dropped. An owner that is an engine Object is never called once destroyed.
///
/// Handlers may subscribe, unsubscribe and broadcast while a message is being
/// delivered: one removed is not called afterwards, one added waits for the
/// next message. A delay-0 send with small data (an int, a bool, a pointer)
/// allocates nothing; its cost is one hash of the name plus one call per
/// subscriber.
class Messenger {
 public:
  static Messenger& Get();  // the current engine's dispatcher

  template <class T>
  void AddListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
    Add(name, Key(owner, method), LifeOf(owner), method ? &Invoke<T> : nullptr);
  }
  template <class T>
  void RemoveListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
    Remove(name, Key(owner, method));
  }

  void Broadcast(std::string_view name, float delay = 0);
  void Broadcast(std::string_view name, std::any data, float delay = 0);
  /// Data of any other type (an int, a bool, a record, a pointer). Without this,
  /// Broadcast(name, 5) would read the 5 as a delay.
  template <class T>
  requires(!std::is_floating_point_v<std::decay_t<T>> &&
           !std::is_same_v<std::decay_t<T>, std::any>) void Broadcast(std::string_view name, T&& data,
                                                                      float delay = 0) {
    Broadcast(name, std::any(std::forward<T>(data)), delay);
  }

  /// Frame loop: delivers the delayed messages whose time has come.
  void DeliverDue(double realTime);

  std::size_t ListenerCount(std::string_view name) const;

 private:
  struct HandlerKey {
    const void* owner = nullptr;
    std::uintptr_t method[2] = {0, 0};  // a member pointer's bytes identify the method
    bool operator==(const HandlerKey& o) const {
      return owner == o.owner && method[0] == o.method[0] && method[1] == o.method[1];
    }
  };
  // Calls the method kept in the key on its owner; one instantiation per owner type.
  using Invoker = void (*)(const HandlerKey&, const Message&);

  template <class T, class M>
  static HandlerKey Key(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::method));
    HandlerKey k;
    k.owner = owner;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }
  template <class T>
  static ObjectId LifeOf(T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
      if (owner) return static_cast<const Object*>(owner)->Id();
    }
    return {};
  }
  template <class T>
  static void Invoke(const HandlerKey& key, const Message& message) {
    void (T::*method)(const Message&);
    std::memcpy(&method, key.method, sizeof(method));
    (static_cast<T*>(const_cast<void*>(key.owner))->*method)(message);
  }

  void Add(std::string_view name, HandlerKey key, ObjectId life, Invoker invoke);
  void Remove(std::string_view name, HandlerKey key);
  void Dispatch(std::string_view name, const Message& message);
  double Now() const;

  struct Listener {
    HandlerKey key;
    ObjectId life;  // null for owners that are not engine objects
    Invoker invoke = nullptr;
    bool removed = false;  // left in place while a delivery walks the list
  };
  struct ListenerList {
    std::vector<Listener> entries;
    bool hasRemoved = false;
  };
  struct Delayed {
    std::string name;
    std::any data;
    double dueAt = 0;
    std::uint64_t order = 0;  // send order breaks ties between equal due times
  };
  // Heterogeneous lookup: a send finds its list from a string_view without building a string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };

  ListenerList* Find(std::string_view name);
  void Compact(ListenerList& list);
  static bool IsGone(const Listener& l) { return l.removed || (!l.life.IsNull() && !Object::Find(l.life)); }

  // Entries are never erased, so a list stays put while one of its handlers runs.
  std::unordered_map<std::string, ListenerList, NameHash, std::equal_to<>> listeners_;
  std::vector<Delayed> delayed_;  // a min-heap on (dueAt, order)
  std::uint64_t nextOrder_ = 0;
  double lastDelivery_ = 0;
  int deliveryDepth_ = 0;  // > 0 while handlers run: removals only mark entries
};

}  // namespace engine
