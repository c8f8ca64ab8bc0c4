#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/ClipRef.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pool/PoolTemplate.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "game/audio/SoundBank.h"
#include "game/data/UserHeroData.h"
#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/data/tables/UnitLevel.h"

namespace Tavrin::GamePlay {

class EnemyActionController;
class SkillButton;
class SkillGuide;

/// A hero on the wall, the base of the five hero kinds. It shoots the closest
/// living enemy in range on its own: it aims, loops its shooting clip at its
/// level's attack rate, and every time the clip reaches its attack event the
/// target takes the hero's hit at once (no projectile) while a muzzle flash
/// shows. Its skill (started from its skill button) stops the shooting for the
/// length of the skill clip.
///
/// Created inactive with the battle; its numbers are prepared when it first
/// becomes active, which Appear does.
class HeroController : public engine::Component {
 public:
  Data::UnitDataDetail baseData;  // the hero kind
  Data::UserHeroBasic saveData;   // the player's copy (its level), set at preparation
  Data::UnitLevel levelData;      // the numbers of that level, set at preparation
  Data::DamageInfo dmgInfo;       // the normal hit: level damage plus equipment
  Data::DamageInfo dmgSkillInfo;  // the skill hit: never critical
  bool usingTwoHands = false;     // a flash at both hands
  engine::Ref<engine::SkeletonAnimation> skeleton;
  static constexpr std::string_view LEFT_SHOOT_ANIM = "shoot_left";
  static constexpr std::string_view RIGHT_SHOOT_ANIM = "shoot_right";
  static constexpr std::string_view IDLE_ANIM = "idle";
  std::string skill1Anim = "skill1";
  engine::Ref<engine::GameObject> targetBone;  // put on the target when aiming
  std::string atkEvent = "attack";
  std::string skillEvent = "skill";
  float minAngle = -85;  // aim limits, degrees (0 = straight up)
  float maxAngle = 85;
  engine::Ref<EnemyActionController> enemyTarget;
  engine::Vec3 curArrowPos{};  // the shooting hand at the last aim
  engine::Ref<engine::GameObject> spawnLeftPos;
  engine::Ref<engine::GameObject> spawnRightPos;
  std::vector<engine::Ref<engine::GameObject>> weapons;  // the pictures in its hands, turned to the aim
  engine::Ref<engine::GameObject> targetLine;            // shown while shooting
  float arrowForce = 20;                                 // launch impulse of the base skill's projectile
  const engine::Prefab* _shootMuzzle = nullptr;          // pooled in "Heroes"
  const engine::Prefab* skill1Prefab = nullptr;          // pooled in "Heroes"
  engine::Ref<engine::GameObject> _smokeFX;              // shown on landing
  engine::Ref<SkillButton> skillBtn;                     // its button in the HUD
  engine::Ref<SkillGuide> _skill01Guide;                 // the skill's aiming guide
  engine::Ref<engine::AudioSource> audioSource;
  Audio::Clip shotClip;
  Audio::Clip _skill1BeginClip;
  float curAngle = 0;  // the muzzle's rotation at the last aim
  bool canShoot = true;
  bool isUsingSkill = false;
  bool isAttacking = false;
  bool _allowShooting = true;
  bool _isShowingSkillGuide = false;
  bool usingRightHand = true;
  // The skill's lesson runs only when ignoreTutorial is false and checkTutorial true.
  bool ignoreTutorial = true;
  bool checkTutorial = true;
  std::string tutorialKey;     // recorded once the skill's lesson has shown
  bool _isInTutorial = false;  // its lesson shows: only a drag onto the field casts

  /// Drops in from above onto its stand position (the parent), becoming active.
  virtual void Appear();
  /// The skill button was pressed: opens the aiming guide, which casts on release (during the skill's
  /// lesson only once the finger has aimed on the field; a hero without a guide casts at once).
  void OnButtonSkillClicked(int skillIndex);
  /// Casts the skill unless it is running already.
  virtual void DoSkill1();
  virtual engine::Routine IEDoSkill1();
  /// The skill clip's release moment: the base effect is an aimed projectile.
  virtual void OnSkill1Event();
  /// Where the skill aims: the guide's point; without a guide the current target, else straight ahead.
  virtual engine::Vec3 GetSkillTargetPos() const;
  /// The skill button's cooldown ended: the skill's lesson (slow motion, the hand and words on the button)
  /// shows when the player has it still to learn.
  void ShowTutorial();

  /// Closes the aiming guide without casting (victory).
  void ResetSkillGuild();
  /// The same, and the skill is ready at once (revive).
  void ResetSkillCooldown();
  bool IsShowingSkillGuide() const;
  bool IsUsingSkill() const { return isUsingSkill; }
  /// The skill's cooldown in seconds; 0 (logged) for a skill the hero lacks.
  float GetSkillCoolDown(std::size_t index) const;
  const engine::Prefab* GetMuzzlePrefab() const { return _shootMuzzle; }
  const engine::Prefab* GetSkillPrefab() const { return skill1Prefab; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void SetShootAnim();
  void SetIdle();
  void UpdateDirection();
  void DealDamageToEnemy();

 private:
  void Prepare();
  void HandleEvent(const engine::AnimationEvent& event);
  void OnAnimationComplete(const engine::TrackEntry& entry);
  engine::Vec3 HandPosition() const;
  void SpawnMuzzle(const engine::GameObject* hand);
  engine::Routine IELand();

  int eventListener_ = 0;
  int completeListener_ = 0;
  engine::PoolTemplate muzzleTemplate_;
  engine::ClipRef leftShoot_{std::string(LEFT_SHOOT_ANIM)};
  engine::ClipRef rightShoot_{std::string(RIGHT_SHOOT_ANIM)};
  engine::ClipRef idle_{std::string(IDLE_ANIM)};
  const engine::AnimationClip* curShoot_ = nullptr;  // the hand's shooting clip, whose ends allow the next shot
};

}  // namespace Tavrin::GamePlay
