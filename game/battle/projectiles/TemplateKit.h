#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/BurstLook.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundBank.h"

namespace Tavrin::GamePlay {

/// Keeps a template's root inactive while its build adds components and sets
/// their fields, so Awake and OnEnable see the finished object.
class InactiveWhileBuilt {
 public:
  explicit InactiveWhileBuilt(engine::GameObject& root) : root_(root), wasActive_(root.activeSelf()) {
    root.SetActive(false);
  }
  ~InactiveWhileBuilt() { root_.SetActive(wasActive_); }
  InactiveWhileBuilt(const InactiveWhileBuilt&) = delete;
  InactiveWhileBuilt& operator=(const InactiveWhileBuilt&) = delete;

 private:
  engine::GameObject& root_;
  bool wasActive_;
};

/// A child object at a local place.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vec3 localPosition = {});

/// A child showing a picture of the sprite map.
engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name, std::string sprite, float height,
                                  int sortingOrder, engine::Color tint = engine::Color::White());

using engine::BurstLook;

/// A child that plays the burst each time it becomes active.
engine::ParticleBurst& AddBurst(engine::GameObject& parent, std::string name, const BurstLook& look, int sortingOrder);

/// The game's sounds when the audio player is running, else nullptr (a silent
/// battle, as in tests). Never starts the player itself.
const Audio::SoundBank* BattleSounds();

}  // namespace Tavrin::GamePlay
