#pragma once
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/PictureName.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle (a plain rectangle in `shape` when there is no sprite)
  Sliced,  // a panel drawn as a shape: rounded corners, outline, shadow, gradient (the sprite is not used)
  Filled,  // part of the sprite (or the shape): bars and clocks
};

/// A picture on the canvas: a sprite by name (Sprites/sprites.json), or a
/// picture by resource path ("Sprites/Chapter1"), tinted by `color`; or an
/// engine-drawn panel for the bright cartoon look.
class Image : public Graphic {
 public:
  PictureName sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;  // fit the sprite inside the rectangle, centred

  // The shape drawn without a sprite; its colours are multiplied by `color`.
  ShapeStyle shape;
  float cornerRadius = 0;

  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1
  int fillOrigin =
      0;  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;

  void Draw(Renderer& renderer, const GraphicContext& context) override;
  /// An opaque panel shape over the whole canvas (pictures are not looked into).
  bool CoversCanvas(const Renderer& renderer, const GraphicContext& context) const override;

 private:
  void DrawPicture(Renderer& renderer, const GraphicContext& context);
  void DrawShape(Renderer& renderer, const GraphicContext& context);

  SpriteId id_;
  std::uint64_t resolvedStamp_ = 0;
  const Renderer* resolvedBy_ = nullptr;
};

}  // namespace engine::ui
