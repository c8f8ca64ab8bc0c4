#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/messages/Messenger.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

/// A platform piece that joins the frame loop (physics, rendering, audio).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*dt*/) {}  // after FixedUpdate, once per fixed step
  virtual void AfterUpdate() {}            // after LateUpdate, before drawing
  virtual void Render() {}                 // draws the frame
};

/// One running game: the clocks, the objects, the scenes and the services of
/// the frame loop. The most recently constructed engine is the current one.
///
/// One frame: fixed steps (FixedUpdate, systems' physics) as often as game time
/// asks; Start and Update; routines waiting on time, frames and conditions;
/// tweens; LateUpdate; drawing; end-of-frame routines; delayed messages; pool
/// culling; objects destroyed during the frame are freed; a scene change.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  /// The current engine for a facade such as Time::SetTimeScale; without one,
  /// nullptr and an error naming `facade` (logged once), and the facade does nothing.
  static Engine* Running(std::string_view facade);

  /// Runs one whole frame that took `unscaledDelta` real seconds.
  void Frame(float unscaledDelta);
  /// The app goes to the background (true) or comes back (false); each change is told once.
  void ApplicationPause(bool paused);
  /// The app is about to end: every component hears it once, before anything is freed.
  void ApplicationQuit();

  TimeState& time() { return time_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  Messenger& messenger() { return messenger_; }
  PoolManager& pools() { return pools_; }
  Resources& resources() { return resources_; }
  Input& input() { return input_; }

  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

 private:
  void RunFixedSteps();
  bool applicationPaused_ = false;
  bool applicationQuit_ = false;

  Engine* previous_;
  TimeState time_;
  RoutineScheduler routines_{time_};
  World* worldPtr_ = nullptr;
  SceneManager scenes_{worldPtr_, time_};
  std::unique_ptr<World> world_;
  TweenManager tweens_;
  Messenger messenger_;
  PoolManager pools_;
  Resources resources_;
  Input input_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  double fixedAccumulator_ = 0;
};

/// The canvas the current engine's screen shows, in reference pixels: 1080 wide
/// and Input::canvasHeight() tall (1080 x 1920 when there is no engine).
Vec2 CanvasSize();

/// Creates an object in the active scene (or under `parent`, in its scene).
GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  Engine* engine = Engine::Running("FindObjectOfType");
  return engine ? engine->world().FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  Engine* engine = Engine::Running("FindObjectsOfType");
  return engine ? engine->world().FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
inline void DontDestroyOnLoad(GameObject* object) {
  if (Engine* engine = Engine::Running("DontDestroyOnLoad")) engine->scenes().DontDestroyOnLoad(object);
}

}  // namespace engine
