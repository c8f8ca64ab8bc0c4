#pragma once
#include "engine/core/Object.h"
#include "engine/render/WorldDrawable.h"

namespace Tavrin::GamePlay {

class BowController;

/// The small sight under the player's finger while the bow follows it: a ring
/// with four ticks and a dot, drawn at the bow's manual target.
class AimMarker : public engine::WorldDrawable {
 public:
  engine::Ref<BowController> bow;
  float radius = 44;  // canvas pixels

  void Draw(engine::Renderer& renderer, const engine::CameraView& camera) override;
};

}  // namespace Tavrin::GamePlay
