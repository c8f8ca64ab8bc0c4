#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace Tavrin::UI::Lobby {

/// The fortune wheel's face: eight coloured sectors with white dividers inside
/// an ink rim studded with lights. Sector k is centred k x 45 degrees clockwise
/// from the top when the wheel is at rest, and everything turns with the object.
class WheelFace : public engine::ui::Graphic {
 public:
  static constexpr int SECTORS = 8;
  std::array<engine::Color, SECTORS> sectorColors{{{255, 92, 92, 255},
                                                   {255, 170, 50, 255},
                                                   {255, 220, 70, 255},
                                                   {120, 210, 80, 255},
                                                   {60, 200, 190, 255},
                                                   {70, 150, 255, 255},
                                                   {150, 100, 240, 255},
                                                   {240, 100, 200, 255}}};
  float rimWidth = 46;

  WheelFace() { raycastTarget = false; }
  void Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) override;
};

/// The fixed arrow over the top of the wheel that marks the prize.
class WheelPointer : public engine::ui::Graphic {
 public:
  WheelPointer() { raycastTarget = false; }
  void Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) override;
};

}  // namespace Tavrin::UI::Lobby
