#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace Tavrin::Game {

/// The unqualified name of a type, as written in the code ("UIManager").
template <class T>
constexpr std::string_view TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = Tavrin::UI::UIManager; ...]"
  const auto start = f.find("T = ") + 4;
  auto name = f.substr(start, f.find_first_of(";]", start) - start);
  const auto colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

/// Whether the single instance of a type may be made when code asks for it.
enum class Creation {
  NEVER,      // only Current(): code outside the instance's scene (tools, tests, other scenes) finds none
  ON_DEMAND,  // Instance() too: the managers every scene calls on, made on a persistent object
};

/// The one live instance of T, for the managers of the game and the providers
/// of the interfaces lower floors call. The rule at every call site:
/// `T::Current()` never makes one and may answer nullptr; `T::Instance()`,
/// declared only for ON_DEMAND types, always answers one.
///
/// The instance claims its place (Claim, usually when it wakes) and gives it
/// up (Release, when it is destroyed). A component is held by reference, so a
/// destroyed one reads as none even before it has released its place.
template <class T, Creation creation = Creation::NEVER>
class SingleInstance {
 public:
  static T* Current() {
    if constexpr (std::is_base_of_v<engine::Object, T>)
      return holder_.Get() ? instance_ : nullptr;
    else
      return instance_;
  }

  /// The live instance; else the one in the loaded scenes; else a new one on
  /// a persistent object "(Singleton) <type>". Two in the scenes is an error
  /// that answers nullptr.
  static T* Instance() requires(creation == Creation::ON_DEMAND) {
    if (T* live = Current()) return live;
    auto found = engine::FindObjectsOfType<T>(true);
    if (found.size() > 1) {
      engine::Log::Error("There are {0} {1} objects; there should only ever be one", found.size(), TypeName<T>());
      return nullptr;
    }
    if (!found.empty()) {
      Hold(found.front());
      return found.front();
    }
    engine::GameObject* holder = engine::CreateGameObject("(Singleton) " + std::string(TypeName<T>()));
    T* created = holder->template AddComponent<T>();
    Hold(created);  // in a scene still being built, Awake comes later
    engine::DontDestroyOnLoad(holder);
    return created;
  }

  /// Takes the place (from an older instance too: a scene being replaced may still hold it).
  static void Claim(T* self) { Hold(self); }
  /// Gives the place up if `self` holds it (a newer instance may have taken over).
  static void Release(const T* self) {
    if (Current() == self) Hold(nullptr);
  }

 protected:
  ~SingleInstance() = default;

 private:
  // Decided where T is complete: a derived class is not yet when this template is.
  static void Hold(T* instance) {
    instance_ = instance;
    if constexpr (std::is_base_of_v<engine::Object, T>) holder_ = static_cast<engine::Object*>(instance);
  }

  static inline T* instance_ = nullptr;
  static inline engine::Ref<engine::Object> holder_;  // a component's liveness
};

}  // namespace Tavrin::Game
