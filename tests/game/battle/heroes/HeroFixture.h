#pragma once
#include <string>

#include "engine/resources/Resources.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/heroes/HeroTemplates.h"
#include "tests/game/battle/heroes/BattleField.h"

namespace battletest {

/// A hero kind with three levels: damage 10 per level, the given range, rate and crit rate.
inline Data::UnitDataDetail TestHero(int id, float atkRange = 6, float atkRate = 1, float critRate = 0) {
  Data::UnitDataDetail hero;
  hero.data.id = id;
  hero.data.weaponType = Data::WeaponType::BOW;
  hero.data.avatarFull = "Hero01";
  for (int level = 1; level <= 3; ++level) {
    Data::UnitLevel row;
    row.level = level;
    row.dmg = 10 * level;
    row.atkRange = atkRange;
    row.atkRate = atkRate;
    row.critRate = critRate;
    row.critDmg = 2;
    hero.LevelData.levels.push_back(row);
  }
  hero.Skills = {{"SKILL", 2.5f, "SKILL_DESC", 8, "skill_hero01"}};
  return hero;
}

class HeroField : public BattleField {
 protected:
  /// Registers the kind, creates the hero on a stand at `stand` and lets it land there.
  GP::HeroController* AddHero(const Data::UnitDataDetail& kind, engine::Vec2 stand = {0, 0}) {
    engine::Resources& resources = engine::Resources::Get();
    RegisterTemplates(Data::HeroBaseData{{kind}});
    engine::GameObject* standObject = engine::CreateGameObject("Stand");
    standObject->transform().localPosition = {stand.x, stand.y, 0};
    const engine::Prefab* prefab = resources.LoadPrefab(GP::HeroPaths::Hero(kind.data.id));
    auto* hero = engine::Instantiate(*prefab, {}, 0, standObject)->GetComponent<GP::HeroController>();
    if (const engine::Prefab* muzzle = hero->GetMuzzlePrefab()) manager->heroPool->Register(*muzzle, 2, 20);
    hero->Appear();
    app.RunFrames(15);  // the drop takes 0.2 s
    return hero;
  }
};

}  // namespace battletest
