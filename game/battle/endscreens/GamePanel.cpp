#include "game/battle/endscreens/GamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tavrin::GamePlay {

void GamePanel::Show() {
  engine::Transform& t = transform();
  if (usingScale) t.localScale = {START_SCALE, START_SCALE, 1};
  gameObject().SetActive(true);
  // Real time: the end screens open over a battle that stands still.
  if (usingScale) engine::DOScale(t, 1.0f, SCALE_SECONDS).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void GamePanel::Close() { gameObject().SetActive(false); }

}  // namespace Tavrin::GamePlay
