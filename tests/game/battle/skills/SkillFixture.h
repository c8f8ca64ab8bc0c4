#pragma once
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillGuide.h"
#include "tests/game/battle/BattleFixture.h"

namespace battletest {

/// The real battle scene with a squad, enemies held where a test puts them,
/// and a finger that works the skill buttons.
class SkillTest : public BattleTest {
 protected:
  static constexpr int ENEMY_HP = 1'000'000;

  /// Starts a battle with `heroes` in slots 0.. and one wave of `enemies` grunts that stand still
  /// and live through every skill, so each one's hits can be counted.
  GameplayManager& StartBattle(const std::vector<int>& heroes, int enemies) {
    Squad(heroes);
    GameplayManager& m = Start(Level({Wave(std::vector<int>(static_cast<std::size_t>(enemies), 1))}));
    RunUntilSpawned();
    for (EnemyActionController* e : Living()) {
      e->baseInfo.speed = 0;
      e->unitHealth->SetMaxHP(ENEMY_HP);
    }
    // Only the skills hit: the heroes and the bow hold their fire.
    for (const auto& hero : m._heroControllers) hero->_allowShooting = false;
    if (auto* bow = engine::FindObjectOfType<BowController>()) bow->SetEnabled(false);
    return m;
  }
  HeroController& Hero(std::size_t slot = 0) const { return *manager->_heroControllers.at(slot); }

  void Place(EnemyActionController& enemy, engine::Vec2 at) {
    enemy.transform().SetPosition({at.x, at.y, at.y});  // an enemy's z follows its y
  }
  std::vector<int> Health() const {
    std::vector<int> hp;
    for (const auto& ref : manager->spawnedEnemies) hp.push_back(ref ? ref->unitHealth->curHP : 0);
    return hp;
  }
  /// Skill hits each enemy took since `before` (skill hits never crit).
  std::vector<int> SkillHits(const std::vector<int>& before, const HeroController& hero) const {
    const std::vector<int> now = Health();
    std::vector<int> hits;
    for (std::size_t i = 0; i < now.size(); ++i) hits.push_back((before[i] - now[i]) / hero.dmgSkillInfo.dmg);
    return hits;
  }

  engine::Vec2 Screen(engine::Vec2 world) const { return manager->mainCam->WorldToScreen({world.x, world.y, 0}); }
  engine::Vec2 Centre(const engine::Component& control) const {
    return control.gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect().Center();
  }
  /// The finger goes down on the hero's skill button.
  void PressSkill(const HeroController& hero) {
    app.Press(Centre(*hero.skillBtn));
    app.RunFrames(1);
  }
  /// The finger slides to `screen` over a few frames.
  void DragTo(engine::Vec2 screen) {
    for (int step = 0; step < 6; ++step) {
      app.Move(screen);
      app.RunFrames(1);
    }
  }
  void Lift(engine::Vec2 screen) {
    app.Release(screen);
    app.RunFrames(1);
  }
  /// Press, drag to the world point, lift there.
  void CastAt(const HeroController& hero, engine::Vec2 world) {
    PressSkill(hero);
    DragTo(Screen(world));
    Lift(Screen(world));
  }
};

}  // namespace battletest
