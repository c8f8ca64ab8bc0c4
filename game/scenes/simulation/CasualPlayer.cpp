#include "game/scenes/simulation/CasualPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/skills/SkillButton.h"

namespace Tavrin::Simulation {
namespace {

using GamePlay::EnemyActionController;
using GamePlay::GameplayManager;

constexpr float kGroupRadius = 1.5f;  // world units: enemies this close to one another count as a group
// The HUD's top band (waves, coins, the pause button): a finger aims below it, never on the controls.
constexpr float kHudBand = 280;

engine::Vec2 OnTheField(const engine::Camera& camera, engine::Vec3 world) {
  engine::Vec2 p = camera.WorldToScreen(world);
  p.y = std::min(p.y, camera.View().canvasHeight - kHudBand);
  return p;
}

/// A control (a popup's button, the HUD) would take a touch there: the finger waits for a clear spot.
bool OverControl(engine::Vec2 p) {
  const engine::ui::EventSystem* events = engine::ui::EventSystem::Find();
  return events && events->Raycast(p);
}

template <class Visit>
void ForEachLivingEnemy(const GameplayManager& battle, Visit&& visit) {
  for (const auto& ref : battle.spawnedEnemies)
    if (const EnemyActionController* enemy = ref.Get(); enemy && !enemy->IsDead())
      visit(enemy->transform().GetPosition());
}

/// The living enemy lowest on the field, the one closest to the wall.
bool NearestToWall(const GameplayManager& battle, engine::Vec3& out) {
  float lowest = std::numeric_limits<float>::infinity();
  ForEachLivingEnemy(battle, [&](engine::Vec3 p) {
    if (p.y < lowest) lowest = p.y, out = p;
  });
  return lowest < std::numeric_limits<float>::infinity();
}

/// The living enemy with the most others within kGroupRadius.
bool DensestGroup(const GameplayManager& battle, engine::Vec3& out) {
  int best = 0;
  ForEachLivingEnemy(battle, [&](engine::Vec3 p) {
    int near = 0;
    ForEachLivingEnemy(battle, [&](engine::Vec3 q) {
      const float dx = p.x - q.x, dy = p.y - q.y;
      near += dx * dx + dy * dy <= kGroupRadius * kGroupRadius;
    });
    if (near > best) best = near, out = p;
  });
  return best > 0;
}

}  // namespace

void CasualPlayer::Act(GameplayManager& battle) {
  const engine::Camera* camera = battle.mainCam.Get();
  if (!camera) return;
  sinceTap_ += engine::Time::DeltaTime();
  switch (finger_) {
    case Finger::Tapping:
    case Finger::Releasing:
      app_.Release(at_);
      finger_ = Finger::Up;
      return;
    case Finger::Aiming:
      // The guide follows the held finger for a frame, then the lift casts.
      app_.Move(at_);
      finger_ = Finger::Releasing;
      return;
    case Finger::Up: break;
  }
  if (habits_.castSkills && StartSkill(battle)) return;
  engine::Vec3 target;
  if (sinceTap_ < habits_.tapInterval || !NearestToWall(battle, target)) return;
  sinceTap_ = 0;
  at_ = OnTheField(*camera, target);
  if (OverControl(at_)) return;
  app_.Press(at_);
  finger_ = Finger::Tapping;
}

void CasualPlayer::Lift() {
  if (finger_ != Finger::Up) app_.Release(at_);
  finger_ = Finger::Up;
}

bool CasualPlayer::StartSkill(GameplayManager& battle) {
  if (battle.IsHeroShowingSkill()) return false;
  for (const auto& ref : battle._heroControllers) {
    GamePlay::HeroController* hero = ref.Get();
    GamePlay::SkillButton* button = hero ? hero->skillBtn.Get() : nullptr;
    if (!button || !button->CanSkill() || hero->IsUsingSkill()) continue;
    engine::Vec3 target;
    if (!DensestGroup(battle, target)) return false;
    at_ = OnTheField(*battle.mainCam, target);
    if (OverControl(at_)) return false;
    button->DoSkill(0);
    app_.Press(at_);
    finger_ = Finger::Aiming;
    return true;
  }
  return false;
}

}  // namespace Tavrin::Simulation
