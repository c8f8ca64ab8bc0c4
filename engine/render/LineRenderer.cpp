/*
 * Turns the points into canvas pixels with one blended colour each and draws them as a single
 * polyline. The two buffers are members so that their storage is reused between draws.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::Draw(Renderer& renderer, const CameraView& camera) {
  // A single point would also make `last` 0, and the blend divides by it.
  if (points.size() < 2) return;
  screen_.clear();
  colors_.clear();
  const float last = static_cast<float>(points.size() - 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 world = useLocalSpace ? transform().TransformPoint(points[i]) : points[i];
    screen_.push_back(camera.WorldToScreen(world.xy()));
    colors_.push_back(Lerp(color, endColor, static_cast<float>(i) / last));
  }
  renderer.DrawPolyline(screen_, width * camera.PixelsPerUnit(), colors_);
}

}  // namespace engine
