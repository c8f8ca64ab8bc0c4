/*
 * Assembles the objects that serve as templates for shots, hit effects and damage numbers, and
 * places the tap launcher in the battle. Each build first puts an `InactiveWhileBuilt` guard on
 * the root, then adds components and fills their fields. The guard is the first local and so is
 * destroyed last, which wakes the root only when everything is in place. `CreateAttackingTap`
 * differs: it adds a live child and links it to templates loaded by path.
 */
#include "game/battle/projectiles/ProjectileTemplates.h"

#include <string>
#include <vector>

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

}  // namespace

void BuildHitEffect(engine::GameObject& root, const BurstLook& look) {
  InactiveWhileBuilt building(root);
  root.AddComponent<HitFXController>();
  AddBurst(root, "Burst", look, BattleSorting::EFFECT);
}

void BuildShot(engine::GameObject& root, const ProjectileLook& look) {
  InactiveWhileBuilt building(root);
  BuildProjectile<ProjectileController>(root, look);
}

void BuildBowArrow(engine::GameObject& root, ProjectileLook look) {
  InactiveWhileBuilt building(root);
  // `look` is taken by value because its picture is replaced here, with "arrow_green". The index
  // must stay equal to the arrow's starting stage, or the first picture would not match it.
  look.sprite = ARROW_STAGES[1];  // arrows start out at stage 1 (ArrowController::curEvolve)
  // The template overload returns the concrete controller, so the arrow's own field can be set
  // while the root is still inactive.
  BuildProjectile<ArrowController>(root, look)._evolveSprites = ARROW_STAGES;
}

void BuildDamageText(engine::GameObject& root) {
  InactiveWhileBuilt building(root);
  auto* number = root.AddComponent<DamageText>();
  auto* text = AddChild(root, "Text").AddComponent<WorldText>();
  text->height = 0.42f;
  text->sortingOrder = BattleSorting::DAMAGE_TEXT;
  // Links the number to the text on its child before the guard lets either of them wake.
  number->txtDmg = text;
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
