/*
 * Keeps one process-wide list of enabled cameras, which OnEnable appends to and OnDisable and the
 * destructor erase from. Main searches that list, and the conversions go through a CameraView
 * built afresh on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;  // in the order they were enabled
  return cameras;
}
}  // namespace

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
  engine_ = Engine::HasCurrent() ? &Engine::Current() : nullptr;
  Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  const Engine* current = &Engine::Current();
  const auto& cameras = Enabled();
  // Backwards, so the camera enabled last wins; cameras of other engines share the list and are
  // passed over.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->engine_ == current) return *it;
  return nullptr;
}

CameraView Camera::View() const {
  // PixelsPerUnit divides by this size, so zero or a negative size becomes 0.0001.
  return {transform().GetPosition().xy(), orthographicSize > 1e-4f ? orthographicSize : 1e-4f, CanvasSize().y};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const { return Vec3(View().ScreenToWorld(screen), 0); }
Vec2 Camera::WorldToScreen(Vec3 world) const { return View().WorldToScreen(world.xy()); }

}  // namespace engine
