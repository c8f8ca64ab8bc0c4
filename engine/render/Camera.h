#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class Engine;

/// The orthographic camera of a scene. The render system draws the world
/// through the main camera: the most recently enabled one (a default view at
/// the origin when a scene has none).
class Camera : public Component {
 public:
  ~Camera() override;

  float orthographicSize = 5;  // half the visible height on a 16:9 canvas, in world units (the width is kept)
  Color backgroundColor{46, 52, 64, 255};

  /// The main camera of the current engine, or nullptr.
  static Camera* Main();

  CameraView View() const;
  /// Reference-canvas pixels (as engine::Input gives them) to the world, z 0.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  const Engine* engine_ = nullptr;
};

}  // namespace engine
