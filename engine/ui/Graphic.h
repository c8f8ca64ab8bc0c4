#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

/// Where and how strongly a graphic is drawn this frame.
struct GraphicContext {
  RectPlacement placement;
  float alpha = 1;  // the canvas groups' alpha above it
};

/// Base of what a canvas draws (images, labels). Drawn in hierarchy order:
/// later siblings and children on top. With `raycastTarget` it takes the
/// pointer: presses go to the top-most such graphic under the pointer.
class Graphic : public Component {
 public:
  Color color = Color::White();  // tint; its alpha fades the graphic
  bool raycastTarget = true;
  /// Multiplies `color`; controls set it to show their pressed and disabled states.
  Color stateColor = Color::White();

  RectTransform& rectTransform();

  virtual void Draw(Renderer& renderer, const GraphicContext& context) = 0;
  /// Whether drawn with `context` it paints every pixel of the canvas opaquely, so
  /// nothing drawn before it needs drawing.
  virtual bool CoversCanvas(const Renderer&, const GraphicContext&) const { return false; }
  /// Whether a point of its own space (see RectPlacement) takes the pointer.
  virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

 protected:
  /// color x stateColor with the context's alpha folded in.
  Color DrawColor(const GraphicContext& context) const;

 private:
  Ref<RectTransform> rect_;
};

/// Multiplies two colours channel by channel.
Color Multiply(Color a, Color b);
Color WithAlpha(Color c, float alpha);

}  // namespace engine::ui
