#pragma once
#include "engine/routines/Routine.h"
#include "game/battle/heroes/HeroController.h"
#include "game/data/tables/HeroBaseData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tavrin::GamePlay {

// The five hero kinds differ only in what their skill releases.

/// An aimed piercing arrow: the base effect.
class Hero01 : public HeroController {};

/// A damage field at the aimed point.
class Hero02 : public HeroController {
 public:
  void OnSkill1Event() override;
};

/// One falling blast at the aimed point.
class Hero03 : public HeroController {
 public:
  void OnSkill1Event() override;
};

/// A rain of RAIN_COUNT falling blasts around the aimed point, one every 0.5 to 1 s.
class Hero04 : public HeroController {
 public:
  static constexpr int RAIN_COUNT = 8;
  static constexpr float RAIN_HALF_WIDTH = 1.5f;  // world units either side of the aimed point
  static constexpr float RAIN_HALF_HEIGHT = 1.0f;

  bool _isSkillInProcessing = false;

  void OnSkill1Event() override;

 private:
  engine::Routine IERain(engine::Vec3 target);
};

/// One delayed blast at the aimed point.
class Hero05 : public HeroController {
 public:
  void OnSkill1Event() override;
};

/// Adds the hero kind of `hero` (by id, 1..5) to a hero template's root, with
/// its skill template and its aiming guide, and returns it for the rest of the
/// build. An id without a kind of its own gets the base kind (logged).
HeroController* AddHeroKind(engine::GameObject& root, const Data::UnitDataDetail& hero);

}  // namespace Tavrin::GamePlay
