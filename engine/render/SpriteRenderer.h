#pragma once
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/render/PictureName.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

/// A picture in the world at the object's position, rotation and scale.
/// Its size is given in world units: `height`, and `width` from the picture's
/// aspect unless set. With `useFill` only the filled part shows (bars, clocks).
class SpriteRenderer : public WorldDrawable {
 public:
  PictureName sprite;            // a name of Sprites/sprites.json, or a path with '/' ("Sprites/Chapter1")
  Color color = Color::White();  // tint, alpha included
  float opacity = 1;             // multiplies color's alpha (fades)
  bool flipX = false;
  bool flipY = false;
  float height = 1;        // world units, before the transform's scale
  float width = 0;         // world units; 0 follows the picture's aspect
  Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
  bool useFill = false;
  Fill fill;

  /// Width and height in world units after the transform's scale (needs a
  /// renderer to know the picture's aspect; uses height x height before that).
  Vec2 WorldSize() const;

  void Draw(Renderer& renderer, const CameraView& camera) override;

 private:
  const Renderer* resolvedBy_ = nullptr;
  std::uint64_t resolvedStamp_ = 0;
  SpriteId id_;
  float aspect_ = 1;
};

}  // namespace engine
