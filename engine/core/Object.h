#pragma once
#include <cstdint>
#include <functional>

namespace engine {

/// Identity of a live engine object: a slot and the generation it had when the
/// object took it. A destroyed object's slot moves to the next generation, so
/// stale ids find nothing.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr bool IsNull() const { return generation == 0; }
};

/// Base of game objects and components: gives each a stable, checkable id.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  /// The live object with this id, or nullptr once it has been destroyed.
  static Object* Find(ObjectId id);

 private:
  ObjectId id_;
};

/// A weak reference that reads as empty once its object is destroyed; it can
/// never reach freed memory. Cheap to copy (two integers).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}

  T* Get() const {
    Object* o = Object::Find(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  std::size_t operator()(const engine::ObjectId& id) const noexcept {
    return (static_cast<std::size_t>(id.generation) << 32) ^ id.slot;
  }
};
