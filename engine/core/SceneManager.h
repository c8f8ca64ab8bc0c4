#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class World;
struct TimeState;
class GameObject;

/// Progress of an asynchronous scene load. The new scene replaces the old one
/// only when its loading is done and allowSceneActivation is true.
class AsyncOperation {
 public:
  bool allowSceneActivation = true;
  float progress() const { return progress_; }  // 0..0.9 while loading, 1 when active
  bool isDone() const { return done_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  std::size_t stepsDone_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

/// A scene built by code: optional loading steps, run one per frame while the
/// old scene still plays, then the builder that creates its objects.
struct SceneDefinition {
  std::function<void(Scene&)> build;
  std::vector<std::function<void()>> loadSteps;
};

class SceneManager {
 public:
  SceneManager(World*& world, TimeState& time);
  ~SceneManager();

  void RegisterScene(const std::string& name, SceneDefinition definition);
  void RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
    RegisterScene(name, SceneDefinition{std::move(build), {}});
  }
  bool HasScene(const std::string& name) const { return definitions_.count(name) > 0; }

  /// Replaces the active scene at the end of the current frame (at once when
  /// called between frames). Returns false for an unregistered name.
  bool LoadScene(const std::string& name);
  /// Starts loading; nullptr for an unregistered name. One load at a time: a
  /// second request while one is pending returns the pending one.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  bool IsLoading() const { return pending_ != nullptr; }

  Scene& GetActiveScene() { return *active_; }
  Scene& GetPersistentScene() { return *persistent_; }
  /// Moves the object's root into the scene that survives scene changes.
  void DontDestroyOnLoad(GameObject* object);

  /// Called for every scene that becomes active, after it is built.
  std::vector<std::function<void(Scene&)>> sceneLoaded;

  // Frame loop: advances the pending load and activates it when allowed.
  void EndOfFrame();
  void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
  /// Destroys every object of every scene (engine shutdown).
  void UnloadAll();

 private:
  void Activate(const std::string& name);

  World*& world_;
  TimeState& time_;
  std::unordered_map<std::string, SceneDefinition> definitions_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::shared_ptr<AsyncOperation> pending_;
  bool inFrame_ = false;
};

}  // namespace engine
