#pragma once
#include <cstddef>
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

class Object;

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// The live objects by slot, kept by Object.cpp. Constant-initialised (empty until the first object
// is made), so references resolve without a call or a guard: they are read everywhere, every frame.
struct ObjectSlots {
  const ObjectSlot* slots;
  std::size_t count;
};
inline constexpr ObjectSlot kNoSlots[1]{};
inline constinit ObjectSlots objectSlots{kNoSlots, 0};
}  // namespace detail

/// Base of game objects and components: gives each a stable, checkable id.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  /// The live object with this id, or nullptr once it has been destroyed.
  static Object* Find(ObjectId id) {
    const detail::ObjectSlots& table = detail::objectSlots;
    if (id.IsNull() || id.slot >= table.count) return nullptr;
    const detail::ObjectSlot& s = table.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }
  /// The same, for callers sure the object lives (a reference they dereference at once). Out of
  /// line on purpose: inlined, every unchecked `ref->` would be a null path the compiler warns about.
  static Object* FindLive(ObjectId id);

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
  T* operator->() const { return static_cast<T*>(Object::FindLive(id_)); }
  T& operator*() const { return *static_cast<T*>(Object::FindLive(id_)); }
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
    // Shifting by 32 only where size_t has the room: on a 32-bit target it is undefined.
    if constexpr (sizeof(std::size_t) >= 8)
      return static_cast<std::size_t>((std::uint64_t{id.generation} << 32) | id.slot);
    else
      return id.slot ^ static_cast<std::size_t>(id.generation * 0x9E3779B9u);
  }
};
