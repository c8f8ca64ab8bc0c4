/*
 * Checks the names and parameters of the events that AnalyticsManager sends, and when it refuses
 * or holds them back. The fixture installs a recorder as the current analytics, which turns each
 * event into one line of text in a vector that the tests compare. Level events also carry the
 * player's name, level and squad, taken from the fixture's data.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Tavrin::Services::AnalyticsManager;
using Tavrin::Services::AnalyticsParameter;
using Tavrin::Services::LevelEventType;

/// Each event as one line: its name, then "|name=value" per parameter, in order.
class LineAnalytics : public Tavrin::Services::IAnalytics {
 public:
  explicit LineAnalytics(std::vector<std::string>& lines) : lines_(lines) {}
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line(name);
    for (const AnalyticsParameter& p : parameters)
      line += "|" + p.name + "=" +
              std::visit(
                  [](const auto& v) -> std::string {
                    // std::to_string takes no string, so the unused branch has to be dropped at
                    // compile time and not just skipped at run time.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                      return v;
                    else
                      return std::to_string(v);
                  },
                  p.value);
    lines_.push_back(line);
  }

 private:
  // Belongs to the fixture, which must remove this recorder before its vector goes away.
  std::vector<std::string>& lines_;
};

class AnalyticsManagerTest : public datatest::DataTest {
 protected:
  AnalyticsManagerTest() {
    Tavrin::Services::Analytics::SetCurrent(std::make_unique<LineAnalytics>(sent));
    // Debug builds hold level events back, so the flag is cleared for every test whatever the
    // build, and the destructor restores the build's own value.
    AnalyticsManager::isDebugBuild = false;
    dm->userBasicData.name = "Ana";
    dm->userBasicData.curLevel = 3;
  }
  ~AnalyticsManagerTest() override {
    // Done in the destructor body, while the vector the recorder writes to still exists.
    Tavrin::Services::Analytics::SetCurrent(nullptr);
    AnalyticsManager::isDebugBuild = DEBUG_DEFAULT;
  }
  // The parameters a level event carries after its name. The squad is read from the live data, so
  // these tests check where it is placed and not how it is written.
  std::string Player() {
    return "|username=Ana|userlevel=3|heroformation=" + dm->userHeroSlots.GetAnalyticEvent(dm->userHeroes);
  }

#ifdef NDEBUG
  static constexpr bool DEBUG_DEFAULT = false;
#else
  static constexpr bool DEBUG_DEFAULT = true;
#endif
  std::vector<std::string> sent;
  engine::LogCapture log;
};

TEST_F(AnalyticsManagerTest, LevelEventsAreNamedByChapterStageAndStageOfPlayAndCarryThePlayer) {
  struct Case {
    int chapter, stage;
    LevelEventType type;
    // The type held here picks the overload: nothing, a star count or a wave text.
    std::variant<std::monostate, int, std::string> extra;
    std::string expected;  // the player's parameters follow the name, the extra one comes last
  };
  const Case cases[] = {
      {1, 3, LevelEventType::START, {}, "level_1_3_start"},
      {1, 3, LevelEventType::REPLAY, {}, "level_1_3_replay"},
      {2, 5, LevelEventType::COMPLETE, 3, "level_2_5_complete|levelstar=3"},
      {1, 2, LevelEventType::FAIL, std::string("Wave 4/10"), "level_1_2_fail|wavefail=Wave 4/10"},
      {3, 1, LevelEventType::REVIVE_BY_ADS, {}, "level_3_1_adsrevive"},
      {3, 1, LevelEventType::REVIVE_BY_GEM, {}, "level_3_1_gemrevive"},
      {3, 1, LevelEventType::REPLAY_FROM_GAMEOVER, {}, "level_3_1_replaygameover"},
      {3, 1, LevelEventType::REPLAY_FROM_RESULT, {}, "level_3_1_replayresult"},
  };
  for (const Case& c : cases) {
    sent.clear();
    if (const int* star = std::get_if<int>(&c.extra))
      AnalyticsManager::LogChapterLevel(c.chapter, c.stage, c.type, *star);
    else if (const std::string* wave = std::get_if<std::string>(&c.extra))
      AnalyticsManager::LogChapterLevel(c.chapter, c.stage, c.type, *wave);
    else
      AnalyticsManager::LogChapterLevel(c.chapter, c.stage, c.type);
    // Splits the expected line so that the player's parameters can go in between:
    // "level_2_5_complete|levelstar=3" gives the name "level_2_5_complete" and the extra
    // "|levelstar=3". Without a bar, find returns npos, the name is the whole text and the extra
    // is empty.
    const std::string name = c.expected.substr(0, c.expected.find('|'));
    const std::string extra = c.expected.substr(name.size());
    EXPECT_EQ(sent, std::vector<std::string>{name + Player() + extra});
  }
  // 8 matches none of the listed types and must throw instead of sending an event with a made-up
  // name.
  EXPECT_THROW(AnalyticsManager::LogChapterLevel(1, 1, static_cast<LevelEventType>(8)), std::out_of_range);
}

TEST_F(AnalyticsManagerTest, ADebugBuildWritesWarningsInsteadOfLevelEventsAndStillSendsTheOthers) {
  AnalyticsManager::isDebugBuild = true;
  AnalyticsManager::LogChapterLevel(1, 1, LevelEventType::START);
  AnalyticsManager::LogChapterLevel(1, 1, LevelEventType::FAIL, "Wave 1/3");
  AnalyticsManager::LogEvent(AnalyticsManager::TUTORIAL_COMPLETED);
  AnalyticsManager::LogChangedFormation();
  // Both level events are missing, while the formation event goes out with the player's parameters
  // even in a debug build.
  EXPECT_EQ(sent, (std::vector<std::string>{"tutorial_flow_completed", "changed_hero_formation" + Player()}));
  EXPECT_TRUE(log.Contains("Analytics will not send if this is debug build"));
  EXPECT_TRUE(log.Contains("Analytics are not sent while developing"));
}

}  // namespace

namespace {

TEST_F(AnalyticsManagerTest, ATypeOutsideItsListIsRefusedAndSendsNothing) {
  using namespace Tavrin::Services;
  EXPECT_THROW(AnalyticsManager::LogAdsReward(static_cast<AdsEventType>(9), "revive"), std::out_of_range);
  EXPECT_THROW(AnalyticsManager::LogUpgradeReward(static_cast<UpgradeEventType>(4), "success", "1", 2, 0, 70, 0),
               std::out_of_range);
  EXPECT_THROW(AnalyticsManager::LogLuckySpin(static_cast<LuckySpinEventType>(3), true, ""), std::out_of_range);
  // The type has to be checked before anything is sent or counted, so that a refused call leaves
  // no trace in the queue or the saved advert counter.
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(dm->userAnalyticData.rewardVideoCalled, 0) << "a refused advert stage counts nothing";
}

}  // namespace
