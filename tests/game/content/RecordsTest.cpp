#include <gtest/gtest.h>

#include "game/content/AES.h"
#include "game/content/WorldLoader.h"

using Ossel::AESEncryption::AES;
using Tavrin::Content::Chapter;
using Tavrin::Content::WorldInfo;
using namespace Tavrin::GamePlay;

namespace {

std::vector<std::string> Keys(const nlohmann::ordered_json& j) {
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  return keys;
}

Chapter SampleChapter() {
  Chapter c;
  c.basic = {2, "Ember Road", "", "bg", "banner_2", "#ff8800", 1, false, false};
  ChapterLevel level;
  level.name = "Level 1";
  level.chapter = 2;
  level.level = 1;
  level.normalRewards = {Tavrin::Data::RewardItem::Init("", Tavrin::Data::RewardType::COIN, 120)};
  EnemyWave wave;
  wave.index = 1;
  wave.name = "Wave 1";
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
  EXPECT_EQ(Keys(j["basic"]), (std::vector<std::string>{"id", "chapName", "chapDescription", "bgName", "bannerName",
                                                        "themeColor", "levelAmount", "isLastLevel", "forLock"}));
  const auto& level = j["levels"][0];
  EXPECT_EQ(Keys(level), (std::vector<std::string>{"name", "id", "chapter", "level", "normalRewards", "hardRewards",
                                                   "usedEnemies", "waves"}));
  EXPECT_EQ(Keys(level["normalRewards"][0]), (std::vector<std::string>{"type", "value", "name", "sId", "id"}));
  EXPECT_EQ(Keys(level["waves"][0]),
            (std::vector<std::string>{"index", "name", "sId", "normalConfig", "hardConfig", "enemies"}));
  EXPECT_EQ(Keys(level["waves"][0]["normalConfig"]),
            (std::vector<std::string>{"dmgScale", "hpScale", "nextWave", "coinScale", "gemScale"}));
  EXPECT_EQ(Keys(level["waves"][0]["enemies"][0]), (std::vector<std::string>{"enemyId", "isBoss", "row", "column"}));
  EXPECT_EQ(AES::ParseChapter(AES::ToJsonText(c)), c);
}

TEST(LevelRecords, MissingMembersKeepTheirDefaultsAndWrongTypesFail) {
  const Chapter c = AES::ParseChapter(
      R"({"basic":{"id":1},"levels":[{"chapter":1,"level":1,"waves":[{"index":1,"normalConfig":{"hpScale":2},"enemies":[{"enemyId":5}]}]}]})");
  const EnemyWave& wave = c.levels.at(0).waves.at(0);
  EXPECT_EQ(wave.normalConfig.hpScale, 2);
  EXPECT_EQ(wave.normalConfig.nextWave, 20);
  EXPECT_EQ(wave.hardConfig, EnemyWaveConfig{});
  EXPECT_TRUE(c.levels[0].hardRewards.empty());
  EXPECT_EQ(wave.enemies.at(0).enemyId, 5);
  EXPECT_THROW(AES::ParseChapter(R"({"basic":{"id":"one"}})"), std::exception);
  EXPECT_THROW(AES::ParseChapter(R"([1,2])"), std::exception);
  EXPECT_THROW(AES::ParseChapter(R"({"basic":)"), std::exception);
}

TEST(LevelRecords, NamesAndCounts) {
  ChapterLevel level;
  level.chapter = 2;
  level.level = 7;
  EXPECT_EQ(level.GetName(), "Stage 2-7");
  Chapter ten;
  ten.levels.resize(10);
  EXPECT_EQ(ten.GetTotalStar(), 30);
  EXPECT_TRUE(Chapter{}.IsEmpty());
  EXPECT_FALSE(ten.IsEmpty());
  WorldInfo info{"1.2", 3, {"a", "b", "c"}};
  EXPECT_EQ(info.ToString(), "version: 1.2 chapterLinks: 3");
  EXPECT_EQ(Chapter{}.GetBackgroundPath(), "Sprites/");
}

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
