/*
 * Checks shots fired by tapping the field, and the damage numbers that rise from hits. TapField
 * places the launcher at (0, -4), and its tests tap at world points, then count live shots and
 * marks in the shared pool. The number tests show one pooled text through its rise, fade and
 * return, and call the stagger directly with times of their own, so no frames are needed there.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/damage/DamageText.h"
#include "game/battle/damage/DamageTextStagger.h"
#include "game/battle/projectiles/AttackingTap.h"
#include "game/battle/projectiles/ProjectileTemplates.h"
#include "tests/game/battle/heroes/BattleField.h"

namespace battletest {
namespace {

class TapField : public BattleField {
 protected:
  // Templates come first, because the launcher's shots and marks are looked up in the pool by
  // their template paths.
  TapField() {
    RegisterTemplates();
    engine::GameObject* field = engine::CreateGameObject("Field");
    field->transform().localPosition = {0, -4, 0};
    tap = GP::CreateAttackingTap(*field)->GetComponent<GP::AttackingTap>();
  }
  int Shots() const { return manager->commonVFXPool->LiveCount(GP::ProjectilePaths::TAP_SHOT); }
  int Marks() const { return manager->commonVFXPool->LiveCount(GP::ProjectilePaths::TAP_FLASH); }

  GP::AttackingTap* tap = nullptr;
};

TEST_F(TapField, ATapFiresAtTheClosestEnemyOncePerCooldown) {
  GP::EnemyActionController* enemy = AddEnemy({2, 2}, 100);
  // The tap is on the far side from the enemy, so the later hit proves that the shot goes to the
  // closest enemy and not to the tapped point.
  app.Tap(Screen({-2, 0}));
  EXPECT_EQ(Shots(), 1);
  EXPECT_EQ(Marks(), 1);
  app.RunFrames(5);
  app.Tap(Screen({-2, 0}));  // 0.14 s later: still cooling down
  EXPECT_EQ(Shots(), 1);
  app.RunFrames(30);
  // A loss of only 10 also confirms that the second tap fired nothing.
  EXPECT_EQ(Hp(enemy), 90);  // the fixed tap hit
  app.Tap(Screen({-2, 0}));
  EXPECT_EQ(Shots(), 1);  // the first shot has hit and gone back; this is the second
  app.RunFrames(30);
  EXPECT_EQ(Hp(enemy), 80);
}

TEST_F(TapField, ATapOnAControlFiresNothing) {
  AddEnemy({2, 2}, 100);
  auto* canvas = engine::CreateGameObject("Hud")->AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform* button = engine::ui::CreateUiObject("Button", &canvas->gameObject());
  button->StretchToParent();
  button->gameObject().AddComponent<engine::ui::Image>();
  app.Tap(Screen({-2, 0}));
  EXPECT_EQ(Shots(), 0);
  // Still zero or below, so the next tap on the open field could fire at once.
  EXPECT_LE(tap->_curAtkTimeTemp, 0);  // a refused tap costs no cooldown
}

TEST_F(TapField, NoEnemyWithinRangeOfTheLauncherNoShot) {
  // The tap in this test is only 0.5 from the enemy, so the distance that counts is measured from
  // the launcher at -4: 6.5 + 4 = 10.5.
  AddEnemy({0, 6.5f}, 100);  // 10.5 from the launcher
  app.Tap(Screen({0, 6}));
  EXPECT_EQ(Shots(), 0);
}

TEST_F(TapField, OutsidePlayATapFiresNothing) {
  AddEnemy({2, 2}, 100);
  manager->State = GP::GameState::PREPARING;
  app.Tap(Screen({-2, 0}));
  EXPECT_EQ(Shots(), 0);
}

struct NumberCase {
  bool critical;
  engine::Color color;
  float scale;
};

class DamageTextTest : public BattleField, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(DamageTextTest, ANumberRisesFadesAndGoesBack) {
  RegisterTemplates();
  const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(GP::ProjectilePaths::DAMAGE_TEXT);
  engine::GameObject* object = manager->commonVFXPool->Spawn(*prefab, {1, 2, 0}, 0);
  auto* number = object->GetComponent<GP::DamageText>();
  number->Show("37", GetParam().critical);
  GP::WorldText* text = number->txtDmg.Get();
  EXPECT_EQ(text->text, "37");
  EXPECT_EQ(text->color, GetParam().color);
  EXPECT_FLOAT_EQ(text->transform().localScale.x, GetParam().scale);
  app.RunFrames(26);  // moved
  // 26 frames are 0.52 s: the rise is complete while the text is still nearly opaque, so fading
  // begins after the movement.
  EXPECT_FLOAT_EQ(text->transform().localPosition.y, number->yTarget);
  EXPECT_NEAR(text->transform().localPosition.x, 0, 0.5f);
  EXPECT_NEAR(text->opacity, 1, 0.1f);
  app.RunFrames(30);  // faded
  EXPECT_FALSE(manager->commonVFXPool->IsSpawned(object));
  // The text moved relative to its pooled object, so it must return to zero or the next number
  // would start where this one ended.
  EXPECT_EQ(text->transform().localPosition, (engine::Vec3{}));
}

INSTANTIATE_TEST_SUITE_P(Looks, DamageTextTest,
                         ::testing::Values(NumberCase{false, engine::Color::White(), 1},
                                           NumberCase{true, engine::Color{255, 196, 40, 255}, 1.5f}));

// Times are passed in by hand, and a flight of 1 unit in 0.5 s sets how far an earlier number has
// risen.
TEST(DamageTextStagger, QuickHitsOnOneSpotStartARowUnderTheRisingOnesAndTheSpotFreesAgain) {
  using Stagger = GP::DamageTextStagger;
  const Stagger::Flight flight{1, 0.5f};  // 2 world units a second
  Stagger stagger;
  const engine::Vec3 hit{1, 2, 0};
  const engine::Vec3 first = stagger.Place(hit, 10.0, flight);
  // 0.1 to the side still counts as the same spot. At 10.05 the first number has risen from 2 to
  // 2.1, and this one goes a row below that.
  const engine::Vec3 second = stagger.Place({1.1f, 2, 0}, 10.05, flight);
  const engine::Vec3 third = stagger.Place(hit, 10.05, flight);
  EXPECT_EQ(first, hit);
  // The first has risen 0.1 by now; each new one keeps a row under the lowest one rising.
  EXPECT_NEAR(second.y, hit.y + 0.1f - Stagger::ROW_HEIGHT, 1e-4f);
  EXPECT_NEAR(third.y, second.y - Stagger::ROW_HEIGHT, 1e-4f);
  // The product is negative only when the two numbers lie on opposite sides of the hit.
  EXPECT_LT((second.x - hit.x) * (third.x - hit.x), 0) << "stacked numbers alternate sides";

  EXPECT_EQ(stagger.Place({4, 2, 0}, 10.06, flight), (engine::Vec3{4, 2, 0})) << "a hit elsewhere has its own spot";
  Stagger later;
  later.Place(hit, 10.0, flight);
  // After 0.3 s the earlier number is 0.6 higher, which leaves room, so the new one starts exactly
  // at the hit.
  EXPECT_EQ(later.Place(hit, 10.3, flight), hit) << "the one before has risen more than a row";
}

}  // namespace
}  // namespace battletest
