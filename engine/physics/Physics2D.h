#pragma once
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  float distance = 0;
  Vec2 normal{};  // the surface's outward normal where the ray met it
};

/// Queries and settings of the current engine's 2D physics. Queries see every
/// enabled collider (triggers too) on an active object, at its object's
/// current place, and allocate nothing.
class Physics2D {
 public:
  /// The closest collider on `mask` along the ray, up to and including
  /// `distance`. A ray starting inside a collider hits it at distance 0.
  /// Cost: roughly log(n) plus the shapes whose bounds the ray crosses.
  static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);

  /// Writes the colliders on `mask` touching the circle into `results`, at
  /// most results.size() of them, and returns how many it wrote. Beyond that
  /// count the rest are left out, in no particular order.
  static int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Collider2D*> results);

  /// Whether bodies and triggers on the two layers meet (both ways).
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  /// Moves every body whose object game code has moved (what each query does
  /// first unless autoSyncTransforms is off).
  static void SyncTransforms();
  static bool autoSyncTransforms();
  /// Off: queries see bodies where the last sync or step left them, so a scene
  /// with many queries a step pays for one sync instead of one per query.
  static void SetAutoSyncTransforms(bool sync);

  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
};

}  // namespace engine
