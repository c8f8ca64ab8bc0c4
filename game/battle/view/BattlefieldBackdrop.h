#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

/// The colours of one chapter's battlefield.
struct FieldTheme {
  engine::Color groundTop{156, 214, 106, 255};
  engine::Color groundBottom{95, 174, 74, 255};
  engine::Color path{227, 196, 138, 255};
  engine::Color pathEdge{196, 160, 104, 255};
  engine::Color grass{78, 154, 60, 255};
  engine::Color treeCrown{63, 143, 58, 255};
  engine::Color treeShade{47, 111, 46, 255};
  engine::Color trunk{122, 84, 50, 255};
  engine::Color rock{167, 169, 180, 255};
  std::vector<engine::Color> flowers{{255, 123, 169, 255}, {255, 224, 102, 255}, {255, 255, 255, 255}};
};

/// A picture on the battlefield drawn with shapes.
struct Decoration {
  enum class Kind { Tree, Bush, Rock, Flowers, Grass };
  Kind kind = Kind::Grass;
  engine::Vec2 position{};
  float size = 1;  // world units
};

/// The cartoon battlefield in front of the chapter's far landscape: a forest
/// line along the horizon, the ground in a soft gradient, a trodden track down
/// to the wall for each lane the enemies march in, and trees, bushes, rocks,
/// flowers and grass, all drawn with shapes in the colours of the chapter being played.
class BattlefieldBackdrop : public engine::WorldDrawable {
 public:
  std::vector<FieldTheme> themes{FieldTheme{}};
  std::vector<Decoration> decorations;  // drawn far to near
  float horizonY = 6.3f;
  std::vector<float> laneXs;  // the spawn columns
  float laneWidth = 0.8f;
  float laneEndY = -5;  // where the tracks meet the wall

  /// The theme of the chapter the battle plays (the first before a level is known).
  const FieldTheme& Theme() const;

  void Draw(engine::Renderer& renderer, const engine::CameraView& camera) override;
  /// The ground below the forest line, once the field's picture is made.
  std::optional<engine::Rect> OpaqueCover(engine::Renderer& renderer, const engine::CameraView& camera) override;

 private:
  /// Everything the picture of the field depends on.
  std::uint64_t Key(engine::Renderer& renderer, const engine::CameraView& camera, const FieldTheme& theme) const;
  void DrawGround(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme);
  void DrawForestLine(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme);
  void DrawLanes(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme);
  void DrawDecoration(engine::Renderer& r, const engine::CameraView& camera, const FieldTheme& theme,
                      const Decoration& d, std::size_t index);

  std::vector<engine::Vec2> points_;
  std::vector<engine::Color> colors_;
};

}  // namespace Tavrin::GamePlay
