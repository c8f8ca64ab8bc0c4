/*
 * Finds a group by name, where the index in kGroupNames is also the MixerGroup value and the slot
 * in decibels_, and turns decibels into amplitude factors.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  for (std::size_t i = 0; i < kGroupNames.size(); ++i) {
    if (kGroupNames[i] != name) continue;
    if (std::isnan(decibels)) {
      Log::Warning("AudioMixer: {0} set to NaN; kept at {1} dB", name, decibels_[i]);
      return false;
    }
    decibels_[i] = decibels;
    // Runs after the level is stored, so a listener that reads Gain gets the new value.
    if (changed) changed(static_cast<MixerGroup>(i));
    return true;
  }
  Log::Warning("AudioMixer: no parameter \"{0}\" (there are \"BGM\" and \"SFX\")", name);
  return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  for (std::size_t i = 0; i < kGroupNames.size(); ++i)
    if (kGroupNames[i] == name) return decibels_[i];
  return std::nullopt;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The negated test sends NaN to 0 as well.
  if (!(decibels > kSilenceDecibels)) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
