#pragma once
#include <vector>

#include "engine/render/WorldDrawable.h"

namespace engine {

/// A trail behind a moving object that fades out over `time` seconds of game
/// time. Pooled objects call Clear() when they are reused, so the trail does
/// not stretch from where the object was last.
class TrailRenderer : public WorldDrawable {
 public:
  static constexpr std::size_t kMaxPoints = 64;

  float time = 0.25f;               // seconds a point lives
  float width = 0.12f;              // world units at the head
  float minVertexDistance = 0.05f;  // world units between recorded points
  Color color = Color::White();     // at the head; the tail fades to clear

  void Clear();
  std::size_t PointCount() const { return points_.size(); }

  void OnEnable() override;
  void LateUpdate() override;
  void Draw(Renderer& renderer, const CameraView& camera) override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<Vec2> screen_;
  std::vector<Color> colors_;
};

}  // namespace engine
