#pragma once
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
#include "game/data/tables/DamageInfo.h"
#include "game/data/tables/TableEnums.h"
#include "game/data/tables/UnitBaseInfo.h"
#include "game/data/tables/UnitLevel.h"

namespace Tavrin::GamePlay {

/// The bow on the wall. It grows with the player level (numbers and look from
/// the bow table) and shoots real arrows: at the closest enemy by itself, or
/// towards the point where the player holds a finger on the field, which it
/// keeps aiming at for `_manualTimeOut` after the finger lifts.
class BowController : public engine::Component {
 public:
  static constexpr float AUTO_AIM_RANGE = 10;  // world units around the bow

  Data::Side side = Data::Side::KINGDOM;
  Data::UnitBaseInfo baseInfo;               // the bow's rows by player level
  Data::DamageInfo dmgInfo;                  // at the player's level; shared with the arrows in flight
  engine::Ref<engine::GameObject> mainPart;  // the part that turns
  engine::Ref<engine::GameObject> arrowPos;  // where arrows leave; its up is the shot direction
  float arrowForce = 20;
  float rotSpeed = 10;  // turns at most rotSpeed x 10 degrees a second
  engine::Ref<engine::SkeletonAnimation> _anim;
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view SHOOT_ANIM = "shoot";
  std::string _shootEvent = "release";
  std::vector<std::string> _skins;  // skin by evolution stage
  std::string _skinPrefix = "Skin_0";
  engine::Ref<engine::AudioSource> audioSource;  // played per arrow
  float minAngle = -80;
  float maxAngle = 80;
  const engine::Prefab* arrow = nullptr;  // carries an ArrowController
  bool _usingManualTarget = false;
  engine::Vec3 _target{};
  float _manualTimeOut = 1;
  float _tempManualTimeOut = 0;
  int curLevel = 1;
  int curEvolve = 0;
  Data::UnitLevel curLevelInfo;

  static constexpr float AIMED_WITHIN = 4;  // degrees between the bow and the held point that still count as on it

  /// True on the frames the finger is held on the field and the bow follows it.
  bool FollowsFinger() const { return followsFinger_; }
  /// Arrows loosed at the held point so far: while the finger was on the field and the bow had turned to it.
  int ShotsAtFinger() const { return shotsAtFinger_; }

  /// Refreshes the numbers and the look for the player's level.
  void PrepareForFirstBattle();
  /// The bow's hit at a player level: damage, crit rate and scale, attack rate.
  Data::DamageInfo GetBowDmgByLevel(int level) const { return GetBowDmgByLevel(baseInfo, level); }
  /// The same from the bow table alone (the player-level screen has no bow).
  static Data::DamageInfo GetBowDmgByLevel(const Data::UnitBaseInfo& table, int level);
  void SetSkin(int evolve);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void UpdateData();
  void SetShoot();
  /// One step of turning towards `target`, at most rotSpeed x 10 x `seconds` degrees.
  void Turn(engine::Vec3 target, float seconds);
  void ReleaseArrow();
  /// Whether the turning part points at `_target` (within AIMED_WITHIN).
  bool AimedAtTarget() const;
  void PlayIdle();

  int eventListener_ = 0;
  bool followsFinger_ = false;
  int shotsAtFinger_ = 0;
  engine::PoolTemplate arrowTemplate_;
  engine::ClipRef idle_{std::string(IDLE_ANIM)};
  engine::ClipRef shoot_{std::string(SHOOT_ANIM)};
};

}  // namespace Tavrin::GamePlay
