/*
 * Chooses the target frame rate from the current player record, falling back to the full rate when
 * there is no DataManager.
 */
#include "game/services/startup/GameManager.h"

#include "engine/core/Time.h"
#include "game/data/DataManager.h"

namespace Tavrin::GamePlay {

void GameManager::UpdateTargetFrameRate() {
  isSetFrameRate = true;
  const DataManager* data = DataManager::Current();
  const bool saving = data && data->userBasicData.BatterySaving;
  engine::Time::SetTargetFrameRate(saving ? SAVING_FRAME_RATE : FULL_FRAME_RATE);
}

}  // namespace Tavrin::GamePlay
