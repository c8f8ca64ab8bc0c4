/*
 * Turns the battle's looks and the hero and enemy tables into prefabs, each a path with a function
 * that builds an instance onto a root object. RegisterBattleTemplates makes one shared copy of the
 * looks and passes it to a helper for each group. The build functions outlive that call, so they
 * capture copies or the shared pointer and no references to locals. Add returns the registered
 * prefab, which lets one template point to another: a shot to its hit effect, a hero to its muzzle
 * flash. What is pointed to must therefore be registered first.
 */
#include "game/scenes/BattleTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/heroes/HeroTemplates.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "game/battle/skills/SkillSounds.h"
#include "game/battle/skills/SkillTemplates.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/ui/tutorial/HandCursor.h"

namespace Tavrin::Scenes {
namespace {

using GamePlay::BattleLooks;
using Looks = std::shared_ptr<const BattleLooks>;
using Build = std::function<void(engine::GameObject&)>;

/// Registers one template; `name` is what its instances are called (by default the whole path).
const engine::Prefab* Add(engine::Resources& resources, const std::string& path, Build build, std::string name = {}) {
  resources.RegisterPrefab(path, engine::Prefab{name.empty() ? path : std::move(name), std::move(build)});
  // Callers store this pointer inside other templates, so it has to come from the registry; the
  // Prefab passed in above is a temporary.
  return resources.LoadPrefab(path);
}

void AddShots(engine::Resources& resources, const Looks& looks, const Data::EnemyBaseData& enemies) {
  using GamePlay::ProjectilePaths;
  const auto& bursts = looks->bursts;
  // The spark and the dust are kept because shots refer to them: the player's arrow and tap shot
  // end in the spark, the enemies' shots in the dust. The tap flash belongs to no shot, so its
  // pointer is dropped.
  const engine::Prefab* spark = Add(resources, ProjectilePaths::HIT_SPARK,
                                    [look = bursts.shotSpark](auto& root) { GamePlay::BuildHitEffect(root, look); });
  const engine::Prefab* dust = Add(resources, ProjectilePaths::HIT_DUST,
                                   [look = bursts.wallDust](auto& root) { GamePlay::BuildHitEffect(root, look); });
  Add(resources, ProjectilePaths::TAP_FLASH,
      [look = bursts.tapFlash](auto& root) { GamePlay::BuildHitEffect(root, look); });

  // Copied, because the shared looks are const and the hit effect's pointer is known only now. The
  // copy must be complete before the lambda captures it.
  GamePlay::ProjectileLook arrow = looks->shots.bowArrow;
  arrow.hitVFX = spark;
  Add(resources, ProjectilePaths::BOW_ARROW, [arrow](auto& root) { GamePlay::BuildBowArrow(root, arrow); });
  GamePlay::ProjectileLook tap = looks->shots.tapShot;
  tap.hitVFX = spark;
  Add(resources, ProjectilePaths::TAP_SHOT, [tap](auto& root) { GamePlay::BuildShot(root, tap); });
  Add(resources, ProjectilePaths::DAMAGE_TEXT, GamePlay::BuildDamageText);

  std::unordered_set<std::string> registered;  // several kinds may share a projectile
  for (const Data::UnitBaseInfo& enemy : enemies.items) {
    // Skips a kind that names no projectile and a name already seen. If three kinds share one
    // projectile, the first registers it and the other two pass by, so the log line about a plain
    // look names just the first. The attack type plays no part here.
    if (enemy.projectile.empty() || !registered.insert(enemy.projectile).second) continue;
    if (!looks->HasEnemyShot(enemy.projectile))
      engine::Log::Info("Projectile \"{0}\" of enemy {1} has no look of its own; a plain one stands in",
                        enemy.projectile, enemy.id);
    GamePlay::ProjectileLook shot = looks->EnemyShot(enemy.projectile);
    shot.hitVFX = dust;
    Add(resources, enemy.projectile, [shot](auto& root) { GamePlay::BuildShot(root, shot); });
  }
}

void AddSkills(engine::Resources& resources, const Looks& looks) {
  using GamePlay::SkillPaths;
  // Made once and copied into the skills that take sounds, so building an instance doesn't create
  // them again.
  const GamePlay::SkillSounds sounds = GamePlay::SkillSounds::Create();
  const GamePlay::ShellLook shell{"fx_shell", 180, looks->colors.shellRing};
  const GamePlay::ShellLook axe{"skill_hero04", 45, looks->colors.axeRing};
  Add(resources, SkillPaths::Skill(1), [looks](auto& root) { GamePlay::BuildSkillArrow(root, *looks); });
  Add(resources, SkillPaths::Skill(2),
      [looks, sounds](auto& root) { GamePlay::BuildPoisonField(root, *looks, sounds); });
  // Skills 3 and 4 share one builder and differ in the ShellLook they pass: the shell for 3, the
  // axe for 4.
  Add(resources, SkillPaths::Skill(3),
      [looks, sounds, shell](auto& root) { GamePlay::BuildFallingBlast(root, *looks, sounds, shell); });
  Add(resources, SkillPaths::Skill(4),
      [looks, sounds, axe](auto& root) { GamePlay::BuildFallingBlast(root, *looks, sounds, axe); });
  Add(resources, SkillPaths::Skill(5), [looks, sounds](auto& root) { GamePlay::BuildKeg(root, *looks, sounds); });
}

void AddHeroes(engine::Resources& resources, const Looks& looks, const Data::HeroBaseData& heroes) {
  using GamePlay::HeroPaths;
  for (const Data::UnitDataDetail& detail : heroes.items) {
    const int id = detail.data.id;
    // The last field is the muzzle, null until the next statement fills it. That has to happen
    // before the hero's lambda copies `kind`, or the hero would keep the null. The skeleton is
    // worked out here once per hero, not for each instance.
    GamePlay::HeroTemplate kind{detail, GamePlay::HeroSkeleton(detail), nullptr};
    kind.muzzle = Add(resources, HeroPaths::Muzzle(id), [flash = looks->Muzzle(detail.data.weaponType)](auto& root) {
      GamePlay::BuildMuzzle(root, flash);
    });
    Add(resources, HeroPaths::Hero(id), [kind, looks](auto& root) { GamePlay::BuildHero(root, kind, *looks); });
  }
}

void AddEnemies(engine::Resources& resources, const Looks& looks, const Data::EnemyBaseData& enemies, int layer) {
  // May be null when there is no sound bank; the enemies then get a null hit sound.
  const Audio::SoundBank* sounds = GamePlay::BattleSounds();
  for (const Data::UnitBaseInfo& info : enemies.items) {
    EnemyTemplate kind{info, EnemySkeleton(info), nullptr, sounds ? sounds->hitThud : nullptr, layer};
    if (info.atkType == Data::UnitAttackType::RANGE) {
      // Finds what AddShots registered under the same name. A ranged kind with an empty or unknown
      // name keeps a null prefab and is still registered, with a warning. Kinds with another
      // attack type are not looked up, even if they name a projectile.
      kind.rangePrefab = info.projectile.empty() ? nullptr : resources.LoadPrefab(info.projectile);
      if (!kind.rangePrefab)
        engine::Log::Warning("Enemy {0} shoots \"{1}\", which is not a registered template; its shots deal nothing",
                             info.id, info.projectile);
    }
    // The path and the name differ here: the template is found under `Enemy(id)`, while its
    // instances are called by `Picture(id)`.
    Add(
        resources, EnemyPaths::Enemy(info.id), [kind, looks](auto& root) { BuildEnemy(root, kind, *looks); },
        EnemyPaths::Picture(info.id));
  }
}

void AddFieldEffects(engine::Resources& resources, const Looks& looks) {
  // Their instances are called by the last part of the path.
  auto add = [&resources](std::string_view path, Build build) {
    const std::string p(path);
    // Takes what follows the last slash, so "a/b/Spark" gives "Spark". Without a slash, `rfind`
    // returns npos, adding 1 wraps it to 0, and the whole path is the name.
    Add(resources, p, std::move(build), p.substr(p.rfind('/') + 1));
  };
  add(EffectPaths::HIT_ENEMY, [looks](auto& root) { BuildHitSpark(root, *looks); });
  add(EffectPaths::HIT_DEAD_ENEMY, [looks](auto& root) { BuildDeathBurst(root, *looks); });
  // The coin's builder needs nothing from the looks, so it is passed as it is, without a lambda to
  // hold them.
  add(EffectPaths::DROP_COIN, BuildDropCoin);
  add(EffectPaths::TAP_MARK, [looks](auto& root) { BuildTapMark(root, *looks); });
}

}  // namespace

void RegisterBattleTemplates(engine::Resources& resources, const BattleTemplateSources& sources) {
  // `sources` holds only references, which may end after this call, while the build functions stay
  // registered. One shared copy serves them all and lives as long as any of them holds it.
  const Looks looks = std::make_shared<const BattleLooks>(sources.looks);
  // Shots first: the bow and the ranged enemy kinds look theirs up.
  AddShots(resources, looks, sources.enemies);
  AddSkills(resources, looks);
  AddHeroes(resources, looks, sources.heroes);
  AddEnemies(resources, looks, sources.enemies, sources.enemyLayer);
  AddFieldEffects(resources, looks);
  // The battle's lessons point with the tutorial's hand, also in a battle played on its own (headless, simulated).
  resources.RegisterPrefab(std::string(Tutorial::HandCursor::TEMPLATE),
                           engine::Prefab{{}, Tutorial::HandCursor::BuildTemplate});
}

}  // namespace Tavrin::Scenes
