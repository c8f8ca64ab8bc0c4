#pragma once
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

/// An engine-drawn shape in the world (bars, shadows, rings, decorations): a
/// rounded rectangle of `size` world units, or a circle of diameter size.x,
/// placed at the object's position and stretched by its scale.
class ShapeRenderer : public engine::WorldDrawable {
 public:
  enum class Kind { RoundedRect, Circle };

  Kind kind = Kind::RoundedRect;
  engine::Vec2 size{1, 1};         // world units, before the transform's scale
  engine::Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
  float cornerRadius = 0;          // world units; clamped to half the shorter side
  engine::ShapeStyle style = engine::ShapeStyle::Solid(engine::Color::White());
  float opacity = 1;  // multiplies every colour's alpha

  /// Sets the fill (both gradient ends).
  void SetColor(engine::Color color);

  void Draw(engine::Renderer& renderer, const engine::CameraView& camera) override;
};

}  // namespace Tavrin::GamePlay
