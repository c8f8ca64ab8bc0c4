// The victory screen on the real battle scene: what a win pays, which cells show
// it, the double-reward advert and the new-chapter offer.
#include "engine/localization/Localization.h"
#include "game/battle/endscreens/StarDisplay.h"
#include "game/data/DataHooks.h"
#include "game/data/catalogue/Chapter.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"

namespace battletest {
namespace {

using Data::RewardType;

/// A one-enemy level paying coins, gems, EXP, a weapon, a hero and a bronze key.
ChapterLevel PayingLevel() {
  ChapterLevel level = Level({Wave({1})});
  level.normalRewards = {
      Reward(RewardType::COIN, 100), Reward(RewardType::GEM, 5),
      Reward(RewardType::EXP, 15),   Reward(RewardType::WEAPON, 3),
      Reward(RewardType::HERO, 2),   Reward(RewardType::BRONZE_KEY, 1)};  // no cell shows a bronze key: it is not paid
  return level;
}

// Win plays a level to its end by killing every enemy, and ShownCells reads back which rewards the
// result panel displays. Player data lives on between calls within a test, so a second Win on the
// same level is a replay unless the chapter records are reset.
class VictoryTest : public EndScreenTest {
 protected:
  void Win(const ChapterLevel& level) {
    Start(level);
    RunUntilSpawned();
    KillAll();
    app.RunFrames(2);
    ASSERT_TRUE(Won());
  }
  /// The reward types whose cells show, left to right.
  std::vector<RewardType> ShownCells() const {
    std::vector<RewardType> shown;
    // The cells' shared parent is walked instead of _rewardCells, because the order of its
    // children gives the order on screen. Children without a RewardCell and inactive cells are
    // skipped.
    const engine::GameObject* row = result()._rewardCells[0]->gameObject().parent();
    for (const engine::GameObject* child : row->children())
      if (auto* cell = child->GetComponent<UI::RewardCell>(); cell && child->activeSelf())
        shown.push_back(cell->_item.type);
    return shown;
  }
};

TEST_F(VictoryTest, TheFirstClearPaysEverythingAndAReplayOnlyTheCurrencies) {
  struct Play {
    int coins, gems, weapons;
    bool hero;
    std::vector<RewardType> cells;
    bool doubleOffered;
  };
  // The first clear's EXP takes the player to level 2, whose rewards (300 coins, 5 gems, a
  // weapon) are stored with the win.
  const std::vector<Play> plays = {
      {400,
       110,
       2,
       true,
       {RewardType::COIN, RewardType::GEM, RewardType::EXP, RewardType::WEAPON, RewardType::HERO},
       true},
      {500, 115, 2, true, {RewardType::COIN, RewardType::GEM, RewardType::EXP}, false},
  };
  const std::size_t weaponsBefore = data->userEquipments.items.size();
  int pickedUp = 0;  // the dropped coins of both battles are kept too
  for (std::size_t i = 0; i < plays.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "first clear" : "replay");
    Win(PayingLevel());
    const Play& p = plays[i];
    pickedUp += manager->stats.coinsPickedUp;
    EXPECT_TRUE(result().gameObject().activeSelf());
    EXPECT_EQ(result()._txtStage->text, "STAGE 1-1 CLEARED!");
    EXPECT_EQ(data->GetCoin(), p.coins + pickedUp);
    EXPECT_EQ(data->GetGem(), p.gems);
    EXPECT_EQ(data->userEquipments.items.size() - weaponsBefore, static_cast<std::size_t>(p.weapons));
    EXPECT_EQ(data->userHeroes.HeroExisted(2), p.hero);
    EXPECT_EQ(data->userBasicData.bronzeKey, 0);
    EXPECT_EQ(ShownCells(), p.cells);
    EXPECT_EQ(result()._btnX2Reward->interactable, p.doubleOffered);
    EXPECT_TRUE(result()._btnNextLevel->interactable);
  }
  EXPECT_EQ(data->userChapters.GetChapter(1, 1)->playedTime, 2);
}

TEST_F(VictoryTest, EarnedStarsDropInAfterTheScreenOpens) {
  Win(PayingLevel());
  EXPECT_EQ(result().anim->currentState(), "Show_3");
  app.RunSeconds(1.5);
  // A star counts once it is active and has reached practically full size, so one still growing or
  // shrinking in is not taken as lit.
  int lit = 0;
  for (const auto& star : result().gameObject().GetComponentInChildren<StarDisplay>()->litStars)
    lit += star->gameObject().activeSelf() && star->transform().localScale.x > 0.99f;
  EXPECT_EQ(lit, 3);
}

// The win is seen first: a level-up its EXP brings opens only once the stars have filled, over a full card.
TEST_F(VictoryTest, ALevelUpTheWinBringsWaitsUntilTheStarsHaveFilled) {
  ChapterLevel level = PayingLevel();
  level.normalRewards = {Reward(RewardType::EXP, 200)};
  auto& hooks = DataHooks::Get();
  const auto keep = hooks.showLevelUpPanel;
  const StarDisplay* stars = nullptr;
  std::vector<int> litWhenShown;  // the full-size stars when the level-up opened, -1: still filling
  hooks.showLevelUpPanel = [&](const Data::UserEXPData&, const std::vector<Data::RewardItem>&) {
    int lit = 0;
    for (const auto& star : stars->litStars)
      lit += star->gameObject().activeSelf() && star->transform().localScale.x > 0.99f;
    litWhenShown.push_back(stars->filled() ? lit : -1);
  };
  Win(level);
  stars = result().gameObject().GetComponentInChildren<StarDisplay>();
  ASSERT_NE(stars, nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return !litWhenShown.empty(); }, 60 * 10)) << "the level-up never opened";
  hooks.showLevelUpPanel = keep;
  EXPECT_EQ(litWhenShown, std::vector<int>{3});
}

