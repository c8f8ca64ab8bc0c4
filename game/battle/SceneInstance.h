#pragma once
#include "engine/core/Object.h"

namespace Tavrin::GamePlay {

/// The one instance of a battle-scene component, found without a search and
/// never created on demand: code that runs outside a battle (tools, tests,
/// the lobby) simply finds none. The component claims the place when it wakes
/// and gives it up when it is destroyed.
template <class T>
class SceneInstance {
 public:
  static T* Current() { return instance_.Get(); }

 protected:
  static void Claim(T* self) { instance_ = self; }
  static void Release(T* self) {
    if (instance_.Get() == self) instance_.Reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Tavrin::GamePlay
