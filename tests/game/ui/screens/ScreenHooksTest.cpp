/*
 * Calls the data layer's message hooks directly and reads the results off the shared toast and
 * confirm popup. InstallScreenHooks has to run before a hook is used.
 */
#include "engine/localization/Localization.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;

// The player data asks for toasts and confirmations through its hooks; once
// installed they reach the shared popups.
TEST(ScreenHooks, DataManagerMessagesReachTheSharedPopups) {
  ScreenWorld w;
  UI::InstallScreenHooks();
  GamePlay::DataHooks& hooks = GamePlay::DataHooks::Get();
  // Expected texts come from the same term list as the popups use, so the test does not depend on
  // the wording.
  const engine::Localization& terms = engine::Localization::Shared();

  hooks.showLocalizationMessage("WARNING_GEM_NOT_ENOUGH", " <sprite name=gem>x5", true);
  EXPECT_EQ(w.ToastText(UI::MessageType::ERROR), terms.Get("WARNING_GEM_NOT_ENOUGH") + " <sprite name=gem>x5");

  int shopped = 0;
  // The first entry becomes the confirm button and the second the cancel button. Labels are term
  // keys, and a choice may come without an action.
  hooks.showConfirm("Go shop?", {{"SHOP", [&] { ++shopped; }}, {"LATER", nullptr}});
  UI::ConfirmPopup& popup = *w.ui->_confirmPopup;
  EXPECT_EQ(popup._btnConfirm->txtTitle->text, terms.Get("SHOP"));
  EXPECT_EQ(popup._btnCancel->txtTitle->text, terms.Get("LATER"));
  popup.OnConfirmClicked();
  EXPECT_EQ(shopped, 1);

  // A single entry has to hide the cancel button that the previous call left visible on the same
  // popup.
  hooks.showConfirm("Chapter 2 first.", {{"OK", nullptr}});
  EXPECT_TRUE(popup._btnConfirm->gameObject().activeSelf());
  EXPECT_FALSE(popup._btnCancel->gameObject().activeSelf());
}
