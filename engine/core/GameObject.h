#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

/// A node of a scene: name, tag, layer, an active flag, a transform, a parent,
/// children and components. Created and freed only by the world; game code
/// asks for destruction with Destroy(), which happens at the end of the frame.
class GameObject : public Object {
 public:
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation cascades: children follow unless they are inactive themselves.
  void SetActive(bool value);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  /// Re-parents (nullptr makes it a root of its scene). With worldPositionStays
  /// the object keeps its place on screen.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  GameObject* FindChild(std::string_view childName) const;
  /// Moves the object to `index` among its siblings (clamped); siblings are
  /// drawn and laid out in that order, so 0 puts it first.
  void SetSiblingIndex(std::size_t index);

  Scene& scene() const { return *scene_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = owned.get();
    Attach(std::move(owned), FrameHooks<T>());
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Changes whenever a component is added or asked to go: what GetComponent finds may differ then.
  std::uint32_t componentsStamp() const { return componentsStamp_; }

  bool CompareTag(std::string_view t) const { return tag == t; }

 private:
  friend class World;
  friend class Component;
  friend class SceneManager;

  GameObject(World& world, Scene& scene, std::string objectName);
  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  /// The per-frame hooks T overrides: a hook that is Component's own, or that
  /// cannot be seen from here (a private override), counts as overridden.
  template <class T>
  static constexpr std::uint8_t FrameHooks() {
    using Hook = void (Component::*)();
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) hooks |= kFixedUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) hooks |= kUpdateHook;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) hooks |= kLateUpdateHook;
    return hooks;
  }
  void PropagateActive(bool nowActive);
  void SetSceneRecursive(Scene& scene);

  World& world_;
  Scene* scene_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t worldIndex_ = 0;  // position in the world's list, for O(1) removal
  std::uint32_t componentsStamp_ = 0;
};

/// Asks for the object (with its children) or the component to be freed at the
/// end of the frame. Safe to call twice or on nullptr.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
