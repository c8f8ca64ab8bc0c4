/*
 * Plays a shared cue or a control's own clip on the current AudioController, and does nothing when
 * there is none.
 */
#include "game/ui/UiSounds.h"

namespace Tavrin::UI {

void UiSounds::Play(Cue cue) {
  if (Audio::AudioController* audio = Audio::AudioController::Current()) (audio->*cue)();
}

void UiSounds::PlayOr(bool useCustom, const Audio::Clip& custom, Cue cue) {
  Audio::AudioController* audio = Audio::AudioController::Current();
  if (!audio) return;
  if (useCustom && custom)
    audio->PlayClip(custom);
  else
    (audio->*cue)();
}

}  // namespace Tavrin::UI
