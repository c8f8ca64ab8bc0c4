#pragma once
#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace Tavrin::Tutorial {

/// The tutorial's dark cover drawn as one piece: its rectangle is the hole, and
/// the cover reaches `reach` canvas pixels past it on every side. One piece has
/// no edges where parts meet, so no seam shows at any screen size. It takes
/// every touch outside the hole and none inside, so only the lit control answers.
class TutorialCover : public engine::ui::Graphic {
 public:
  engine::Color shade = engine::Color::Black();
  float reach = 6000;

  void Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) override;
  bool HitTest(engine::Vec2 local, const engine::Rect& rect) const override { return !rect.Contains(local); }
};

}  // namespace Tavrin::Tutorial
