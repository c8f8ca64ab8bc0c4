#pragma once
#include <any>
#include <cstring>
#include <memory>
#include <cstdint>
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
class Messenger {
 public:
  static Messenger& Get();  // the current engine's dispatcher

  template <class T>
  void AddListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
    Add(name, Key(owner, method), LifeOf(owner), [owner, method](const Message& m) { (owner->*method)(m); });
  }
  template <class T>
  void RemoveListener(std::string_view name, T* owner, void (T::*method)(const Message&)) {
    Remove(name, Key(owner, method));
  }

  void Broadcast(std::string_view name, float delay = 0);
  void Broadcast(std::string_view name, std::any data, float delay = 0);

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
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(owner)->Id();
    return {};
  }

  void Add(std::string_view name, HandlerKey key, ObjectId life, std::function<void(const Message&)> call);
  void Remove(std::string_view name, HandlerKey key);

  struct Listener {
    HandlerKey key;
    ObjectId life;  // null for owners that are not engine objects
    std::function<void(const Message&)> call;
    bool removed = false;
  };
  struct Delayed {
    std::string name;
    std::any data;
    double dueAt = 0;
  };
  std::unordered_map<std::string, std::vector<Listener>> listeners_;
  std::vector<Delayed> delayed_;
};

}  // namespace engine
