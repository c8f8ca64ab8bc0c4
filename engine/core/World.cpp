/*
 * Owns the objects and keeps one list per frame hook, so a frame visits only the components that
 * want that hook. Refresh is where components enter and leave those lists, and it must run after a
 * change to the state it reads. Destruction has two stages: RequestDestroy marks and queues, then
 * FlushDestroyed runs the last hooks and frees the memory.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
World::World(RoutineScheduler& routines, std::function<Scene&()> activeScene)
    : routines_(routines), activeScene_(std::move(activeScene)) {}

World::~World() {
  // Free roots one by one; OnDestroy hooks may still look at the world.
  while (!objects_.empty()) {
    // The last object may be a child, so climb to its root and let the whole tree go together.
    GameObject* root = objects_.back().get();
    while (root->parent()) root = root->parent();
    DestroyImmediate(root);
  }
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  GameObject* object = CreateObjectIn(parent ? parent->scene() : activeScene_(), std::move(name));
  if (parent) object->SetParent(parent, false);
  return object;
}

GameObject* World::CreateObjectIn(Scene& scene, std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name)));
  GameObject* object = owned.get();
  // Taken before the push, so it equals the object's position; FreeObject relies on it to remove
  // without a search.
  object->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  scene.roots_.push_back(object);
  object->activeInHierarchy_ = scene.isLoaded();
  return object;
}

void World::MarkPendingDestroy(GameObject& object) {
  object.pendingDestroy_ = true;
  for (auto& c : object.components_) Refresh(*c);
  for (GameObject* child : object.children_) MarkPendingDestroy(*child);
}

void World::Refresh(Component& c) {
  const bool active = c.IsActiveAndEnabled();
  std::uint8_t wanted = active ? c.hooks_ : 0;
  // A newly active component with an Update hook is wanted on both update_ and start_. Once
  // started_ is set, only the start bit differs, so the next Refresh removes it from start_ and
  // leaves update_ alone.
  if (active && !c.started_) wanted |= kStartHook;
  const std::uint8_t changed = wanted ^ c.listed_;
  if (changed == 0) return;
  c.listed_ = wanted;
  const std::pair<std::uint8_t, HookList*> lists[] = {{kFixedUpdateHook, &fixedUpdate_},
                                                      {kUpdateHook, &update_},
                                                      {kLateUpdateHook, &lateUpdate_},
                                                      {kStartHook, &start_}};
  for (auto [hook, list] : lists) {
    if (!(changed & hook)) continue;
    if (wanted & hook)
      list->Insert(&c);
    else
      list->Remove(&c);
  }
}

void World::RequestDestroy(GameObject* object) {
  // Children of a marked object are marked too, so asking for them again adds nothing: they go
  // with their parent.
  if (object->pendingDestroy_) return;
  MarkPendingDestroy(*object);
  destroyQueue_.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
  if (component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  ++component->owner_->componentsStamp_;
  Refresh(*component);
  componentDestroyQueue_.emplace_back(component);
}

void World::FlushDestroyed() {
  // OnDestroy may ask for more destruction; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Moved out first, because an OnDestroy below may append to the queue while this loop runs;
    // such requests wait for the next pass.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
      }
      routines_.StopAll(*c);
      if (c->awoken_) c->OnDestroy();
      // Must precede the erase, which frees the component: the world's lists hold bare pointers to
      // it.
      Unregister(c);
      auto& list = c->owner_->components_;
      list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const Ref<GameObject>& ref : objects)
      if (GameObject* o = ref.Get()) DestroyImmediate(o);
  }
  // A DestroyImmediate outside a flush leaves its holes until the next one, so loops over
  // components_ test for null.
  if (hasHoles_) CompactComponents();
}

void World::DestroyImmediate(GameObject* object) {
  MarkPendingDestroy(*object);
  if (object->activeInHierarchy_) object->PropagateActive(false);

  // Children hear of it before their parent, and this call frees nothing until the walk is over.
  // MarkPendingDestroy flags only objects, so the component's own flag can keep OnDestroy from
  // running twice.
  auto notify = [this](GameObject& o, auto&& self) -> void {
    for (std::size_t i = 0; i < o.children_.size(); ++i) self(*o.children_[i], self);
    for (auto& c : o.components_) {
      routines_.StopAll(*c);
      if (c->awoken_ && !c->pendingDestroy_) {
        c->pendingDestroy_ = true;
        Refresh(*c);
        c->OnDestroy();
      }
    }
  };
  notify(*object, notify);

  auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
  object->parent_ = nullptr;
  FreeObject(object);
}

void World::FreeObject(GameObject* object) {
  // The recursion never edits this object's children_, so the loop stays valid; the list is
  // cleared afterwards.
  for (GameObject* child : object->children_) {
    child->parent_ = nullptr;
    FreeObject(child);
  }
  object->children_.clear();
  for (auto& c : object->components_) Unregister(c.get());
  const std::size_t index = object->worldIndex_;
  // The last object fills the gap: freeing index 1 of 4 moves object 3 to slot 1 and updates its
  // index.
  if (index != objects_.size() - 1) {
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
  }
  objects_.pop_back();  // frees the object; its refs now read as empty
}

void World::Unregister(Component* component) {
  component->pendingDestroy_ = true;
  Refresh(*component);
  const std::size_t slot = component->worldSlot_;
  if (slot < components_.size() && components_[slot] == component) {
    // Nulled, not erased, so the slots of the other components stay right.
    components_[slot] = nullptr;
    hasHoles_ = true;
  }
}

void World::CompactComponents() {
  std::size_t out = 0;
  for (Component* c : components_) {
    if (!c) continue;
    // Creation order is kept: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1.
    c->worldSlot_ = out;
    components_[out++] = c;
  }
  components_.resize(out);
  hasHoles_ = false;
}

void World::RunFixedUpdate() {
  fixedUpdate_.Run(nextOrder_, [](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void World::RunStartAndUpdate() {
  // Components created while these hooks run start and update from the next frame.
  const std::uint64_t limit = nextOrder_;
  start_.Run(limit, [this](Component& c) {
    // Set before Refresh, which would otherwise keep the component on start_.
    c.started_ = true;
    Refresh(c);
    c.Start();
  });
  update_.Run(limit, [](Component& c) {
    // A component enabled during this pass can be listed here before its Start has run; it waits
    // for the next frame.
    if (c.started_) c.Update();
  });
}

void World::RunLateUpdate() {
  lateUpdate_.Run(nextOrder_, [](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void World::RunApplicationPause(bool paused) {
  // The count is fixed up front, so components added by a hook are not visited; indexing survives
  // a reallocation of the vector.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->pendingDestroy_ && c->awoken_) c->OnApplicationPause(paused);
}

void World::RunApplicationQuit() {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && !c->pendingDestroy_ && c->awoken_) c->OnApplicationQuit();
}

}  // namespace engine
