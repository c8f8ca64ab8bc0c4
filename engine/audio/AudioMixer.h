#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// The mixer's two output groups: music and effects.
enum class MixerGroup { BGM, SFX };

/// Volumes of the output groups as named parameters in decibels, "BGM" and
/// "SFX". 0 dB plays at full level; -80 dB or less (minus infinity included)
/// is silence.
class AudioMixer {
 public:
  static constexpr float kSilenceDecibels = -80;
  static constexpr std::array<std::string_view, 2> kGroupNames{"BGM", "SFX"};

  /// Sets a group's level. An unknown name or a NaN is refused (false, logged).
  bool SetFloat(std::string_view name, float decibels);
  /// The group's level in decibels, or nothing for an unknown name.
  std::optional<float> GetFloat(std::string_view name) const;

  /// The group's amplitude factor: 10^(dB / 20), 0 at or below -80 dB.
  float Gain(MixerGroup group) const { return DecibelsToGain(decibels_[Index(group)]); }
  static float DecibelsToGain(float decibels);
  static std::string_view NameOf(MixerGroup group) { return kGroupNames[Index(group)]; }

  /// Told after a group's level changed (the audio output re-applies volumes).
  std::function<void(MixerGroup)> changed;

 private:
  static std::size_t Index(MixerGroup group) { return static_cast<std::size_t>(group); }
  std::array<float, 2> decibels_{0, 0};
};

}  // namespace engine
