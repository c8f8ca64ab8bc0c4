#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/skills/SkillGuide.h"
#include "game/common/SingleInstance.h"
#include "game/ui/tutorial/TutorialData.h"

namespace engine {
class GameObject;
}

namespace Tavrin::Tutorial {
class HandCursor;
}

namespace Tavrin::GamePlay {

class AttackingTap;
class BowController;
class EnemyActionController;
class GameplayManager;
class HeroController;

/// The lit square over the enemy the strike lesson asks for: a tap on it is the
/// same tap on the field there, a shot from that point at the nearest enemy.
class StrikeTarget : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Ref<AttackingTap> tap;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
};

/// The spot the hold lesson's hand presses on. Pressing it is pressing the field:
/// it stops taking the pointer at once, so the held finger is the bow's to follow,
/// and takes it again once the finger is up.
class HoldSpot : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Ref<engine::ui::Image> area;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void Update() override;
};

/// The tutorial's steps that are done on the battlefield rather than on a
/// button, each shown when the tutorial awaits it and its moment comes: a tap
/// that strikes the first enemy well on the field, a finger held until the bow
/// shoots where it is, and a skill button dragged onto the field and let go
/// (also the skill hint a player gets once, tutorial or not). The words and the
/// hand are the tutorial's. The battle stands still while a strike or a hold
/// waits for the player and runs while the shot flies or the finger is held; the
/// skill waits in slow motion. Each is done when the thing itself happens, the
/// strike landing, an arrow loosed at the held point, the skill cast, never on
/// a mere touch.
class FieldLessons : public engine::Component, public Game::SingleInstance<FieldLessons> {
 public:
  enum class Lesson { None, Strike, Hold, Skill };

  static constexpr float STRIKE_SIZE = 240;     // canvas pixels: the lit square round the enemy to tap
  static constexpr float HOLD_SPOT_SIZE = 220;  // the spot the hand holds on
  static constexpr float INTO_FIELD = 1.5f;     // world units below the field's top an enemy walks before its strike
  static constexpr float HOLD_AFTER = 1.5f;     // game seconds from the strike to the hold lesson
  static constexpr float SKILL_SLOW_MOTION = SkillGuide::SLOW_MOTION;  // as while aiming, so a tap changes nothing

  engine::Ref<AttackingTap> tap;
  engine::Ref<BowController> bow;
  engine::Ref<engine::ui::RectTransform> _enemyTarget;  // over the enemy to tap, carrying a StrikeTarget
  engine::Ref<engine::ui::RectTransform> _holdSpot;     // where the hand holds, carrying a HoldSpot
  engine::Ref<engine::ui::RectTransform> _field;        // the lit field of the hold lesson

  Lesson Showing() const { return showing_; }

  /// A hero's skill came ready: its lesson shows when the player still has it to learn (the tutorial awaits
  /// the cast, or the hero's hint was never shown) and nothing else is being taught. Records the hint.
  void OfferSkillLesson(HeroController& hero);

  void Awake() override { Claim(this); }
  void Update() override;
  void OnDestroy() override;

 private:
  void TryStrike(GameplayManager& battle);
  void TryHold(GameplayManager& battle);
  void UpdateStrike(GameplayManager& battle);
  void UpdateHold();
  void UpdateSkill();
  /// Ends the lesson on show; `done`: the player did it, and the tutorial's step (if it was one) is done.
  void End(bool done);
  /// The enemy a tap shot goes for, once it is well on the field.
  EnemyActionController* EnemyToStrike(const GameplayManager& battle) const;
  /// Puts a lesson control's centre on this world point.
  void PlaceAt(engine::ui::RectTransform& rect, engine::Vec3 world) const;
  void Show(engine::ui::RectTransform& target, engine::ui::RectTransform* hole);
  void SetHandShown(bool shown);

  Lesson showing_ = Lesson::None;
  Tutorial::TutorialStep step_;  // the one on show (a copy: the skill hint may have none in the list)
  bool isTutorialStep_ = false;  // reported to the tutorial when done
  engine::Ref<Tutorial::HandCursor> hand_;
  engine::Ref<HeroController> skillHero_;
  int strikesBefore_ = 0;
  int shotsBefore_ = 0;
  float holdWait_ = 0;  // game seconds the hold step has waited for its moment
};

/// The lessons' controls on the battle HUD's canvas, all hidden until a lesson shows.
FieldLessons& CreateFieldLessons(engine::GameObject& hudCanvasRoot, AttackingTap* tap, BowController* bow);

}  // namespace Tavrin::GamePlay
