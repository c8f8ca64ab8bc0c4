#pragma once
#include "game/audio/AudioController.h"

namespace Tavrin::UI {

/// The interface's sounds go through the game's AudioController when there is
/// one; screens never create it (a scene without sound stays silent).
struct UiSounds {
  using Cue = void (Audio::AudioController::*)();

  static void Play(Cue cue);
  /// `custom` when `useCustom` and it is set, else the shared cue.
  static void PlayOr(bool useCustom, const Audio::Clip& custom, Cue cue);
};

}  // namespace Tavrin::UI
