#include "game/battle/projectiles/ProjectileTemplates.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/damage/DamageText.h"
#include "game/battle/projectiles/ArrowController.h"
#include "game/battle/projectiles/AttackingTap.h"
#include "game/battle/projectiles/HitFXController.h"
#include "game/battle/projectiles/ProjectileBuild.h"
#include "game/battle/projectiles/TemplateKit.h"

namespace Tavrin::GamePlay {
namespace {

// The arrow's picture by the bow's evolution stage.
const std::vector<std::string> ARROW_STAGES = {"arrow",      "arrow_green",  "arrow_blue",  "arrow_red",
                                               "arrow_gold", "arrow_violet", "arrow_legend"};

void RegisterEffect(engine::Resources& resources, const char* path, const BurstLook& look) {
  resources.RegisterPrefab(path, {path, [look](engine::GameObject& root) {
                                    InactiveWhileBuilt building(root);
                                    root.AddComponent<HitFXController>();
                                    AddBurst(root, "Burst", look, BattleSorting::EFFECT);
                                  }});
}

void RegisterProjectile(engine::Resources& resources, const std::string& path, ProjectileLook look) {
  resources.RegisterPrefab(path, {path, [look](engine::GameObject& root) {
                                    InactiveWhileBuilt building(root);
                                    BuildProjectile<ProjectileController>(root, look);
                                  }});
}

void RegisterBowArrow(engine::Resources& resources, const engine::Prefab* spark) {
  ProjectileLook look;
  look.sprite = ARROW_STAGES[1];  // arrows start out at stage 1 (ArrowController::curEvolve)
  look.height = 1.0f;
  look.radius = 0.12f;
  look.usingScale = true;
  look.trail = {255, 255, 255, 150};
  look.trailWidth = 0.08f;
  look.hitVFX = spark;
  resources.RegisterPrefab(ProjectilePaths::BOW_ARROW, {ProjectilePaths::BOW_ARROW, [look](engine::GameObject& root) {
                                                          InactiveWhileBuilt building(root);
                                                          BuildProjectile<ArrowController>(root, look)._evolveSprites =
                                                              ARROW_STAGES;
                                                        }});
}

void RegisterDamageText(engine::Resources& resources) {
  resources.RegisterPrefab(ProjectilePaths::DAMAGE_TEXT, {ProjectilePaths::DAMAGE_TEXT, [](engine::GameObject& root) {
                                                            InactiveWhileBuilt building(root);
                                                            auto* number = root.AddComponent<DamageText>();
                                                            auto* text =
                                                                AddChild(root, "Text").AddComponent<WorldText>();
                                                            text->height = 0.42f;
                                                            text->sortingOrder = BattleSorting::DAMAGE_TEXT;
                                                            number->txtDmg = text;
                                                          }});
}

/// The enemy shots: each kind its own picture and trail. They fly down unrotated.
std::unordered_map<std::string_view, ProjectileLook> EnemyShotLooks(const engine::Prefab* dust) {
  auto shot = [dust](std::string sprite, float height, float radius, engine::Color tint, engine::Color trail) {
    ProjectileLook look;
    look.sprite = std::move(sprite);
    look.height = height;
    look.radius = radius;
    look.tint = tint;
    look.trail = trail;
    look.hitVFX = dust;
    return look;
  };
  ProjectileLook arrow = shot("arrow", 0.7f, 0.12f, {150, 120, 110, 255}, {255, 255, 255, 60});
  arrow.flipY = true;
  return {
      {"Projectiles/EnemyArrow", arrow},
      {"Projectiles/BoneShard", shot("bone", 0.45f, 0.18f, engine::Color::White(), {235, 225, 200, 70})},
      {"Projectiles/Venom", shot("dot", 0.3f, 0.15f, {120, 220, 80, 255}, {120, 220, 80, 120})},
      {"Projectiles/SpiritOrb", shot("dot", 0.42f, 0.2f, {190, 140, 255, 255}, {190, 140, 255, 130})},
      {"Projectiles/Fireball", shot("fireball", 0.6f, 0.22f, engine::Color::White(), {255, 150, 40, 150})},
  };
}

}  // namespace

void RegisterProjectileTemplates(engine::Resources& resources, const Data::EnemyBaseData& enemies) {
  BurstLook spark;
  RegisterEffect(resources, ProjectilePaths::HIT_SPARK, spark);
  BurstLook dust;
  dust.count = 8;
  dust.speed = 1.6f;
  dust.color = {205, 170, 120, 230};
  dust.endColor = {150, 120, 90, 0};
  dust.size = 0.18f;
  RegisterEffect(resources, ProjectilePaths::HIT_DUST, dust);
  BurstLook flash;
  flash.count = 12;
  flash.speed = 2.2f;
  flash.lifetime = 0.25f;
  flash.color = {255, 255, 255, 230};
  flash.endColor = {255, 240, 170, 0};
  flash.size = 0.1f;
  RegisterEffect(resources, ProjectilePaths::TAP_FLASH, flash);
  const engine::Prefab* sparkPrefab = resources.LoadPrefab(ProjectilePaths::HIT_SPARK);
  const engine::Prefab* dustPrefab = resources.LoadPrefab(ProjectilePaths::HIT_DUST);

  RegisterBowArrow(resources, sparkPrefab);
  ProjectileLook tap;
  tap.sprite = "dot";
  tap.height = 0.28f;
  tap.tint = {255, 240, 170, 255};
  tap.trail = {255, 255, 255, 140};
  tap.trailWidth = 0.07f;
  tap.hitVFX = sparkPrefab;
  RegisterProjectile(resources, ProjectilePaths::TAP_SHOT, tap);
  RegisterDamageText(resources);

  const auto looks = EnemyShotLooks(dustPrefab);
  std::unordered_set<std::string> registered;  // several kinds may share a projectile
  for (const Data::UnitBaseInfo& enemy : enemies.items) {
    if (enemy.projectile.empty() || !registered.insert(enemy.projectile).second) continue;
    const auto found = looks.find(enemy.projectile);
    if (found != looks.end()) {
      RegisterProjectile(resources, enemy.projectile, found->second);
      continue;
    }
    engine::Log::Info("Projectile \"{0}\" of enemy {1} has no look of its own; a plain one stands in", enemy.projectile,
                      enemy.id);
    ProjectileLook plain;
    plain.sprite = "dot";
    plain.tint = {240, 80, 80, 255};
    plain.hitVFX = dustPrefab;
    RegisterProjectile(resources, enemy.projectile, plain);
  }
}

engine::GameObject* CreateAttackingTap(engine::GameObject& parent) {
  const engine::Resources& resources = engine::Resources::Get();
  engine::GameObject& launcher = AddChild(parent, "AttackingTap");
  auto* tap = launcher.AddComponent<AttackingTap>();
  tap->_tapPrefab = resources.LoadPrefab(ProjectilePaths::TAP_FLASH);
  tap->_projectilePrefab = resources.LoadPrefab(ProjectilePaths::TAP_SHOT);
  return &launcher;
}

}  // namespace Tavrin::GamePlay
