#pragma once
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace Tavrin::Helpers {

/// The unqualified name of a type, as written in the code ("UIManager").
template <class T>
constexpr std::string_view TypeName() {
  std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = Tavrin::UI::UIManager; ...]"
  const auto start = f.find("T = ") + 4;
  auto name = f.substr(start, f.find_first_of(";]", start) - start);
  const auto colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

/// Base of the single-instance managers. Instance() finds the instance in the
/// loaded scenes, or creates a persistent object "(Singleton) <type>" holding one.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard guard(lock_);
    if (!instance_) {
      auto found = engine::FindObjectsOfType<T>(true);
      if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
        return instance_.Get();
      }
      if (!found.empty()) instance_ = found.front();
    }
    if (!instance_) {
      engine::GameObject* holder = engine::CreateGameObject("(Singleton) " + std::string(TypeName<T>()));
      instance_ = holder->AddComponent<T>();
      engine::DontDestroyOnLoad(holder);
    }
    return instance_.Get();
  }

  /// Set once an instance has been destroyed; nothing reads it.
  static inline bool applicationIsQuitting = false;

 protected:
  void OnDestroy() override { applicationIsQuitting = true; }

 private:
  static inline engine::Ref<T> instance_;
  static inline std::mutex lock_;
};

}  // namespace Tavrin::Helpers
