// The skill objects alone on a small field: how many enemies one query reaches,
// how often a field ticks, and the blast's camera punch.
#include <cmath>

#include "engine/resources/Resources.h"
#include "game/battle/skills/BlastSkill.h"
#include "game/battle/skills/Hero02Skill01.h"
#include "game/battle/skills/HeroKinds.h"
#include "game/battle/skills/SkillTemplates.h"
#include "tests/game/battle/heroes/BattleField.h"

namespace battletest {
namespace {

constexpr int HP = 1'000'000;
constexpr int SKILL_DMG = 10;

class AreaTest : public BattleField {
 protected:
  AreaTest() { RegisterTemplates(); }

  /// `count` enemies in a ring of radius `ring` around the origin.
  std::vector<GP::EnemyActionController*> Crowd(int count, float ring) {
    std::vector<GP::EnemyActionController*> crowd;
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      crowd.push_back(AddEnemy({ring * std::cos(a), ring * std::sin(a)}, HP));
    }
    app.RunFrames(1);
    return crowd;
  }
  engine::GameObject* Cast(int kind) {
    const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(GP::SkillPaths::Skill(kind));
    engine::GameObject* shot = manager->heroPool->Spawn(*prefab, {}, 0);
    const Data::DamageInfo hit(SKILL_DMG, 0, 1);
    if (auto* blast = shot->GetComponent<GP::BlastSkill>()) {
      blast->SetData(hit);
      blast->Begin();
    } else if (auto* field = shot->GetComponent<GP::Hero02Skill01>()) {
      field->SetData(hit);
    }
    return shot;
  }
};

struct CrowdCase {
  int kind;
  int enemies;
  int enemiesHit;  // enemies that took at least one hit
  int totalHits;
  int mostHits;  // on any one enemy
};

class CrowdTest : public AreaTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(CrowdTest, OneQueryReachesAtMostItsResultArray) {
  const CrowdCase& c = GetParam();
  const std::vector<GP::EnemyActionController*> crowd = Crowd(c.enemies, 1);
  engine::GameObject* shot = Cast(c.kind);
  app.RunSeconds(3);
  int hit = 0, total = 0, most = 0;
  for (const GP::EnemyActionController* e : crowd) {
    const int hits = (HP - Hp(e)) / SKILL_DMG;
    hit += hits > 0;
    total += hits;
    most = std::max(most, hits);
  }
  EXPECT_EQ(hit, c.enemiesHit);
  EXPECT_EQ(total, c.totalHits);
  EXPECT_EQ(most, c.mostHits);
  EXPECT_FALSE(manager->heroPool->IsSpawned(shot));  // back in the pool when its effect ended
}

INSTANTIATE_TEST_SUITE_P(Skills, CrowdTest,
                         ::testing::Values(CrowdCase{3, 31, 30, 30, 1},   // a falling blast
                                           CrowdCase{5, 31, 30, 30, 1},   // a delayed blast
                                           CrowdCase{2, 1, 1, 5, 5},      // a field ticks five times
                                           CrowdCase{2, 11, 10, 50, 5}),  // ten per tick
                         [](const ::testing::TestParamInfo<CrowdCase>& p) {
                           return "Kind" + std::to_string(p.param.kind) + "_" + std::to_string(p.param.enemies);
                         });

TEST_F(AreaTest, ABlastReachesItsRadiusAndNoFurther) {
  GP::EnemyActionController* near = AddEnemy({2.8f, 0}, HP);  // its 0.4 hit area touches the 2.5 circle
  GP::EnemyActionController* far = AddEnemy({3.0f, 0}, HP);
  app.RunFrames(1);
  Cast(3);
  app.RunSeconds(1.5);
  EXPECT_EQ(Hp(near), HP - SKILL_DMG);
  EXPECT_EQ(Hp(far), HP);
}

TEST_F(AreaTest, ABlastPunchesTheScreenAndPutsTheCameraBack) {
  const engine::Vec3 home = camera->transform().GetPosition();
  Cast(3);
  bool moved = false;
  for (int frame = 0; frame < 120; ++frame) {
    app.RunFrames(1);
    moved = moved || !(camera->transform().GetPosition() == home);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(camera->transform().GetPosition(), home);
}

}  // namespace
}  // namespace battletest
