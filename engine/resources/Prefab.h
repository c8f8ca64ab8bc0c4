#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// A template object built by code: Instantiate creates a root object named
/// after the template and lets `build` add its components and children.
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
};

/// Creates an instance of the template (active, at the given place).
GameObject* Instantiate(const Prefab& prefab, Vec3 position = {}, float rotation = 0, GameObject* parent = nullptr);

}  // namespace engine
