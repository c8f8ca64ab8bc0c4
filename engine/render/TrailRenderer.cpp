/*
 * Records where the object has been and draws those points as a line that fades with age.
 * LateUpdate drops expired points from the front and appends new ones at the back, which keeps
 * points_ in order of birth. Draw leaves points_ alone and refills screen_ and colors_, members so
 * that their capacity is reused.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() {
  WorldDrawable::OnEnable();
  points_.reserve(kMaxPoints);
  Clear();  // a pooled object must not trail from where it was last used
}

void TrailRenderer::LateUpdate() {
  const double now = Time::GameTime();
  std::size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born > time) ++expired;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));

  const Vec2 position = transform().GetPosition().xy();
  if (!points_.empty() && Vec2::Distance(points_.back().position, position) < minVertexDistance) return;
  // When full, the oldest point goes early, so a fast object's trail can be shorter than `time`.
  if (points_.size() == kMaxPoints) points_.erase(points_.begin());
  points_.push_back({position, now});
}

void TrailRenderer::Draw(Renderer& renderer, const CameraView& camera) {
  if (points_.empty() || time <= 0) return;
  const double now = Time::GameTime();
  screen_.clear();
  colors_.clear();
  auto add = [&](Vec2 world, double age) {
    Color c = color;
    // Half-way through its life (age 0.125 of 0.25) a point with alpha 255 gets 127.
    c.a = static_cast<std::uint8_t>(static_cast<float>(color.a) * Clamp01(1.0f - static_cast<float>(age) / time));
    screen_.push_back(camera.WorldToScreen(world));
    colors_.push_back(c);
  };
  for (const Point& p : points_) add(p.position, now - p.born);
  const Vec2 head = transform().GetPosition().xy();
  if (Vec2::Distance(points_.back().position, head) > 1e-4f) add(head, 0);  // the trail stays attached
  renderer.DrawPolyline(screen_, width * camera.PixelsPerUnit(), colors_);
}

}  // namespace engine
