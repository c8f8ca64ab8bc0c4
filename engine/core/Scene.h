#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A set of root objects that load and unload together. The scene manager owns
/// scenes; the persistent scene holds what survives scene changes.
class Scene {
 public:
  explicit Scene(std::string sceneName) : name_(std::move(sceneName)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<GameObject*>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  std::vector<GameObject*> roots_;
  bool loaded_ = true;
};

}  // namespace engine
