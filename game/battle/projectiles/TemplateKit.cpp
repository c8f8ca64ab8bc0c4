/*
 * Small helpers that hang named children with a picture or a particle burst under an object being
 * built. `AddSprite` and `AddBurst` both go through `AddChild`, so each visual has a transform of
 * its own and can be moved or scaled without touching the parent. They return references so that
 * the caller can adjust the result further.
 */
#include "game/battle/projectiles/TemplateKit.h"

#include "engine/core/Engine.h"
#include "game/audio/AudioController.h"

namespace Tavrin::GamePlay {

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vec3 localPosition) {
  engine::GameObject* child = engine::CreateGameObject(std::move(name), &parent);
  child->transform().localPosition = localPosition;
  return *child;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name, std::string sprite, float height,
                                  int sortingOrder, engine::Color tint) {
  auto* renderer = AddChild(parent, std::move(name)).AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->height = height;
  renderer->sortingOrder = sortingOrder;
  renderer->color = tint;
  return *renderer;
}

engine::ParticleBurst& AddBurst(engine::GameObject& parent, std::string name, const BurstLook& look, int sortingOrder) {
  auto* burst = AddChild(parent, std::move(name)).AddComponent<engine::ParticleBurst>();
  look.ApplyTo(*burst);
  // Set after the look is applied, so the caller's order wins over anything `ApplyTo` writes
  // there.
  burst->sortingOrder = sortingOrder;
  return *burst;
}

const Audio::SoundBank* BattleSounds() {
  Audio::AudioController* audio = Audio::AudioController::Current();
  return audio ? &audio->sounds() : nullptr;
}

}  // namespace Tavrin::GamePlay
