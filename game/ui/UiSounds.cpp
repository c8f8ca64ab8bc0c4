#include "game/ui/UiSounds.h"

#include "engine/core/Engine.h"

namespace Tavrin::UI {

Audio::AudioController* UiSounds::Find() { return engine::FindObjectOfType<Audio::AudioController>(true); }

void UiSounds::Play(Cue cue) {
  if (Audio::AudioController* audio = Find()) (audio->*cue)();
}

void UiSounds::PlayOr(bool useCustom, const Audio::Clip& custom, Cue cue) {
  Audio::AudioController* audio = Find();
  if (!audio) return;
  if (useCustom && custom)
    audio->PlayClip(custom);
  else
    (audio->*cue)();
}

}  // namespace Tavrin::UI
