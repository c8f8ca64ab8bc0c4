/*
 * Shakes the battle camera's transform, and does nothing when there is no battle or no camera.
 */
#include "game/battle/skills/ScreenPunch.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GameplayManager.h"

namespace Tavrin::GamePlay {

void PunchScreen(float strength, float seconds) {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Camera* camera = manager ? manager->mainCam.Get() : nullptr;
  if (!camera) return;
  engine::Transform& t = camera->transform();
  engine::DOKill(t, true);
  // The zero z strength keeps the camera's depth fixed while x and y shake.
  engine::DOShakePosition(t, seconds, {strength, strength, 0}, 14, 90, true);
}

}  // namespace Tavrin::GamePlay
