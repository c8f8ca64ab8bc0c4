#include "game/scenes/EffectTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/enemies/AutoDespawn.h"
#include "game/battle/enemies/DropCoin.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/projectiles/TemplateKit.h"
#include "game/battle/view/PopRing.h"
#include "game/battle/view/ShapeRenderer.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleSorting;

void AddAutoDespawn(engine::GameObject& root, float seconds) {
  root.AddComponent<GamePlay::AutoDespawn>()->despawnDuration = seconds;
}

void BuildHitSpark(engine::GameObject& root) {
  GamePlay::InactiveWhileBuilt building(root);
  GamePlay::BurstLook look;
  look.count = 9;
  look.speed = 2.6f;
  look.lifetime = 0.3f;
  look.size = 0.16f;
  GamePlay::AddBurst(root, "Sparks", look, BattleSorting::EFFECT);
  AddAutoDespawn(root, 0.5f);
}

void BuildDeathBurst(engine::GameObject& root) {
  GamePlay::InactiveWhileBuilt building(root);
  GamePlay::BurstLook smoke;
  smoke.count = 16;
  smoke.speed = 1.6f;
  smoke.lifetime = 0.6f;
  smoke.size = 0.42f;
  smoke.endSize = 0.15f;
  smoke.color = {250, 250, 255, 230};
  smoke.endColor = {170, 160, 190, 0};
  GamePlay::AddBurst(root, "Smoke", smoke, BattleSorting::EFFECT);
  GamePlay::BurstLook stars;
  stars.count = 10;
  stars.speed = 3.8f;
  stars.lifetime = 0.45f;
  stars.size = 0.14f;
  stars.color = {255, 240, 120, 255};
  stars.endColor = {255, 150, 60, 0};
  GamePlay::AddBurst(root, "Stars", stars, BattleSorting::EFFECT + 1);
  AddAutoDespawn(root, 0.7f);
}

void BuildDropCoin(engine::GameObject& root) {
  GamePlay::InactiveWhileBuilt building(root);
  engine::SpriteRenderer& sprite = GamePlay::AddSprite(root, "Coin", "coin", 0.5f, BattleSorting::COIN);
  root.AddComponent<GamePlay::DropCoin>()->_sprite = &sprite;
}

void BuildTapMark(engine::GameObject& root) {
  GamePlay::InactiveWhileBuilt building(root);
  engine::GameObject& ringObject = GamePlay::AddChild(root, "Ring");
  auto* ring = ringObject.AddComponent<GamePlay::ShapeRenderer>();
  ring->kind = GamePlay::ShapeRenderer::Kind::Circle;
  ring->size = {0.9f, 0.9f};
  ring->style = engine::ShapeStyle::Solid({255, 255, 255, 60});
  ring->style.outline = {255, 255, 255, 230};
  ring->style.outlineWidth = 6;
  ring->sortingOrder = BattleSorting::EFFECT;
  root.AddComponent<GamePlay::PopRing>()->ring = ring;
  AddAutoDespawn(root, 0.4f);
}

void Register(engine::Resources& resources, std::string_view path, void (*build)(engine::GameObject&)) {
  const std::string p(path);
  resources.RegisterPrefab(p, engine::Prefab{p.substr(p.rfind('/') + 1), build});
}

void Preload(engine::Pool& vfx, const engine::Resources& resources, std::string_view path, int preload, int cap) {
  if (const engine::Prefab* prefab = resources.LoadPrefab(path)) vfx.Register(*prefab, preload, cap);
}

}  // namespace

void RegisterEffectTemplates(engine::Resources& resources) {
  Register(resources, EffectPaths::HIT_ENEMY, BuildHitSpark);
  Register(resources, EffectPaths::HIT_DEAD_ENEMY, BuildDeathBurst);
  Register(resources, EffectPaths::DROP_COIN, BuildDropCoin);
  Register(resources, EffectPaths::TAP_MARK, BuildTapMark);
}

void PreloadEffects(engine::Pool& vfx, const engine::Resources& resources) {
  Preload(vfx, resources, EffectPaths::HIT_ENEMY, 20, 120);
  Preload(vfx, resources, EffectPaths::HIT_DEAD_ENEMY, 10, 60);
  Preload(vfx, resources, EffectPaths::DROP_COIN, 20, 150);
  Preload(vfx, resources, EffectPaths::TAP_MARK, 4, 20);
  Preload(vfx, resources, GamePlay::ProjectilePaths::DAMAGE_TEXT, 30, 150);
  Preload(vfx, resources, GamePlay::ProjectilePaths::BOW_ARROW, 10, 60);
  Preload(vfx, resources, GamePlay::ProjectilePaths::HIT_SPARK, 20, 120);
  Preload(vfx, resources, GamePlay::ProjectilePaths::HIT_DUST, 10, 60);
  Preload(vfx, resources, GamePlay::ProjectilePaths::TAP_SHOT, 4, 20);
  Preload(vfx, resources, GamePlay::ProjectilePaths::TAP_FLASH, 4, 20);
}

}  // namespace Tavrin::Scenes
