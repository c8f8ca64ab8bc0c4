/*
 * Drives a bow on a top wall through simulated frames and checks its skin, damage, arrows, aiming
 * and idling. BowField registers the templates and makes the wall object; AddBow then stores the
 * player level, builds the bow from BowTable and runs one frame so the bow can prepare itself. The
 * tests place enemies and finger presses at offsets from the bow, run frames of 0.02 s and read
 * the bow's state. Angles are in degrees, with 0 pointing up and clockwise turns negative.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/heroes/BowTemplate.h"
#include "game/battle/projectiles/ArrowController.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "tests/game/battle/heroes/BattleField.h"

namespace battletest {
namespace {

/// The bow's rows for player levels 1..60: an evolution step every 10 levels, no critical hits.
Data::UnitBaseInfo BowTable() {
  // Damage differs from row to row, so a damage check also tells which level was read: 30 can only
  // come from level 20.
  Data::UnitBaseInfo bow;
  bow.id = 1;
  for (int level = 1; level <= 60; ++level) {
    Data::UnitLevel row;
    row.level = level;
    row.dmg = 10 + level;
    row.atkRate = 1;
    row.evolve = level % 10 == 0;
    bow.LevelData.levels.push_back(row);
  }
  return bow;
}

class BowField : public BattleField {
 protected:
  BowField() {
    RegisterTemplates();
    wallObject = engine::CreateGameObject("WallTop");
    wallObject->transform().localPosition = {0, -6, 0};
  }
  GP::BowController* AddBow(int playerLevel = 1) {
    // The level must be in the records before the frame below runs, since that is when the bow
    // looks up its row.
    Data().userBasicData.curLevel = playerLevel;
    auto* bow = GP::CreateBow(*wallObject, BowTable())->GetComponent<GP::BowController>();
    app.RunFrames(1);  // Start reads the player level
    return bow;
  }
  float BowAngle(const GP::BowController& bow) const { return bow.mainPart->transform().GetRotation(); }
  /// A point `offset` away from the bow.
  static engine::Vec2 From(const GP::BowController& bow, engine::Vec2 offset) {
    return bow.transform().GetPosition().xy() + offset;
  }

  engine::GameObject* wallObject = nullptr;
};

struct SkinCase {
  int playerLevel;
  std::vector<std::string> skins;  // empty: the template's list
  std::string expected;
};

class BowSkinTest : public BowField, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(BowSkinTest, TheEvolutionStageOfThePlayerLevelPicksTheSkin) {
  GP::BowController* bow = AddBow(GetParam().playerLevel);
  // AddBow has already prepared the bow with the template's list, so a replaced list needs a
  // second preparation to take effect.
  if (!GetParam().skins.empty()) {
    bow->_skins = GetParam().skins;
    bow->PrepareForFirstBattle();
  }
  EXPECT_EQ(bow->curLevel, GetParam().playerLevel);
  EXPECT_EQ(bow->dmgInfo.dmg, 10 + GetParam().playerLevel);
  EXPECT_EQ(bow->_anim->skin(), GetParam().expected);
}

// The stage counts the evolve rows reached so far. Level 29 has passed 10 and 20, which gives
// stage 2 and the third skin; level 60 has passed six and gets the seventh.
INSTANTIATE_TEST_SUITE_P(Levels, BowSkinTest,
                         ::testing::Values(SkinCase{1, {}, "Skin_01"}, SkinCase{9, {}, "Skin_01"},
                                           SkinCase{10, {}, "Skin_02"}, SkinCase{29, {}, "Skin_03"},
                                           SkinCase{30, {}, "Skin_04"}, SkinCase{60, {}, "Skin_07"},
                                           // beyond the end of a shorter list: the last skin
                                           SkinCase{60, {"Skin_01", "Skin_02"}, "Skin_02"}));

TEST_F(BowField, WithoutASkinListThePrefixedFirstSkinIsUsed) {
  GP::BowController* bow = AddBow(30);
  bow->_skins.clear();
  // Level 30 is stage 3, yet with no list to index the result is the first skin and not Skin_04.
  bow->SetSkin(bow->curEvolve);
  EXPECT_EQ(bow->_anim->skin(), "Skin_01");
}

TEST_F(BowField, ArrowsCarryTheStageAndTheBowsDamage) {
  GP::BowController* bow = AddBow(20);
  GP::EnemyActionController* enemy = AddEnemy(From(*bow, {0, 5}));
  ASSERT_TRUE(app.RunUntil([&] { return Hp(enemy) < 1000; }, 200));
  // The run stops at the first loss of health, so the difference is a single arrow: 10 + level 20.
  EXPECT_EQ(1000 - Hp(enemy), 30);
  std::vector<GP::ArrowController*> arrows;
  manager->commonVFXPool->gameObject().GetComponentsInChildren(arrows, true);
  ASSERT_FALSE(arrows.empty());
  EXPECT_EQ(arrows.front()->curEvolve, bow->curEvolve);
  EXPECT_EQ(arrows.front()->_sprArrow->sprite, "arrow_blue");
}

TEST_F(BowField, AutomaticAimTurnsToTheClosestEnemyAtItsSpeed) {
  GP::BowController* bow = AddBow();
  AddEnemy(From(*bow, {3, 3}));  // 45 degrees clockwise
  app.RunFrames(5);
  // Five frames are 0.1 s, enough for 10 of the 45 degrees; the tolerance covers a frame more or
  // less of turning.
  EXPECT_NEAR(BowAngle(*bow), -10, 3);  // 100 degrees a second
  app.RunFrames(60);
  EXPECT_NEAR(BowAngle(*bow), -45, 0.5f);
  EXPECT_TRUE(bow->_anim->IsPlaying(Tavrin::GamePlay::BowController::SHOOT_ANIM));
}

TEST_F(BowField, AHeldFingerSteersTheBowUntilASecondAfterItLifts) {
  GP::BowController* bow = AddBow();
  AddEnemy(From(*bow, {3, 3}));
  app.RunFrames(60);
  ASSERT_NEAR(BowAngle(*bow), -45, 0.5f);

  app.Press(Screen(From(*bow, {-3, 3})));  // up and to the left, 45 degrees the other way
  // The swing from -45 to 45 is 90 degrees, or 0.9 s at 100 degrees a second, and 60 frames give
  // it 1.2 s.
  app.RunFrames(60);
  EXPECT_TRUE(bow->_usingManualTarget);
  EXPECT_TRUE(bow->FollowsFinger()) << "the aim marker shows under the finger";
  EXPECT_NEAR(BowAngle(*bow), 45, 0.5f);

  app.Release(Screen(From(*bow, {-3, 3})));
  app.RunFrames(45);  // 0.9 s after the finger lifted: still the finger's point
  EXPECT_TRUE(bow->_usingManualTarget);
  EXPECT_FALSE(bow->FollowsFinger()) << "the marker leaves with the finger";
  EXPECT_NEAR(BowAngle(*bow), 45, 0.5f);
  // Now 2.4 s after the lift: one second of holding the finger's point plus 0.9 s of turning back
  // fit inside.
  app.RunFrames(75);
  EXPECT_FALSE(bow->_usingManualTarget);
  EXPECT_NEAR(BowAngle(*bow), -45, 0.5f);
}

TEST_F(BowField, AFingerOnAControlDoesNotSteer) {
  GP::BowController* bow = AddBow();
  AddEnemy(From(*bow, {3, 3}));
  auto* canvas = engine::CreateGameObject("Hud")->AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform* panel = engine::ui::CreateUiObject("Panel", &canvas->gameObject());
  // The panel fills the canvas, so the press lands on it although the same point steers the bow
  // when no control is there.
  panel->StretchToParent();
  panel->gameObject().AddComponent<engine::ui::Image>();
  app.Press(Screen(From(*bow, {-3, 3})));
  app.RunFrames(60);
  EXPECT_FALSE(bow->_usingManualTarget);
  EXPECT_NEAR(BowAngle(*bow), -45, 0.5f);
}

TEST_F(BowField, OutsidePlayTheBowIdlesAndShootsNothing) {
  // Set before the bow exists, so its first frame already runs outside play.
  manager->State = GP::GameState::PREPARING;
  GP::BowController* bow = AddBow();
  GP::EnemyActionController* enemy = AddEnemy(From(*bow, {0, 5}));
  app.RunFrames(120);
  EXPECT_TRUE(bow->_anim->IsPlaying(Tavrin::GamePlay::BowController::IDLE_ANIM));
  EXPECT_EQ(Hp(enemy), 1000);
}

}  // namespace
}  // namespace battletest
