#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

/// What GetComponent<T>() answers on an object, looked up again only after the object's components
/// changed (one added, or one asked to go): code that runs every frame keeps the answer, an absent
/// component included, without walking the list.
template <class T>
class ComponentCache {
 public:
  T* Get(const GameObject& object) {
    if (object.Id() != object_ || object.componentsStamp() != stamp_) {
      found_ = object.GetComponent<T>();
      object_ = object.Id();
      stamp_ = object.componentsStamp();
    }
    return found_.Get();
  }

 private:
  ObjectId object_;
  std::uint32_t stamp_ = 0;
  Ref<T> found_;
};

}  // namespace engine
