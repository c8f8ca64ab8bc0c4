#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HookList.h"

namespace engine {

class Scene;
class RoutineScheduler;

/// Owns every game object and runs the per-frame hooks of their components.
class World {
 public:
  World(RoutineScheduler& routines, std::function<Scene&()> activeScene);
  ~World();

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject* CreateObjectIn(Scene& scene, std::string name);

  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  /// Frees what was asked for this frame: OnDisable, OnDestroy, then memory.
  void FlushDestroyed();
  /// Frees an object now (scene unloads and shutdown use this at safe points).
  void DestroyImmediate(GameObject* object);

  void RunFixedUpdate();
  void RunStartAndUpdate();
  void RunLateUpdate();
  /// OnApplicationPause / OnApplicationQuit on every component not waiting to be freed.
  void RunApplicationPause(bool paused);
  void RunApplicationQuit();

  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : components_) {
      if (!c || c->pendingDestroy_) continue;
      if (!includeInactive && !c->IsActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
    }
    return found;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (!c || c->pendingDestroy_) continue;
      if (!includeInactive && !c->IsActiveAndEnabled()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  std::size_t ObjectCount() const { return objects_.size(); }
  /// How many components each frame's Update visits: the active ones that override it.
  std::size_t UpdateListSize() const { return update_.size(); }
  RoutineScheduler& routines() { return routines_; }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* component) {
    component->worldSlot_ = components_.size();
    component->order_ = nextOrder_++;
    components_.push_back(component);
    for (HookList* list : {&fixedUpdate_, &update_, &lateUpdate_, &start_}) list->Reserve(components_.size());
  }
  /// Puts the component on the lists of the hooks it should run now, and off the others.
  void Refresh(Component& component);
  void MarkPendingDestroy(GameObject& object);
  void Unregister(Component* component);
  void FreeObject(GameObject* object);
  void CompactComponents();

  RoutineScheduler& routines_;
  std::function<Scene&()> activeScene_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;                  // every component, in order of creation
  HookList fixedUpdate_, update_, lateUpdate_, start_;  // the active ones, for each hook
  std::uint64_t nextOrder_ = 0;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  bool hasHoles_ = false;
};

}  // namespace engine
