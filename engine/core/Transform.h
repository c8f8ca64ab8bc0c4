#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Position, rotation about z (degrees) and scale, relative to the parent.
/// World values are derived through the parent chain on request.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition{};
  float localRotation = 0;  // degrees about z, counter-clockwise
  Vec3 localScale{1, 1, 1};

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 GetPosition() const;
  void SetPosition(Vec3 world);
  float GetRotation() const;
  void SetRotation(float worldDegrees);
  Vec3 GetLossyScale() const;

  /// The object's local y axis in world space (what "up" means for a sprite).
  Vec2 Up() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  GameObject& owner_;
};

}  // namespace engine
