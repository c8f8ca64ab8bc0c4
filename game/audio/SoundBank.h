#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Tavrin::Audio {

using Clip = std::shared_ptr<const engine::AudioClip>;

/// Every sound of the game. The game ships no sound files: these are made
/// from small scores when the game starts, so nothing is ever silent and no
/// clip is decoded on first play.
struct SoundBank {
  // Interface cues.
  Clip click, clickError, buttonPop, switchOn, switchOff, popupOn, popupOff;
  Clip notificationNormal, notificationWarning, notificationSuccess;
  Clip levelUpChime, equipItem, craftItem, coinSparkle, coinSparkleShort, coinDown;
  Clip wheelSpin;  // the fortune wheel's ratchet, slowing to a stop over four seconds
  // Battle.
  Clip hitThud, whoosh, victoryFanfare, defeatSting;
  // Music loops.
  Clip battleMusic, lobbyMusic;

  static SoundBank Create();
};

}  // namespace Tavrin::Audio
