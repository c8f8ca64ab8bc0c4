/*
 * Turns the bow and looses its arrows. Update picks the target, a held finger first and otherwise
 * the closest enemy, and starts the looping shooting clip; FixedUpdate turns the bow towards that
 * target. The arrows themselves come from the clip: its shoot event calls ReleaseArrow, so the
 * pace of fire follows the clip's speed. Damage, attack rate and skin all derive from the player
 * level, which UpdateData must read before SetSkin and SetShoot use the results.
 */
#include "game/battle/heroes/BowController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/projectiles/ArrowController.h"
#include "game/data/DataManager.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::GamePlay {
namespace {

/// The signed difference from one angle to another, the short way round (-180..180].
float DeltaAngle(float from, float to) {
  // fmod keeps the sign of its input, so d lies strictly between -360 and 360 and one correction
  // is enough. From 170 to -170: d = -340, then +360 gives 20, not a turn of 340 the other way.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

void BowController::Start() {
  PrepareForFirstBattle();
  if (engine::SkeletonAnimation* anim = _anim.Get())
    eventListener_ = anim->events.Add([this](engine::TrackEntry&, const engine::AnimationEvent& e) {
      if (e.name == _shootEvent) ReleaseArrow();
    });
}

void BowController::OnDestroy() {
  // The listener captures `this`, so it must not outlive the bow.
  if (engine::SkeletonAnimation* anim = _anim.Get()) anim->events.Remove(eventListener_);
}

void BowController::PrepareForFirstBattle() {
  UpdateData();
  SetSkin(curEvolve);
}

void BowController::UpdateData() {
  const DataManager* data = DataManager::Current();
  curLevel = data ? data->userBasicData.curLevel : 1;
  // An empty table leaves zeroed numbers and stage 0, so SetSkin still has a valid stage to show.
  if (baseInfo.LevelData.levels.empty()) {
    engine::Log::Error("The bow has no level rows; it shoots without damage");
    curLevelInfo = {};
    dmgInfo = {};
    curEvolve = 0;
    return;
  }
  curLevelInfo = baseInfo.GetLevelData(curLevel);
  dmgInfo = GetBowDmgByLevel(curLevel);
  curEvolve = baseInfo.GetEvolve(curLevel);
}

Data::DamageInfo BowController::GetBowDmgByLevel(const Data::UnitBaseInfo& table, int level) {
  if (table.LevelData.levels.empty()) {
    engine::Log::Error("The bow has no level rows; no numbers for level {0}", level);
    return {};
  }
  const Data::UnitLevel& row = table.GetLevelData(level);
  Data::DamageInfo info(row.dmg, row.critRate, row.critDmg);
  info.atkRate = row.atkRate;
  return info;
}

void BowController::SetSkin(int evolve) {
  engine::SkeletonAnimation* anim = _anim.Get();
  if (!anim) return;
  std::string name;
  if (_skins.empty()) {
    name = _skinPrefix + "1";
  } else {
    const int last = static_cast<int>(_skins.size()) - 1;
    // A stage beyond the list shows the last skin: with 7 skins, stage 9 gives index 6.
    name = _skins[static_cast<std::size_t>(std::clamp(evolve, 0, last))];
  }
  anim->SetSkin(name);
  anim->SetToSetupPose();
  // The setup pose wipes what the running clip had posed, so that clip is started again from its
  // beginning with the same looping.
  if (const engine::TrackEntry* current = anim->GetCurrent(0)) {
    const std::string clip = current->name();
    anim->SetAnimation(0, clip, current->loop);
  }
}

void BowController::Update() {
  // Cleared before any early return, so a pause or a lifted finger ends the following in the same
  // frame.
  followsFinger_ = false;
  const GameplayManager* manager = GameplayManager::Current();
  if (!manager || manager->State != GameState::PLAYING) return PlayIdle();

  const engine::Input& input = engine::Engine::Current().input();
  if (input.GetPointer() && !engine::ui::EventSystem::IsPointerOverControl() && !manager->IsHeroShowingSkill()) {
    const engine::Camera* camera = manager->mainCam ? manager->mainCam.Get() : engine::Camera::Main();
    if (camera) {
      _target = camera->ScreenToWorld(input.PointerPosition());
      // Refilled on every held frame, so the countdown below only gets anywhere once the finger is
      // up. It also stands still while the battle is not PLAYING, because Update returns before
      // reaching it.
      _tempManualTimeOut = _manualTimeOut;
      _usingManualTarget = true;
      followsFinger_ = true;
    }
  }
  if (!_usingManualTarget) {
    // Searched only without a manual target: after the finger lifts, the bow keeps shooting at the
    // old point until the time runs out, even if enemies are nearer.
    const EnemyActionController* enemy = manager->GetClosestEnemy(transform(), AUTO_AIM_RANGE);
    if (!enemy) {
      const engine::SkeletonAnimation* anim = _anim.Get();
      if (anim && !idle_.PlaysOn(*anim)) {
        Turn({}, engine::Time::DeltaTime());  // settle back towards the middle of the field
        PlayIdle();
      }
      return;
    }
    _target = enemy->transform().GetPosition();
    return SetShoot();
  }
  SetShoot();
  _tempManualTimeOut -= engine::Time::DeltaTime();
  if (_tempManualTimeOut <= 0) _usingManualTarget = false;
}

void BowController::FixedUpdate() {
  const GameplayManager* manager = GameplayManager::Current();
  if (manager && manager->State == GameState::PLAYING) Turn(_target, engine::Time::DeltaTime());
}

void BowController::PlayIdle() {
  engine::SkeletonAnimation* anim = _anim.Get();
  if (!anim || idle_.PlaysOn(*anim)) return;
  anim->timeScale = 1;
  idle_.StartOn(*anim, 0, true);
}

void BowController::SetShoot() {
  engine::SkeletonAnimation* anim = _anim.Get();
  // Called every frame while there is a target; leaving a running clip alone keeps it from
  // restarting before its shoot event. A changed attack rate therefore takes effect at the next
  // start of the clip.
  if (!anim || shoot_.PlaysOn(*anim)) return;
  Turn(_target, engine::Time::DeltaTime());
  anim->timeScale = dmgInfo.atkRate;  // the level's attack rate is the shooting clip's speed
  shoot_.StartOn(*anim, 0, true);
}

void BowController::Turn(engine::Vec3 target, float seconds) {
  engine::GameObject* part = mainPart.Get();
  if (!part) return;
  const float angle = Helpers::Utils::GetDirection(transform().GetPosition().xy(), target.xy());
  // A target outside the limits is ignored, not clamped: with a maximum of 80, a target at 95
  // leaves the bow where it stands.
  if (angle < minAngle || angle > maxAngle) return;
  engine::Transform& t = part->transform();
  const float current = t.GetRotation();
  // With rotSpeed 10 and a 0.02 second step this is 2 degrees. Each call adds its own step, so
  // those from SetShoot and ReleaseArrow come on top of FixedUpdate's.
  const float step = rotSpeed * 10 * seconds;
  t.SetRotation(current + std::clamp(DeltaAngle(current, angle), -step, step));
}

void BowController::ReleaseArrow() {
  // Turned before the origin is read. The arrow leaves along the origin's up, not straight at the
  // target, so a bow still turning shoots where it points.
  Turn(_target, engine::Time::DeltaTime());
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->commonVFXPool.Get() : nullptr;
  if (!arrow || !pool) return;
  const engine::GameObject* origin = arrowPos.Get();
  const engine::Transform& from = origin ? origin->transform() : transform();
  engine::GameObject* shot = arrowTemplate_.Spawn(*pool, *arrow, from.GetPosition(), from.GetRotation());
  auto* arrowShot = shot ? shot->GetComponent<ArrowController>() : nullptr;
  if (!arrowShot) return;
  if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
  arrowShot->Shoot(curEvolve, from.Up() * arrowForce, side, dmgInfo, "VFX");
  // Counted last, so a shot that found no pool or no ArrowController does not count.
  if (followsFinger_ && AimedAtTarget()) ++shotsAtFinger_;
}

bool BowController::AimedAtTarget() const {
  const engine::GameObject* part = mainPart.Get();
  if (!part) return false;
  const float angle = Helpers::Utils::GetDirection(transform().GetPosition().xy(), _target.xy());
  // Compared the short way round, so 179 and -179 are 2 degrees apart and count as aimed.
  return std::abs(DeltaAngle(part->transform().GetRotation(), angle)) <= AIMED_WITHIN;
}

}  // namespace Tavrin::GamePlay
