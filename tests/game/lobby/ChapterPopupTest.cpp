/*
 * Works the chapter selection popup as a player would: open it from the home tab, scroll to a
 * page, look at its lock and title, and enter a chapter. Progress that differs from a new player's
 * is set before the lobby opens. Pages count from zero and chapters from one, so page 1 shows
 * chapter 2. Entering must change the selected chapter and send one message for a real change, and
 * neither for a locked or already selected chapter.
 */
#include "engine/ui/Image.h"
#include "game/lobby/chapters/ChapterCell.h"
#include "game/lobby/chapters/ChapterSelectionPopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::UI::Lobby::ChapterCell;
using Tavrin::UI::Lobby::ChapterSelectionPopup;

namespace {

struct PopupTest : LobbyTest {
  ChapterSelectionPopup& Popup() { return *Home()._chapterPopup; }
  void OpenPopup() {
    TapOn(*Home()._btnChapter, 60);  // half a second later it scrolls to the selected chapter
    // A failed ASSERT returns from this helper alone; the test that called it carries on.
    ASSERT_TRUE(Popup().gameObject().activeSelf());
  }
  // Finds the cell by its place among the children of the scroll content, so it relies on them
  // being the pages in chapter order. The index is not checked against the page count.
  ChapterCell& Page(int page) {
    return *Popup()
                .chapterScrollSnap->content->gameObject()
                .children()[static_cast<std::size_t>(page)]
                ->GetComponent<ChapterCell>();
  }
  // The extra frames let the scrolling end, so that the title, the arrows and the enter button
  // belong to the new page when they are read.
  void ShowPage(int page) {
    Popup().ScrollTo(page);
    app.RunFrames(40);
  }
};

}  // namespace

TEST_F(PopupTest, LocksFollowTheChaptersOpenedAndOnlyAnOpenOtherChapterCanBeEntered) {
  ASSERT_GE(Data()->chapters.size(), 3u) << "the shipped catalogue has three chapters";
  // Opens chapters 1 and 2. The third one, at index 2, is locked by its own flag as well.
  Data()->userChapters.lastUnlockedChapter = 2;
  Data()->chapters[2].basic.forLock = true;
  OpenLobby();
  OpenPopup();
  EXPECT_EQ(Popup().chapterScrollSnap->PageCount(), static_cast<int>(Data()->chapters.size()));

  struct Case {
    int page;
    bool locked;
    bool enterShown;
    std::string title;
    bool previousShown, nextShown;
  };
  // The enter button is hidden on page 0 because that chapter is already selected, and on page 2
  // because it is locked. An arrow disappears where there is no further page on its side.
  const std::vector<Case> cases = {
      {0, false, false, "1." + Data()->chapters[0].basic.chapName, false, true},  // the selected chapter
      {1, false, true, "2." + Data()->chapters[1].basic.chapName, true, true},
      {2, true, false, "Coming soon!", true, false},  // marked for lock: only the coming-soon look
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ShowPage(c.page);
    ChapterCell& cell = Page(c.page);
    EXPECT_EQ(!cell.IsUnlocked(), c.locked);
    EXPECT_EQ(Popup()._btnEnter->gameObject().activeSelf(), c.enterShown);
    EXPECT_EQ(Popup()._txtTitle->text, c.title);
    EXPECT_EQ(Popup()._transTitle->transform().localScale.x, 1.0f);
    EXPECT_EQ(Popup()._btnPrevious->gameObject().activeSelf(), c.previousShown);
    EXPECT_EQ(Popup()._btnNext->gameObject().activeSelf(), c.nextShown);
    EXPECT_FALSE(cell._unlockHint->activeSelf()) << "open and coming-soon chapters have no unlock hint";
  }
  EXPECT_TRUE(Page(2)._commingSoon->activeSelf());
}

TEST_F(PopupTest, EnteringALockedChapterChangesNothingButStillCloses) {
  OpenLobby();
  OpenPopup();
  ShowPage(1);
  // A new player has just chapter 1 open, so page 1 shows the lock and the hint in place of the
  // star frame.
  EXPECT_TRUE(Page(1)._imgLock->enabled());
  EXPECT_TRUE(Page(1)._unlockHint->activeSelf()) << "a locked chapter says what opens it";
  EXPECT_FALSE(Page(1)._frameStar->activeSelf());
  MessageCounter changed(GameEvents::UPDATE_SELECTED_CHAPTER);
  // Calls the handler directly instead of tapping, so the refusal has to come from the handler and
  // not from a hidden button.
  Popup().OnEnterClicked();
  app.RunFrames(30);
  EXPECT_EQ(Data()->userChapters.selectedChapter, 1);
  EXPECT_EQ(changed.count, 0);
  EXPECT_FALSE(Popup().gameObject().activeSelf());
}

TEST_F(PopupTest, EnteringAnOpenChapterSelectsItAndTheHomeTabFollows) {
  Data()->userChapters.lastUnlockedChapter = 2;
  OpenLobby();
  OpenPopup();
  ShowPage(1);
  // Created after the popup is open, so the count covers entering a chapter and nothing from the
  // setup. It stays alive to the end of the test, where a second entry must leave it at 1.
  MessageCounter changed(GameEvents::UPDATE_SELECTED_CHAPTER);
  TapOn(*Popup()._btnEnter);
  EXPECT_EQ(Data()->userChapters.selectedChapter, 2);
  EXPECT_EQ(changed.count, 1);
  EXPECT_FALSE(Popup().gameObject().activeSelf());
  EXPECT_EQ(Home()._txtChapterName->text, "2." + Data()->chapters[1].basic.chapName);
  EXPECT_EQ(VisibleCells(), std::vector<std::string>{"Level1"});

  // Entering the chapter already selected sends nothing.
  OpenPopup();
  ShowPage(1);
  EXPECT_FALSE(Popup()._btnEnter->gameObject().activeSelf());
  Popup().OnEnterClicked();
  EXPECT_EQ(changed.count, 1);
}

TEST_F(PopupTest, TheChaptersTagOpensThePopupAlsoWhereItSticksOutAboveTheBanner) {
  OpenLobby();
  engine::GameObject& banner = Home()._btnChapter->gameObject();
  const engine::Rect tag = banner.FindChild("Hint")->GetComponent<engine::ui::RectTransform>()->CanvasRect();
  // A point 6 units below the tag's top edge, with y growing upwards. The assertion after it makes
  // sure the point lies above the banner's own rectangle; inside it, a tap would open the popup
  // even if the tag took no input.
  const engine::Vec2 point{tag.Center().x, tag.yMax() - 6};
  ASSERT_GT(point.y, banner.GetComponent<engine::ui::RectTransform>()->CanvasRect().yMax());
  app.Tap(point);
  app.RunFrames(2);
  EXPECT_TRUE(Popup().gameObject().activeSelf());
}
