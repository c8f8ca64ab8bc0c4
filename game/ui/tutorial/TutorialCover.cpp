#include "game/ui/tutorial/TutorialCover.h"

#include "engine/render/Renderer.h"

namespace Tavrin::Tutorial {

void TutorialCover::Draw(engine::Renderer& renderer, const engine::ui::GraphicContext& context) {
  const engine::Rect hole = context.placement.CanvasBounds();
  if (hole.width <= 0 || hole.height <= 0) return;
  // A clear rectangle whose inside outline is the cover: one shape, lit in the middle.
  engine::ShapeStyle style = engine::ShapeStyle::Solid(engine::Color::Clear());
  style.outline = engine::ui::Multiply(shade, DrawColor(context));
  style.outlineWidth = reach;
  renderer.DrawRect({hole.x - reach, hole.y - reach, hole.width + 2 * reach, hole.height + 2 * reach}, style);
}

}  // namespace Tavrin::Tutorial
