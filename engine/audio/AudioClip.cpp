/*
 * Turns mono float samples into a chunk in the output device's own format. Synthesize renders a
 * score at the device's rate and hands the samples to FromSamples, which converts them once and
 * wraps the bytes for SDL_mixer. With silent output both return early, with a clip that has a name
 * and a length but no chunk.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine {

AudioClip::~AudioClip() {
  // Stops any channel still playing it before the samples go.
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int sampleRate) {
  if (sampleRate <= 0) {
    Log::Warning("AudioClip \"{0}\": sample rate {1} refused; the clip is empty", name, sampleRate);
    sampleRate = 44100;
    samples = {};
  }
  // The length comes from the input, before conversion changes the byte count: 22050 samples at
  // 44100 Hz give 0.5 s.
  std::shared_ptr<AudioClip> clip(
      new AudioClip(std::move(name), static_cast<float>(samples.size()) / static_cast<float>(sampleRate)));
  const AudioSystem& output = AudioSystem::Current();
  if (output.silent() || samples.empty()) return clip;

  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sampleRate, output.format(),
                                      static_cast<Uint8>(output.channelCount()), output.sampleRate());
  if (built < 0) {
    Log::Warning("AudioClip \"{0}\": cannot convert for the device ({1}); it plays silently", clip->name_,
                 SDL_GetError());
    return clip;
  }
  const std::size_t bytes = samples.size_bytes();
  // SDL converts in place, so the buffer must hold len_mult times the input; when built is 0 the
  // formats already match and a plain copy is enough.
  clip->pcm_.resize(bytes * static_cast<std::size_t>(built ? cvt.len_mult : 1));
  std::memcpy(clip->pcm_.data(), samples.data(), bytes);
  std::size_t converted = bytes;
  if (built) {
    cvt.buf = clip->pcm_.data();
    cvt.len = static_cast<int>(bytes);
    SDL_ConvertAudio(&cvt);
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }
  clip->pcm_.resize(converted);
  // The chunk keeps this pointer instead of copying, so pcm_ must have its final size by now.
  clip->chunk_ = Mix_QuickLoad_RAW(clip->pcm_.data(), static_cast<Uint32>(converted));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const synth::Score& score) {
  const AudioSystem& output = AudioSystem::Current();
  if (output.silent()) return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), score.length));
  const std::vector<float> samples = synth::Render(score, output.sampleRate());
  return FromSamples(std::move(name), samples, output.sampleRate());
}

}  // namespace engine
