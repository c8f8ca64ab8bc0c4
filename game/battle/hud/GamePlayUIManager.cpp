/*
 * Holds the battle's screens in one place and registers itself as the current instance from Awake
 * to OnDestroy. Requests for icon positions are passed on to the HUD panel.
 */
#include "game/battle/hud/GamePlayUIManager.h"

#include "engine/core/GameObject.h"
#include "game/battle/hud/GamePlayPanel.h"

namespace Tavrin::GamePlay {

void GamePlayUIManager::Awake() {
  Claim(this);
  // The HUD is switched on here, so it may be saved inactive in the scene.
  if (GamePlayPanel* panel = playPanel.Get()) panel->gameObject().SetActive(true);
}

void GamePlayUIManager::OnDestroy() { Release(this); }

engine::Vec3 GamePlayUIManager::GetCoinUIPosition() const {
  const GamePlayPanel* panel = playPanel.Get();
  // The zero vector stands in when the panel is not set or already destroyed.
  return panel ? panel->GetCoinUIPosition() : engine::Vec3{};
}

engine::Vec3 GamePlayUIManager::GetGemUIPosition() const {
  const GamePlayPanel* panel = playPanel.Get();
  return panel ? panel->GetGemUIPosition() : engine::Vec3{};
}

}  // namespace Tavrin::GamePlay
