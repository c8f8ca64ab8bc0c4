/*
 * Keeps the object tree, its scene links and its active flags in step. An object is active in the
 * hierarchy when its own flag is set and its parent is active or, for a root, its scene is loaded.
 * SetActive and SetParent work that out again and hand a change to PropagateActive, which tells
 * the components before the children. Components are owned here, while children are plain
 * pointers; freeing objects is left to the world.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), world_(world), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component* c = component.get();
  c->owner_ = this;
  c->hooks_ = hooks;
  components_.push_back(std::move(component));
  // Raised before any hook runs, so a ComponentCache read from a hook looks the component up
  // again.
  ++componentsStamp_;
  world_.Register(c);
  // On an inactive object the component hears nothing until PropagateActive reaches it.
  if (activeInHierarchy_) c->NotifyActive(true);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->isLoaded();
  const bool now = value && parentActive;
  // Under an inactive parent only the flag changes: the object stays inactive until the parent is
  // activated.
  if (now != activeInHierarchy_) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
  activeInHierarchy_ = nowActive;
  // Index loops: a hook may add components or children while we walk.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->pendingDestroy_) c->NotifyActive(nowActive);
    if (activeInHierarchy_ != nowActive) return;  // a hook flipped us back; it has cascaded already
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i];
    // A child switched off itself stays off along with its subtree, and one already in the new
    // state is not told twice.
    if (child->activeSelf_ && child->activeInHierarchy_ != nowActive) child->PropagateActive(nowActive);
  }
}

// Changes the scene pointers only; the caller must move the root between the scenes' root lists.
void GameObject::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (GameObject* child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle

  // World values depend on the parent, so they are read before the links change.
  const Vec3 worldPos = transform_.GetPosition();
  const float worldRot = transform_.GetRotation();
  const Vec3 worldScale = transform_.GetLossyScale();

  auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
  oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());

  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(this);
    // The whole subtree follows the new parent into its scene.
    if (newParent->scene_ != scene_) SetSceneRecursive(*newParent->scene_);
  } else {
    scene_->roots_.push_back(this);
  }

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    const Vec3 ps = newParent ? newParent->transform_.GetLossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent of scale 4 gives local scale 0.5; on an axis where the parent's
    // scale is 0, the world scale is kept as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }

  // Done last, so the hooks see the new parent, scene and transform.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->isLoaded();
  const bool now = activeSelf_ && parentActive;
  if (now != activeInHierarchy_) PropagateActive(now);
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const auto at = std::find(siblings.begin(), siblings.end(), this);
  if (at == siblings.end()) return;
  siblings.erase(at);
  // The index counts with the object already taken out: in A, B, C, moving A to 1 gives B, A, C,
  // and moving it to 9 gives B, C, A.
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

// Looks at direct children only, inactive ones included, and returns the first match.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

void Destroy(GameObject* object) {
  // Null leaves before the engine lookup, so it logs no error even without an engine.
  if (!object) return;
  if (Engine* engine = Engine::Running("Destroy")) engine->world().RequestDestroy(object);
}

void Destroy(Component* component) {
  if (!component) return;
  if (Engine* engine = Engine::Running("Destroy")) engine->world().RequestDestroy(component);
}

}  // namespace engine
