/*
 * Checks the confirm popup as opened through the UI manager: which buttons its labels bring up,
 * and what a tap on one does to the callbacks and to the popup. Frames have to run between
 * showing, tapping and checking.
 */
#include "game/ui/screens/ConfirmPopup.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;

TEST(ConfirmPopup, EachNonEmptyLabelShowsItsButton) {
  struct Case {
    const char* yes;
    const char* no;
    bool confirmShown;
    bool cancelShown;
  };
  const Case cases[] = {
      {"OK", "Cancel", true, true},
      {"OK", "", true, false},
      {"", "", false, false},
      {"", "Later", false, true},
  };
  // One world serves all the rows, so a button hidden by one row has to come back in a later one,
  // as cancel does in the last.
  ScreenWorld w;
  for (const Case& c : cases) {
    w.ui->ShowConfirmPopup("Leave the battle?", c.yes, c.no, {}, {});
    w.app.RunFrames(2);
    UI::ConfirmPopup& popup = *w.ui->_confirmPopup;
    EXPECT_EQ(popup._btnConfirm->gameObject().activeSelf(), c.confirmShown) << c.yes << "/" << c.no;
    EXPECT_EQ(popup._btnCancel->gameObject().activeSelf(), c.cancelShown) << c.yes << "/" << c.no;
    if (c.confirmShown) {
      EXPECT_EQ(popup._btnConfirm->txtTitle->text, c.yes);
    }
  }
}

TEST(ConfirmPopup, AButtonRunsItsCallbackOnceClosesAndForgetsBoth) {
  ScreenWorld w;
  int confirmed = 0, cancelled = 0;
  // The cancel callback comes with an empty label: it must not run, and it must be dropped along
  // with the other.
  w.ui->ShowConfirmPopup(
      "Buy it?", "Buy", "", [&] { ++confirmed; }, [&] { ++cancelled; });
  // Lets the opening animation finish before the tap.
  w.app.RunSeconds(0.3);
  UI::ConfirmPopup& popup = *w.ui->_confirmPopup;
  w.TapOn(popup._btnConfirm->gameObject());
  w.app.RunSeconds(0.3);

  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  // An empty std::function tests as false, so these two checks show that neither callback is still
  // held.
  EXPECT_FALSE(popup._confirmAction);
  EXPECT_FALSE(popup._cancelAction);
}
