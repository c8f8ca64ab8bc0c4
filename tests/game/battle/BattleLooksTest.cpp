// The battle's looks file: what the shipped file gives, and what a designer's slip costs.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleLooks.h"
#include "game/data/tables/TablesRepository.h"

namespace battletest {
namespace {

using Tavrin::GamePlay::BattleLooks;
using Tavrin::GamePlay::BurstLook;

TEST(BattleLooks, TheShippedFileGivesEveryLookWithoutAComplaint) {
  // The capture has to exist before the load, because complaints are logged while the file is
  // read.
  engine::LogCapture log;
  const BattleLooks looks = BattleLooks::Load(engine::Resources{});
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
  EXPECT_GT(looks.sizes.boss.height, looks.sizes.enemy.height);
  // A shot the enemy table names but the file forgets would fly as the plain red dot.
  for (const auto& enemy : Tavrin::Data::TablesRepository::Shared().tables().enemies.items)
    if (!enemy.projectile.empty()) {
      // The lookup uses the name exactly as the enemy table spells it, so a difference in spelling
      // between the two files fails here.
      EXPECT_TRUE(looks.HasEnemyShot(enemy.projectile)) << enemy.projectile;
    }
}

// Each case spoils one place in the text. The complaint must give the path to that place, while a
// valid size in the same text still takes effect and the dust burst keeps its default count.
TEST(BattleLooks, ABadValueIsNamedWithItsFileAndPathAndOnlyItsLookTurnsPlain) {
  struct Case {
    const char* json;
    // The part of the message after the source name; it is searched for within the log, so other
    // text may surround it.
    const char* logged;
  };
  const Case cases[] = {
      {R"({"bursts": {"heroDust": {"count": "ten"}}})", "bursts.heroDust.count: \"ten\" is not a whole number"},
      {R"({"bursts": {"heroDust": {"speed": [1]}}})", "bursts.heroDust.speed: [1] is not a number"},
      {R"({"bursts": {"heroDust": {"color": "#GG0000"}}})", "bursts.heroDust.color: \"#GG0000\" is not a colour"},
      {R"({"bursts": {"heroDust": 3}})", "bursts.heroDust: 3 is not a JSON object"},
      {R"({"bursts": {"heroDusst": {}}})", "bursts.heroDusst is not a look it knows"},
      {R"({"colors": {"poisonHaze": 7}})", "colors.poisonHaze: 7 is not a colour"},
      {R"({"shots": {"tapShot": {"flipY": 1}}})", "shots.tapShot.flipY: 1 is not true or false"},
      {R"({"heroWeapons": {"one": {"sprite": "W1"}}})", "heroWeapons.one is not a hero id"},
      {R"({"heroWeapons": {"4": {"twoHands": "yes"}}})", "heroWeapons.4.twoHands: \"yes\" is not true or false"},
      {R"({"enemyShots": {"Projectiles/Venom": {"sprite": 5}}})",
       "enemyShots.Projectiles/Venom.sprite: 5 is not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The good look goes in just before the last brace. {"colors": {"poisonHaze": 7}} becomes
    // {"colors": {"poisonHaze": 7}, "sizes": {"boss": {"height": 3}}}; the leading comma is valid
    // because each case already has a member.
    std::string json = c.json;
    // A good look beside the bad one still loads.
    json.insert(json.size() - 1, R"(, "sizes": {"boss": {"height": 3}})");
    // A new capture for each case keeps an earlier complaint from satisfying this one's check.
    engine::LogCapture log;
    const BattleLooks looks = BattleLooks::Parse(json, "Looks/Test");
    EXPECT_TRUE(log.Contains(std::string("Looks/Test: ") + c.logged));
    EXPECT_EQ(looks.sizes.boss.height, 3);
    // No case gives a valid count, so the default must stand, also when the bad field is the speed
    // or the colour beside it.
    EXPECT_EQ(looks.bursts.heroDust.count, BurstLook{}.count);
  }
}

TEST(BattleLooks, TextThatIsNotALooksFileGivesPlainLooks) {
  // The first text is broken JSON; the second is valid JSON but a list where an object is needed.
  for (const char* text : {"{", "[1, 2]", ""}) {
    engine::LogCapture log;
    const BattleLooks looks = BattleLooks::Parse(text, "Looks/Test");
    // Only the source name is looked for, so the wording of the complaint is free to differ
    // between the texts.
    EXPECT_TRUE(log.Contains("Looks/Test: ")) << text;
    // Comparing with a default EnemySize keeps the check right when the default height changes.
    EXPECT_EQ(looks.sizes.boss.height, Tavrin::GamePlay::EnemySize{}.height);
  }
}

}  // namespace
}  // namespace battletest