TEST_F(VictoryTest, ACompletedAdvertDoublesCoinsAndGemsOnceAndASkippedOneNothing) {
  struct Case {
    bool watched;
    int coinsAfter, gemsAfter;
    bool stillOffered;
  };
  for (const Case c : {Case{true, 200, 110, false}, Case{false, 100, 105, true}}) {
    SCOPED_TRACE(c.watched ? "watched" : "skipped");
    data->userBasicData.gem = 100;
    data->userBasicData.coin = 0;
    data->userBasicData.curLevel = 2;  // the win's EXP stays within level 2: no level-up rewards here
    data->userBasicData.totalEXP = 20;
    data->userChapters = Data::UserChapterData::CreateDefault();  // a first clear each time
    Win(PayingLevel());
    const int picked = manager->stats.coinsPickedUp;
    app.RunFrames(2);  // the screen wires its buttons on its first frame
    const int shownBefore = ads->shown;
    TapOn(*result()._btnX2Reward);
    ASSERT_EQ(ads->shown, shownBefore + 1);
    ads->Finish(c.watched);
    EXPECT_EQ(data->GetCoin(), c.coinsAfter + picked);
    EXPECT_EQ(data->GetGem(), c.gemsAfter);
    EXPECT_EQ(result()._btnX2Reward->interactable, c.stillOffered);
    auto* coinCell = result()._rewardCells[1].Get();
    EXPECT_EQ(coinCell->_bonusBadge->activeSelf(), c.watched);
    if (c.watched) {
      EXPECT_EQ(coinCell->_txtValueBonus->text, "+100");
    }
  }
}

TEST_F(VictoryTest, ClearingAChaptersLastLevelOffersTheNextChapterAndLeadsHome) {
  // Chapter 1 has a single level, so level 1-1 is also its last, and chapter 2 exists to be
  // offered next.
  Tavrin::Content::Chapter first, second;
  first.basic.id = 1;
  first.levels.resize(1);
  second.basic.id = 2;
  second.basic.bannerName = "Chapter2";
  second.levels.resize(1);
  data->chapters = {first, second};
  Start(PayingLevel());
  std::vector<TabType> wentHome;
  BattleHooks::Get().goLobby = [&](TabType tab) { wentHome.push_back(tab); };
  struct Popup {
    std::string text, sprite, yes, no;
    std::function<void()> onYes;
  };
  std::vector<Popup> popups;
  // The popup is recorded, not answered, so its texts can be checked before the test presses yes
  // itself.
  BattleHooks::Get().showConfirmImagePopup = [&](std::string text, std::string sprite, std::string yes, std::string no,
                                                 std::function<void()> onYes, std::function<void()>) {
    popups.push_back({text, sprite, yes, no, std::move(onYes)});
  };
  // The screen is opened directly, without killing the enemy, so this covers the panel's own
  // handling of a chapter's end.
  result().Show(manager->chapterLevel, 3, true);
  app.RunFrames(2);
  EXPECT_TRUE(result()._txtUnlockChapter->activeSelf());
  EXPECT_FALSE(result()._btnNextLevel->interactable);

  const engine::Localization& terms = engine::Localization::Shared();
  // Must be an ASSERT: the lines below index popups[0], which would be out of range if no popup
  // had come.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, terms.Get("NOTICE_NEWCHAPTER_UNLOCKED"));
  EXPECT_EQ(popups[0].sprite, "Chapter2");
  EXPECT_EQ(popups[0].yes, terms.Get("OK"));
  EXPECT_EQ(popups[0].no, "") << "one button only";
  popups[0].onYes();
  app.RunFrames(2);
  EXPECT_EQ(wentHome, std::vector<TabType>{TabType::NONE});
}

}  // namespace
}  // namespace battletest
