/*
 * Checks the text form of the level records without any download: chapters and world indexes go
 * through ToJsonText and back through ParseChapter or ParseWorld. The tests cover member order,
 * defaults for absent members, refusal of values that do not fit or exceed the limits, and the
 * names and counts derived from a record. SampleChapter supplies the valid chapter that several
 * tests compare or damage, so its ids and positions reappear in the expected error texts.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/localization/Localization.h"
#include "game/content/AES.h"
#include "game/content/ContentLimits.h"
#include "game/content/WorldLoader.h"

using Ossel::AESEncryption::AES;
using Tavrin::Content::Chapter;
using Tavrin::Content::WorldInfo;
using namespace Tavrin::GamePlay;

namespace {

// Needs ordered_json: the plain nlohmann::json type sorts its keys, which would hide a change in
// the written order.
std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  return keys;
}

// Holds one level, one wave, one reward and two enemies, so paths such as
// levels[0].waves[0].enemies[0] exist for the tests that index into the JSON. Chapter 2, level 1
// and wave 1 are quoted in the expected error messages.
Chapter SampleChapter() {
  Chapter c;
  // The values are positional, in the order of the keys expected under "basic" below; a member
  // added in the middle would shift those after it.
  c.basic = {2, "Ember Road", "", "bg", "banner_2", "#ff8800", 1, false, false, {{"vi", "Đường Than Hồng"}}};
  ChapterLevel level;
  level.name = "Level 1";
  level.chapter = 2;
  level.level = 1;
  level.normalRewards = {Tavrin::Data::RewardItem::Init("", Tavrin::Data::RewardType::COIN, 120)};
  EnemyWave wave;
  wave.index = 1;
  wave.name = "Wave 1";
  // Differs from the default config, so losing it on the way through JSON would break the
  // round-trip comparison.
  wave.normalConfig.hpScale = 1.5f;
  wave.enemies = {WaveEnemyInfo(3, 0, 4, false), WaveEnemyInfo(20, 2, 2, true)};
  level.waves = {wave};
  level.usedEnemies = {{3, 1}, {20, 1}};
  c.levels = {level};
  return c;
}

}  // namespace

TEST(LevelRecords, WriteMembersInDeclarationOrderAndReadThemBack) {
  const Chapter c = SampleChapter();
  const auto j = nlohmann::ordered_json::parse(AES::ToJsonText(c));
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"basic", "levels"}));
  EXPECT_EQ(Keys(j["basic"]),
            (std::vector<std::string>{"id", "chapName", "chapDescription", "bgName", "bannerName", "themeColor",
                                      "levelAmount", "isLastLevel", "forLock", "chapNames"}));
  const auto& level = j["levels"][0];
  EXPECT_EQ(Keys(level), (std::vector<std::string>{"name", "id", "chapter", "level", "normalRewards", "hardRewards",
                                                   "usedEnemies", "waves"}));
  EXPECT_EQ(Keys(level["normalRewards"][0]), (std::vector<std::string>{"type", "value", "name", "sId", "id"}));
  EXPECT_EQ(Keys(level["waves"][0]),
            (std::vector<std::string>{"index", "name", "sId", "normalConfig", "hardConfig", "enemies"}));
  EXPECT_EQ(Keys(level["waves"][0]["normalConfig"]),
            (std::vector<std::string>{"dmgScale", "hpScale", "nextWave", "coinScale", "gemScale"}));
  EXPECT_EQ(Keys(level["waves"][0]["enemies"][0]), (std::vector<std::string>{"enemyId", "isBoss", "row", "column"}));
  // Comparing whole chapters catches a member that is written but not read back, which the key
  // lists alone would miss.
  EXPECT_EQ(AES::ParseChapter(AES::ToJsonText(c)), c);
}

// The input names only a few members. hpScale is given as 2, its neighbour nextWave falls back to
// 20, and the absent hardConfig equals a default-constructed one.
TEST(LevelRecords, MissingMembersKeepTheirDefaultsAndWrongTypesFail) {
  const Chapter c = AES::ParseChapter(
      R"({"basic":{"id":1},"levels":[{"chapter":1,"level":1,"waves":[{"index":1,"normalConfig":{"hpScale":2},"enemies":[{"enemyId":5}]}]}]})");
  const EnemyWave& wave = c.levels.at(0).waves.at(0);
  EXPECT_EQ(wave.normalConfig.hpScale, 2);
  EXPECT_EQ(wave.normalConfig.nextWave, 20);
  EXPECT_EQ(wave.hardConfig, EnemyWaveConfig{});
  EXPECT_TRUE(c.levels[0].hardRewards.empty());
  EXPECT_EQ(wave.enemies.at(0).enemyId, 5);
  // Three different failures: text where a number belongs, an array where the chapter object
  // belongs, and JSON that breaks off. Only the common base class is required, so the exact
  // exception type is left open.
  EXPECT_THROW(AES::ParseChapter(R"({"basic":{"id":"one"}})"), std::exception);
  EXPECT_THROW(AES::ParseChapter(R"([1,2])"), std::exception);
  EXPECT_THROW(AES::ParseChapter(R"({"basic":)"), std::exception);
}

TEST(LevelRecords, AChapterIsNamedInTheDisplayLanguageOrByItsOwnName) {
  engine::HeadlessApp app;  // the terms are read through the engine
  engine::Localization& terms = engine::Localization::Shared();
  const Chapter named = SampleChapter();
  // Has no chapNames, so both languages must fall back to chapName.
  const Chapter old = AES::ParseChapter(R"({"basic":{"id":2,"chapName":"Ember Road"}})");  // from before translations
  const struct {
    const char* language;
    const char* named;
  } cases[] = {{"en", "Ember Road"}, {"vi", "Đường Than Hồng"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(terms.SetLanguage(c.language));
    EXPECT_EQ(named.basic.Name(), c.named) << c.language;
    EXPECT_EQ(old.basic.Name(), "Ember Road") << c.language;
  }
  // The terms are shared by the whole process, so the language is set back for tests that run
  // later.
  terms.SetLanguage("en");
}

// Two kinds of refusal are told apart by their text. A value that changes when stored in its field
// is reported by JSON path, while one that fits but breaks a game limit is reported by chapter,
// level and wave. For example, 10^12 modulo 2^32 is 3567587328, which as a signed 32-bit number
// reads -727379968; 1.5 reads as 1.
TEST(LevelRecords, NumbersThatDoNotFitOrGoBeyondTheLimitsRefuseTheFile) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    std::string error;
  };
  // The explicit reference return type matters: with plain deduction the lambda would return a
  // copy and the damage would never reach `j`.
  auto config = [](nlohmann::json& j) -> nlohmann::json& { return j["levels"][0]["waves"][0]["normalConfig"]; };
  const std::vector<Case> cases = {
      {"a scale beyond any field", [&](auto& j) { config(j)["hpScale"] = 1e38; },
       "levels[0].waves[0].normalConfig.hpScale: 1e+38 fits no field"},
      {"a scale above the limit", [&](auto& j) { config(j)["hpScale"] = 5000; },
       "chapter 2: level 1 wave 1: hpScale 5000 is outside 0..1000"},
      {"a negative damage scale", [&](auto& j) { config(j)["dmgScale"] = -2; },
       "chapter 2: level 1 wave 1: dmgScale -2 is outside 0..1000"},
      {"a reward of 10^12 coins", [](auto& j) { j["levels"][0]["normalRewards"][0]["value"] = 1'000'000'000'000LL; },
       "levels[0].normalRewards[0].value: stored 1000000000000 reads as -727379968"},
      {"a level number with a fraction", [](auto& j) { j["levels"][0]["level"] = 1.5; },
       "levels[0].level: stored 1.5 reads as 1"},
      {"more levels than a chapter may hold",
       [](auto& j) { j["levels"] = nlohmann::json::array_t(101, j["levels"][0]); },
       "chapter 2 has 101 levels; at most 100 are played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parsed afresh for each case, so one case's damage does not carry over into the next.
    nlohmann::json j = nlohmann::json::parse(AES::ToJsonText(SampleChapter()));
    c.damage(j);
    try {
      AES::ParseChapter(j.dump());
      ADD_FAILURE() << "the file was taken";
    } catch (const std::runtime_error& e) {
      // A substring match lets the message carry more text around the expected part. Exceptions
      // other than runtime_error are not caught here and fail the test.
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  // Pins both sides of the limit: exactly 100 links are accepted, and the one pushed afterwards
  // makes 101 and is refused.
  WorldInfo world{"v", 1, std::vector<std::string>(Tavrin::Content::ContentLimits::MAX_CHAPTERS, "link")};
  EXPECT_EQ(AES::ParseWorld(AES::ToJsonText(world)).chapterLinks.size(), 100u);
  world.chapterLinks.push_back("one more");
  try {
    AES::ParseWorld(AES::ToJsonText(world));
    ADD_FAILURE() << "the index was taken";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the world index lists 101 chapters; at most 100 are played");
  }
}

TEST(LevelRecords, NamesAndCounts) {
  ChapterLevel level;
  level.chapter = 2;
  level.level = 7;
  EXPECT_EQ(level.GetName(), "Stage 2-7");
  Chapter ten;
  ten.levels.resize(10);
  // Three stars for each of the ten levels.
  EXPECT_EQ(ten.GetTotalStar(), 30);
  EXPECT_TRUE(Chapter{}.IsEmpty());
  EXPECT_FALSE(ten.IsEmpty());
  WorldInfo info{"1.2", 3, {"a", "b", "c"}};
  EXPECT_EQ(info.ToString(), "version: 1.2 chapterLinks: 3");
  // With no background name only the folder prefix is left.
  EXPECT_EQ(Chapter{}.GetBackgroundPath(), "Sprites/");
}

// Without a bar nothing is taken, so "3" gives an empty version as well as an empty link. With
// one, the text before it is the version and the text up to the next bar is the link: "a|b|c"
// gives "a" and "b", and "c" is dropped.
TEST(WorldDataVersion, SplitsAtTheBar) {
  struct Case {
    std::string remote, version, link;
  };
  for (const Case& c : std::vector<Case>{{"", "", ""},
                                         {"3", "", ""},
                                         {"3|https://x/world.json", "3", "https://x/world.json"},
                                         {"3|", "3", ""},
                                         {"a|b|c", "a", "b"},
                                         {"|b", "", "b"}}) {
    const auto [version, link] = Tavrin::Content::SplitWorldDataVersion(c.remote);
    EXPECT_EQ(version, c.version) << c.remote;
    EXPECT_EQ(link, c.link) << c.remote;
  }
}
