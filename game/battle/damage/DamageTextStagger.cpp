/*
 * Picks the start of a damage number from a ring of the last eight, estimating how far each has
 * risen.
 */
#include "game/battle/damage/DamageTextStagger.h"

#include <algorithm>

namespace Tavrin::GamePlay {

engine::Vec3 DamageTextStagger::Place(engine::Vec3 hit, double now, Flight flight) {
  int stacked = 0;
  float lowest = hit.y + ROW_HEIGHT;  // no number there: the hit's own height
  for (const Recent& r : recent_) {
    const engine::Vec2 d = r.hit - hit.xy();
    const double age = now - r.time;
    if (age >= SHOWN_FOR || d.x * d.x + d.y * d.y >= SAME_SPOT * SAME_SPOT) continue;
    const float risen = flight.riseSeconds > 0 ? std::min(1.0f, static_cast<float>(age) / flight.riseSeconds) : 1.0f;
    lowest = std::min(lowest, r.startY + flight.rise * risen);
    ++stacked;
  }
  engine::Vec3 at = hit;
  // Three hits at height 2 at the same moment start at 2, then 1.45 shifted right, then 0.9
  // shifted left.
  at.y = std::min(hit.y, lowest - ROW_HEIGHT);
  if (at.y < hit.y) at.x += stacked % 2 == 1 ? SIDE_SHIFT : -SIDE_SHIFT;
  // Keeps the unshifted hit, so later hits are compared by where they landed.
  recent_[next_] = {hit.xy(), at.y, now};
  next_ = (next_ + 1) % recent_.size();
  return at;
}

}  // namespace Tavrin::GamePlay
