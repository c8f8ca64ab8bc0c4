#pragma once
#include <vector>

#include "engine/render/WorldDrawable.h"

namespace engine {

/// A thick line through points in world space (aiming guides, beams).
class LineRenderer : public WorldDrawable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;  // world units
  Color color = Color::White();
  Color endColor = Color::White();  // the last point's colour; the rest blend along the line
  /// Points relative to the object's transform instead of world positions.
  bool useLocalSpace = false;

  void Draw(Renderer& renderer, const CameraView& camera) override;

 private:
  std::vector<Vec2> screen_;
  std::vector<Color> colors_;
};

}  // namespace engine
