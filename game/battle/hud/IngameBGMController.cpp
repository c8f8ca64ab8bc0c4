/*
 * Plays one random clip from the list that fits the moment. The three public methods differ only
 * in their list, log text and looping, and all go through Play on a single audio source, so new
 * music replaces the old.
 */
#include "game/battle/hud/IngameBGMController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

namespace Tavrin::GamePlay {

void IngameBGMController::Awake() {
  Claim(this);
  // A source that was set beforehand wins over the one on this object.
  if (!source) source = gameObject().GetComponent<engine::AudioSource>();
}

void IngameBGMController::OnDestroy() { Release(this); }

void IngameBGMController::PlayIngameBGM() { Play(gameplayClips, "Play BGM", true); }

// The victory music plays once; the other two loop.
void IngameBGMController::PlayVictoryBGM() { Play(VictoryClips, "Play Victory BGM", false); }

void IngameBGMController::PlayDefeatBGM() { Play(defeatClips, "Play Defeat BGM", true); }

void IngameBGMController::Play(const std::vector<Audio::Clip>& clips, std::string_view what, bool loop) {
  engine::AudioSource* player = source.Get();
  // Checked before Stop, so an empty list leaves the current music playing.
  if (clips.empty() || !player) return;
  player->Stop();
  // The index goes straight into the list, so the upper bound must be exclusive: three clips give
  // 0, 1 or 2.
  const int index = engine::Random::Looks().Range(0, static_cast<int>(clips.size()));
  engine::Log::Info("{0} at {1}", what, index);
  player->loop = loop;
  player->clip = clips[static_cast<std::size_t>(index)];
  player->Play();
}

}  // namespace Tavrin::GamePlay
