/*
 * Computes world placement from local values by recursing up the parent chain; nothing is cached,
 * so a change to an ancestor shows at the next call. TransformPoint and InverseTransformPoint undo
 * each other where no scale is zero, and the position getter and setter go through the parent's
 * versions of them.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
  const float r = degrees * kDeg2Rad;
  // Most objects are not turned: skip the trigonometry, with the very values it gives at ±0.
  const float c = r == 0 ? 1.0f : std::cos(r), s = r == 0 ? r : std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  // Scale, then turn, then move: with scale 2, rotation 90 and position (5, 0), local (1, 0)
  // becomes (2, 0), then (0, 2), then (5, 2).
  Vec3 p = Rotate(scaled, localRotation) + localPosition;
  const Transform* up = parent();
  return up ? up->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* up = parent();
  Vec3 inParent = up ? up->InverseTransformPoint(world) : world;
  Vec3 p = Rotate(inParent - localPosition, -localRotation);
  // A zero scale has flattened this axis and has no inverse, so it yields 0 rather than infinity
  // or NaN.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

Vec3 Transform::GetPosition() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* up = parent();
  localPosition = up ? up->InverseTransformPoint(world) : world;
}

float Transform::GetRotation() const {
  const Transform* up = parent();
  return up ? up->GetRotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* up = parent();
  localRotation = up ? worldDegrees - up->GetRotation() : worldDegrees;
}

Vec3 Transform::GetLossyScale() const {
  const Transform* up = parent();
  if (!up) return localScale;
  Vec3 s = up->GetLossyScale();
  return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

Vec2 Transform::Up() const {
  // Turning (0, 1) counter-clockwise by r gives this vector; at 90 degrees it is (-1, 0).
  const float r = GetRotation() * kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

}  // namespace engine
