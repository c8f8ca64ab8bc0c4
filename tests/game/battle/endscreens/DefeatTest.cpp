// The defeat screen on the real battle scene: revives for gems and for an
// advert, the countdowns on real time, and the home offer.
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"

namespace battletest {
namespace {

// Plays defeats through the real battle scene: the wall is brought down, buttons on the panel are
// tapped, and gems, game state, events and clocks are then checked. Each test calls Begin to start
// a level with two enemies, then opens the panel with Defeat, directly or through ReviveWithGems.
// Battle time stands still behind the panel, so waits are counted in frames or on the real clock.
// The error hook set in the constructor fills messages, which shows whether a refused payment was
// reported.
class DefeatTest : public EndScreenTest {
 protected:
  DefeatTest() {
    BattleHooks::Get().showErrorMessage = [this](std::string_view key) { messages.emplace_back(key); };
  }
  void Begin() {
    Start(Level({Wave({1, 1})}));
    RunUntilSpawned();
  }
  bool ReviveOffered() const { return gameOver()._btnGemRevive->gameObject().activeInHierarchy(); }
  /// Pays for a revive with gems and runs until the battle is back on.
  void ReviveWithGems() {
    Defeat();
    // The buttons need these frames to come in, since TapOn fails on a control that is not active
    // in the hierarchy.
    app.RunFrames(30);
    TapOn(*gameOver()._btnGemRevive);
    // A failed ASSERT returns from this helper only, so the calling test would still run on.
    ASSERT_TRUE(app.RunUntil([&] { return manager->State == GameState::PLAYING; }, 600));
  }
  std::vector<std::string> messages;
};

TEST_F(DefeatTest, APaidReviveTakesTheGemsAndResumesAbout4SecondsLaterWhileTheBattleStandsStill) {
  Begin();
  GameOverPanel& panel = Defeat();
  app.RunFrames(30);
  EXPECT_TRUE(ReviveOffered());
  EXPECT_EQ(panel._txtRevive->text, "<sprite name=gem> 20");
  EXPECT_EQ(panel._btnGemRevive->gameObject().GetComponent<engine::ui::Image>()->shape.fill, panel._gemReviveLook.top);
  // The positions are copied by value before paying, so they can be compared with where the
  // enemies stand once the battle is back on.
  const std::vector<engine::Vec3> standing = [&] {
    std::vector<engine::Vec3> at;
    for (EnemyActionController* e : Living()) at.push_back(e->transform().GetPosition());
    return at;
  }();

  TapOn(*panel._btnGemRevive);
  EXPECT_EQ(data->GetGem(), 80);
  EXPECT_EQ(events.back(), "level_1_1_gemrevive 0 ");
  // Both clocks are read right after the tap: the real one must advance by the revive's delay, the
  // game one not at all.
  const double paidAt = engine::Time::RealTime();
  const double gameTime = engine::Time::GameTime();
  ASSERT_TRUE(app.RunUntil([&] { return manager->State == GameState::PLAYING; }, 600));
  EXPECT_NEAR(engine::Time::RealTime() - paidAt, 4.2, 0.1);
  // Exact equality is meant: about 4.2 real seconds pass while game time gains nothing.
  EXPECT_EQ(engine::Time::GameTime(), gameTime);
  for (std::size_t i = 0; i < standing.size(); ++i) EXPECT_EQ(Living()[i]->transform().GetPosition(), standing[i]);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(manager->reviceCounter, 1);
  EXPECT_EQ(manager->baseWall->curHP, manager->baseWall->maxHP);
}

TEST_F(DefeatTest, RevivesCostMoreEachTimeAndTheThirdDefeatOffersOnlyHome) {
  // Exactly enough for two revives: 60 - 20 leaves 40, and 40 - 40 leaves 0.
  data->userBasicData.gem = 60;
  Begin();
  ReviveWithGems();
  EXPECT_EQ(data->GetGem(), 40);
  ReviveWithGems();
  EXPECT_EQ(data->GetGem(), 0);  // the second revive cost 40

  GameOverPanel& panel = Defeat();
  app.RunFrames(30);
  // An empty purse is not what hides the button: in TooFewGemsChangeNothing it stays on screen and
  // can be tapped with 19 gems. Here it is the third defeat that ends the offers.
  EXPECT_FALSE(ReviveOffered());
  EXPECT_FALSE(panel._txtTimer->gameObject().activeInHierarchy());
  for (const UI::ButtonBase* b : {panel._btnHome.Get(), panel._btnReplay.Get(), panel._btnUpgrade.Get()})
    EXPECT_TRUE(b->gameObject().activeInHierarchy()) << b->gameObject().name;
  EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(DefeatTest, TheOfferCountsDownOnRealTimeAndThenOnlyHomeRemains) {
  Begin();
  GameOverPanel& panel = Defeat();
  std::vector<std::string> shown;
  int emptyRingFrames = 0;
  const double openedAt = engine::Time::RealTime();
  // The offer is sampled once per frame until it goes away. The limit of 10 real seconds ends the
  // loop if it never does, so the checks below fail instead of the test hanging.
  while (ReviveOffered() && engine::Time::RealTime() - openedAt < 10) {
    app.RunFrames(1);
    const engine::ui::Label& timer = *panel._txtTimer;
    // Counts frames in which the badge is already visible while its number is still fully
    // transparent.
    if (panel._timerBadge->activeInHierarchy() && timer.color.a == 0) ++emptyRingFrames;
    // A number is recorded only at full opacity and only when it differs from the last one, so a
    // "5" that stays up for many frames gives one entry.
    if (timer.gameObject().activeInHierarchy() && timer.color.a == 255 && (shown.empty() || shown.back() != timer.text))
      shown.push_back(timer.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(emptyRingFrames, 0) << "the ring comes in with its first number";
  EXPECT_NEAR(engine::Time::RealTime() - openedAt, 6.8, 0.2);  // the offer comes in, then 0.5 s and six counts
  EXPECT_TRUE(panel._btnHome->gameObject().activeInHierarchy());
  EXPECT_EQ(manager->State, GameState::SHOWING_RESULT_FAIL);
}

TEST_F(DefeatTest, TooFewGemsChangeNothing) {
  // One gem below the first revive's price of 20.
  data->userBasicData.gem = 19;
  Begin();
  GameOverPanel& panel = Defeat();
  app.RunFrames(30);
  const auto& body = panel._btnGemRevive->gameObject().GetComponent<engine::ui::Image>()->shape;
  EXPECT_EQ(body.fill, panel._gemShortLook.top) << "the gem button looks out of reach";
  TapOn(*panel._btnGemRevive);
  // Longer than the 4.2 seconds or so that a paid revive takes, so one started by mistake would
  // have reached PLAYING by now.
  app.RunSeconds(5);
  EXPECT_EQ(messages, std::vector<std::string>{"WARNING_GEM_NOT_ENOUGH"});
  EXPECT_EQ(data->GetGem(), 19);
  EXPECT_EQ(manager->reviceCounter, 0);
  EXPECT_NE(manager->State, GameState::PLAYING);
}

TEST_F(DefeatTest, TheAdvertReviveIsFreeButOncePerBattle) {
  Begin();
  GameOverPanel& panel = Defeat();
  app.RunFrames(30);
  TapOn(*panel._btnAdsRevive);
  ASSERT_EQ(ads->shown, 1);
  app.RunFrames(10);
  EXPECT_NE(manager->State, GameState::PLAYING);  // nothing until the advert has been watched
  // The scripted advert only counts that it was shown; the reward arrives through the completed
  // event that this call raises.
  ads->Finish(true);
  EXPECT_EQ(events.back(), "level_1_1_adsrevive 0 ");
  ASSERT_TRUE(app.RunUntil([&] { return manager->State == GameState::PLAYING; }, 600));
  EXPECT_EQ(data->GetGem(), 100);

  Defeat();
  app.RunFrames(30);
  // The advert is used up for this battle, but a second revive can still be bought with gems.
  EXPECT_TRUE(ReviveOffered());
  EXPECT_FALSE(panel._btnAdsRevive->interactable);
  EXPECT_TRUE(panel._btnGemRevive->interactable);
}

TEST_F(DefeatTest, ASkippedAdvertRevivesNobody) {
  Begin();
  GameOverPanel& panel = Defeat();
  app.RunFrames(30);
  TapOn(*panel._btnAdsRevive);
  ads->Finish(false);
  app.RunSeconds(1);
  EXPECT_FALSE(panel._revivedWithAds);
  EXPECT_EQ(manager->reviceCounter, 0);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // last event still being the failure also shows that no advert revive was reported.
  EXPECT_EQ(events.back().rfind("level_1_1_fail", 0), 0u);
  EXPECT_NE(manager->State, GameState::PLAYING);
}

TEST_F(DefeatTest, TheButtonsLeaveTheBattle) {
  struct Case {
    const char* button;
    std::vector<std::string> calls;
    const char* lastEvent;  // the replay is reported from here; leaving is not
  };
  for (const Case& c : {Case{"Replay", {"gameplay 100"}, "level_1_1_replaygameover"},
                        Case{"Home", {"lobby 100"}, "level_1_1_fail"}, Case{"Heroes", {"lobby 1"}, "level_1_1_fail"}}) {
    SCOPED_TRACE(c.button);
    // The hooks capture this list by reference, so both are set again in each pass; otherwise they
    // would point at the list of the pass before.
    std::vector<std::string> calls;
    BattleHooks::Get().goGamePlay = [&](TabType t) {
      calls.push_back("gameplay " + std::to_string(static_cast<int>(t)));
    };
    BattleHooks::Get().goLobby = [&](TabType t) { calls.push_back("lobby " + std::to_string(static_cast<int>(t))); };
    Begin();
    GameOverPanel& panel = Defeat();
    app.RunFrames(30);
    const std::string name = c.button;
    UI::ButtonBase* button = name == "Replay" ? panel._btnReplay.Get()
                             : name == "Home" ? panel._btnHome.Get()
                                              : panel._btnUpgrade.Get();
    TapOn(*button);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(events.back().rfind(c.lastEvent, 0), 0u) << events.back();
    // Leaving must undo the freeze, or whatever runs next would stand still.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(panel.gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace battletest
