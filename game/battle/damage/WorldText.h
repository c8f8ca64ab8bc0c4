#pragma once
#include <string>

#include "engine/render/TextCache.h"
#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

/// One line of text standing in the world, centred on its object (floating
/// damage numbers). Its size follows the camera's zoom and the object's scale;
/// the outline keeps it readable over the battlefield.
class WorldText : public engine::WorldDrawable {
 public:
  std::string text;
  float height = 0.4f;  // world units of the line box, before the transform's scale
  bool bold = true;
  engine::Color color = engine::Color::White();
  engine::Color outlineColor{40, 24, 16, 255};
  int outlinePixels = 3;  // canvas pixels; 0 for none
  float opacity = 1;      // multiplies the colours' alpha (fades)

  void Draw(engine::Renderer& renderer, const engine::CameraView& camera) override;
};

}  // namespace Tavrin::GamePlay
