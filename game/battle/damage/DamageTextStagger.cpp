#include "game/battle/damage/DamageTextStagger.h"

namespace Tavrin::GamePlay {

engine::Vec3 DamageTextStagger::Place(engine::Vec3 hit, double now) {
  int row = 0;
  for (const Recent& r : recent_) {
    const engine::Vec2 d = r.at - hit.xy();
    if (now - r.time < BLOCKS_FOR && d.x * d.x + d.y * d.y < SAME_SPOT * SAME_SPOT) ++row;
  }
  recent_[next_] = {hit.xy(), now};
  next_ = (next_ + 1) % recent_.size();
  if (row == 0) return hit;
  const float side = row % 2 == 1 ? SIDE_SHIFT : -SIDE_SHIFT;
  return {hit.x + side, hit.y + ROW_HEIGHT * static_cast<float>(row), hit.z};
}

}  // namespace Tavrin::GamePlay
