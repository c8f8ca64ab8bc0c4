#pragma once
#include "game/audio/SoundBank.h"

namespace Tavrin::GamePlay {

/// The skills' own sounds, synthesised once when their templates are registered.
struct SkillSounds {
  Audio::Clip poison;     // the flask bursting into a cloud
  Audio::Clip drop;       // a shell whistling down
  Audio::Clip fuse;       // a keg's fuse fizzing
  Audio::Clip explosion;  // every blast

  static SkillSounds Create();
};

}  // namespace Tavrin::GamePlay
