/*
 * Runs a hero in battle: it shoots the closest enemy in range by itself and casts a skill when its
 * button is pressed. Update only chooses the target and the clip; the hits and the skill's
 * projectile come from events the skeleton fires while a clip plays, which HandleEvent passes on.
 * Prepare must come first, since it computes the damage numbers and adds those listeners. While
 * isUsingSkill is set, Update stands aside so that shooting or idling cannot cut the skill clip
 * short.
 */
#include "game/battle/heroes/HeroController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/enemies/UnitHealth.h"
#include "game/battle/heroes/HeroMuzzle.h"
#include "game/battle/hud/FieldLessons.h"
#include "game/battle/projectiles/ProjectileController.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillGuide.h"
#include "game/data/DataManager.h"
#include "game/ui/helpers/Utils.h"

namespace Tavrin::GamePlay {
namespace {

// Together with the duration below: a hero standing at y = 2 starts at y = 17 and falls the 15
// units in 0.2 seconds.
constexpr float APPEAR_HEIGHT = 15;      // world units above the stand position
constexpr float APPEAR_DURATION = 0.2f;  // seconds of the drop
constexpr float SMOKE_DURATION = 0.3f;
constexpr float SKILL_RECOVERY = 0.2f;  // after the skill clip, before shooting again
constexpr float SKILL_AIM_AHEAD = 10;   // world units straight up when the skill has no target

// Does nothing without a source or a clip. Shots and the skill share the hero's one source, so
// each call replaces the clip set before.
void PlayClip(engine::AudioSource* source, const Audio::Clip& clip) {
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace

void HeroController::Awake() { Prepare(); }

// Each call adds listeners and overwrites the ids that OnDestroy removes, so it should run once
// per hero.
void HeroController::Prepare() {
  const std::int32_t id = baseData.data.id;
  DataManager* data = DataManager::Current();
  const Data::UserHeroBasic* saved = data ? data->GetUserHeroData(id) : nullptr;
  if (!saved) engine::Log::Warning("Hero {0} is not in the player's roster; it fights at level 1", id);
  // A hero missing from the roster gets a level 1 record, so the lookups below work the same way
  // for it.
  saveData = saved ? *saved : Data::UserHeroBasic(id, 1);
  try {
    levelData = baseData.GetLevelData(saveData.level);
  } catch (const std::out_of_range& e) {
    engine::Log::Error("Hero {0} cannot be prepared: {1}", id, e.what());
    // Without a level row there are no numbers to fight with; this flag makes Update return at
    // once, and the button and listeners are never set up.
    _allowShooting = false;
    return;
  }
  dmgInfo = levelData.GetDmgInfo(data ? data->GetHeroEquipmentDamage(id) : 0);
  if (baseData.Skills.empty()) {
    engine::Log::Warning("Hero {0} has no skill; its skill deals nothing", id);
    dmgSkillInfo = {};
  } else {
    // Scales the finished hit, equipment included, so dmgInfo must be set first: percentDmg 2.5 on
    // 100 damage gives 250. The cast holds an oversized product at the integer limit instead of
    // overflowing.
    const auto skillDmg =
        engine::SaturatingCast<std::int32_t>(baseData.Skills.front().percentDmg * static_cast<float>(dmgInfo.dmg));
    // No crit chance and a crit scale of 1: the skill's damage does not vary through crits.
    dmgSkillInfo = Data::DamageInfo(skillDmg, 0, 1);
  }
  if (SkillButton* button = skillBtn.Get()) {
    button->SetHero(this);
    button->StartCoolDown();  // every hero begins the battle with its skill cooling down
  }
  if (engine::SkeletonAnimation* s = skeleton.Get()) {
    eventListener_ = s->events.Add([this](engine::TrackEntry&, const engine::AnimationEvent& e) { HandleEvent(e); });
    completeListener_ = s->completed.Add([this](engine::TrackEntry& entry) { OnAnimationComplete(entry); });
  }
}

void HeroController::OnDestroy() {
  if (engine::SkeletonAnimation* s = skeleton.Get()) {
    s->events.Remove(eventListener_);
    s->completed.Remove(completeListener_);
  }
}

void HeroController::Appear() {
  engine::GameObject& self = gameObject();
  // Read before the hero is moved, because without a parent its own position is the stand.
  const engine::Vec3 stand = self.parent() ? self.parent()->transform().GetPosition() : transform().GetPosition();
  // Moved while still inactive, so the hero is not seen at its stand before the drop.
  transform().SetPosition(stand + engine::Vec3{0, APPEAR_HEIGHT, 0});
  self.SetActive(true);  // the first activation prepares the hero's numbers
  engine::DOMove(transform(), stand, APPEAR_DURATION).SetEase(engine::Ease::InQuint).OnComplete([this] {
    StartCoroutine(IELand());
  });
}

engine::Routine HeroController::IELand() {
  engine::GameObject* smoke = _smokeFX.Get();
  if (!smoke) co_return;
  smoke->SetActive(true);
  co_await engine::WaitForSeconds{SMOKE_DURATION};
  smoke->SetActive(false);
}

void HeroController::Update() {
  // Returns without SetIdle on purpose: idling here would replace the skill clip on track 0.
  if (isUsingSkill || !_allowShooting) return;
  const GameplayManager* manager = GameplayManager::Current();
  if (!manager || manager->State != GameState::PLAYING) return SetIdle();
  EnemyActionController* target = manager->GetClosestEnemy(transform(), levelData.atkRange);
  if (!target || target->IsDead()) {
    // Forgetting the target keeps a late attack event from hitting an enemy that has left the
    // range.
    enemyTarget.Reset();
    return SetIdle();
  }
  enemyTarget = target;
  if (engine::GameObject* bone = targetBone.Get()) {
    const engine::Vec3 at = target->transform().GetPosition();
    if (!(bone->transform().GetPosition() == at)) bone->transform().SetPosition(at);
  }
  if (canShoot) SetShootAnim();
}

void HeroController::SetShootAnim() {
  engine::ClipRef& shoot = usingRightHand ? rightShoot_ : leftShoot_;
  engine::SkeletonAnimation* s = skeleton.Get();
  // Refreshed even when the clip already plays, so OnAnimationComplete knows which animation
  // counts as the current hand's shot.
  curShoot_ = s ? shoot.In(*s) : nullptr;
  if (!s || shoot.PlaysOn(*s)) return;
  // Aims the weapons before the clip's first frame; later shots aim again at each attack event.
  UpdateDirection();
  s->ClearTracks();
  s->timeScale = levelData.atkRate;  // the attack rate is the shooting clip's playback speed
  shoot.StartOn(*s, 0, true);
  isAttacking = true;
  if (engine::GameObject* line = targetLine.Get()) line->SetActive(true);
}

void HeroController::SetIdle() {
  engine::SkeletonAnimation* s = skeleton.Get();
  // Everything below happens only on the change to idle, so calling this every frame costs little
  // and does not restart the loop.
  if (!s || idle_.PlaysOn(*s)) return;
  isAttacking = false;
  // Undoes the attack rate that SetShootAnim left as the playback speed.
  s->timeScale = 1;
  idle_.StartOn(*s, 0, true);
  if (engine::GameObject* line = targetLine.Get()) line->SetActive(false);
}

void HeroController::HandleEvent(const engine::AnimationEvent& event) {
  engine::Log::Info("HandleEvent: {0}", event.name);
  if (event.name == atkEvent) {
    // Aim first: the muzzle flash spawned by the hit uses curAngle.
    UpdateDirection();
    DealDamageToEnemy();
  } else if (event.name == skillEvent) {
    OnSkill1Event();
  }
}

void HeroController::OnAnimationComplete(const engine::TrackEntry& entry) {
  // The skeleton reports the end of idle and skill clips too; only the current shooting animation
  // counts.
  if (!curShoot_ || entry.animation != curShoot_) return;
  canShoot = true;
  engine::Log::Info("shoot animation ended!");
}

engine::Vec3 HeroController::HandPosition() const {
  const engine::GameObject* hand = (usingRightHand ? spawnRightPos : spawnLeftPos).Get();
  return hand ? hand->transform().GetPosition() : transform().GetPosition();
}

void HeroController::UpdateDirection() {
  const EnemyActionController* target = enemyTarget.Get();
  if (!target) return;
  const engine::Vec3 at = target->transform().GetPosition();
  if (engine::GameObject* bone = targetBone.Get()) bone->transform().SetPosition(at);
  curArrowPos = HandPosition();
  const float angle = Helpers::Utils::GetDirection(curArrowPos.xy(), at.xy());
  // Outside the limits the last good angle stays: with limits of -60 and 60, an enemy at 75 leaves
  // the weapons as they were. The hit itself does not depend on this angle.
  if (angle >= minAngle && angle <= maxAngle) curAngle = angle;
  for (const auto& held : weapons)
    if (engine::GameObject* w = held.Get()) w->transform().SetRotation(curAngle);
}

void HeroController::DealDamageToEnemy() {
  const EnemyActionController* target = enemyTarget.Get();
  // The enemy may have died or gone since Update chose it, as the event comes later in the clip.
  if (!target || target->IsDead()) return;
  UnitHealth* health = target->unitHealth.Get();
  if (!health || health->State == UnitState::DEAD) return;
  // The hit lands directly, with no projectile, and once per event: a two-handed hero shows two
  // flashes but deals damage once.
  health->TakeHit(dmgInfo.GetDmg());
  if (_shootMuzzle) {
    if (usingTwoHands) {
      SpawnMuzzle(spawnLeftPos.Get());
      SpawnMuzzle(spawnRightPos.Get());
    } else {
      SpawnMuzzle((usingRightHand ? spawnRightPos : spawnLeftPos).Get());
    }
  }
  PlayClip(audioSource.Get(), shotClip);
}

// Expects _shootMuzzle to be set, which the caller checks. A missing hand falls back to the hero's
// own position.
void HeroController::SpawnMuzzle(const engine::GameObject* hand) {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->heroPool.Get() : nullptr;
  if (!pool) return;
  const engine::Vec3 at = hand ? hand->transform().GetPosition() : transform().GetPosition();
  engine::GameObject* flash = muzzleTemplate_.Spawn(*pool, *_shootMuzzle, at, curAngle);
  if (auto* muzzle = flash ? flash->GetComponent<HeroMuzzle>() : nullptr)
    muzzle->DoShoot(GameplayManager::GetHeroPoolName());
}

// ---- the skill ----

void HeroController::OnButtonSkillClicked(int /*skillIndex*/) {
  SkillGuide* guide = _skill01Guide.Get();
  // Without a guide the skill is cast on the click; with one, the cast waits until the guide calls
  // back.
  if (!guide) return DoSkill1();
  _isShowingSkillGuide = true;
  guide->castOnlyWhenAimed = _isInTutorial;
  guide->ShowGuide([this] { DoSkill1(); });
}

void HeroController::DoSkill1() {
  // A second cast during the first would restart the cooldown and let the earlier routine clear
  // isUsingSkill too soon.
  if (isUsingSkill) return;
  StartCoroutine(IEDoSkill1());
}

// Covers the timing only; the projectile leaves at the clip's skill event through OnSkill1Event. A
// clip of 1.2 seconds keeps the hero from shooting for 1.2 + 0.2 = 1.4 seconds. Without a skeleton
// the length is 0 and only the recovery is waited out.
engine::Routine HeroController::IEDoSkill1() {
  isUsingSkill = true;  // no shooting while the skill plays
  if (engine::GameObject* line = targetLine.Get()) line->SetActive(false);
  if (SkillButton* button = skillBtn.Get()) button->StartCoolDown();
  PlayClip(audioSource.Get(), _skill1BeginClip);
  float length = 0;
  if (engine::SkeletonAnimation* s = skeleton.Get()) {
    if (!s->IsPlaying(skill1Anim)) {
      isAttacking = false;
      // The shooting clip may have left another speed; at 1 the wait on the clip's length matches
      // its playback.
      s->timeScale = 1;
      s->SetAnimation(0, skill1Anim, false);
    }
    if (const engine::TrackEntry* entry = s->GetCurrent(0)) length = entry->duration();
  }
  co_await engine::WaitForSeconds{length};
  SetIdle();
  co_await engine::WaitForSeconds{SKILL_RECOVERY};
  isUsingSkill = false;
}

// The guide's point wins over the enemy being shot at; with neither, the skill goes straight up.
engine::Vec3 HeroController::GetSkillTargetPos() const {
  if (const SkillGuide* guide = _skill01Guide.Get()) return guide->GetTargetPos();
  if (const EnemyActionController* target = enemyTarget.Get()) return target->transform().GetPosition();
  return transform().GetPosition() + engine::Vec3{0, SKILL_AIM_AHEAD, 0};
}

void HeroController::OnSkill1Event() {
  const GameplayManager* manager = GameplayManager::Current();
  engine::Pool* pool = manager ? manager->heroPool.Get() : nullptr;
  if (!skill1Prefab || !pool) return;
  const engine::Vec3 from = transform().GetPosition();
  // Aimed afresh from the hero's centre, not the hand, and not held to minAngle and maxAngle as
  // the weapons are.
  const float aim = Helpers::Utils::GetDirection(from.xy(), GetSkillTargetPos().xy());
  engine::GameObject* shot = pool->Spawn(*skill1Prefab, from, aim);
  if (auto* projectile = shot ? shot->GetComponent<ProjectileController>() : nullptr)
    projectile->Shoot(arrowForce, baseData.data.side, dmgSkillInfo, GameplayManager::GetHeroPoolName());
}

void HeroController::ShowTutorial() {
  if (ignoreTutorial || !checkTutorial) return;
  if (FieldLessons* lessons = FieldLessons::Current()) lessons->OfferSkillLesson(*this);
}

void HeroController::ResetSkillGuild() {
  if (SkillGuide* guide = _skill01Guide.Get()) guide->Reset();
  _isShowingSkillGuide = false;
}

// Closes the guide as well, so a skill made ready again does not start with an old aim on screen.
void HeroController::ResetSkillCooldown() {
  ResetSkillGuild();
  if (SkillButton* button = skillBtn.Get()) button->ClearCoolDown();
}

// Asks the guide itself, whereas _isShowingSkillGuide records the button press and stays set until
// ResetSkillGuild.
bool HeroController::IsShowingSkillGuide() const {
  const SkillGuide* guide = _skill01Guide.Get();
  return guide && guide->IsShowing();
}

// An index past the last skill gives 0, which means no waiting, and logs a warning.
float HeroController::GetSkillCoolDown(std::size_t index) const {
  if (index < baseData.Skills.size()) return baseData.Skills[index].cooldown;
  engine::Log::Warning("Hero {0} has no skill {1}; no cooldown", baseData.data.id, index);
  return 0;
}

}  // namespace Tavrin::GamePlay
