/*
 * Drives the debug panel and the language keys inside a running lobby, using simulated taps and
 * key presses, then checks the player's data, its saved copy and the message shown. The fixture
 * opens the lobby before a test body runs; the helpers open the panel, press its buttons and read
 * back the results. With NDEBUG defined the panel must stay closed, so the tests that use it are
 * compiled without that macro only. The language test runs in both kinds of build.
 */
#include <climits>

#include "engine/localization/Localization.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/LanguageSwitcher.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/MessagePopup.h"
#include "tests/game/lobby/LobbyFixture.h"

using namespace lobbytest;
using Tavrin::Data::UserBasicData;
using Tavrin::Debug::DebugPanel;
using Tavrin::UI::MessageType;

namespace {

class DebugPanelTest : public LobbyTest {
 protected:
  DebugPanelTest() { OpenLobby(); }

  /// Opens the panel from the home tab's debug button; nullptr when it does not open.
  DebugPanel* OpenPanel() {
    if (!Home()._btnDebug) return nullptr;
    TapOn(*Home()._btnDebug);
    // The cast is unchecked and relies on `_debugPanel` holding a DebugPanel. A null pointer stays
    // null through it, and a panel that exists but is hidden counts as not opened.
    DebugPanel* panel = static_cast<DebugPanel*>(Tavrin::UI::UIManager::Instance()->_debugPanel.Get());
    return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
  }
  void Press(Tavrin::UI::ButtonBase& button) { TapOn(button, 5); }

  // Gives the text of the banner that belongs to the type, or an empty string when the popup is
  // missing, hidden or showing the other banner. Comparing the result with a message therefore
  // checks the kind of banner as well as its words.
  static std::string Toast(MessageType type) {
    const Tavrin::UI::MessagePopup* popup = Tavrin::UI::UIManager::Instance()->_messagePopup.Get();
    if (!popup || !popup->gameObject().activeInHierarchy()) return {};
    const auto& banner = type == MessageType::ERROR ? popup->_errorMessage : popup->_defaultMessage;
    const auto& text = type == MessageType::ERROR ? popup->_txtErrorMessage : popup->_txtDefaultMessage;
    return banner->gameObject().activeSelf() ? text->text : std::string();
  }
  // Reads from the save store and not from memory, so a change shows up here after it has been
  // saved. A missing record makes value() throw, which fails the test.
  UserBasicData Stored() {
    return engine::SaveStore::Shared().GetRecord<UserBasicData>(UserBasicData::SAVE_KEY).value();
  }
};

TEST_F(DebugPanelTest, OnlyADebugBuildOpensThePanel) {
#ifdef NDEBUG
  EXPECT_EQ(OpenPanel(), nullptr);
  // Asks for the panel without going through the button, so hiding the button alone would not
  // pass.
  Tavrin::UI::UIManager::Instance()->ShowDebugPopup();
  EXPECT_EQ(Tavrin::UI::UIManager::Instance()->_debugPanel.Get(), nullptr);
#else
  EXPECT_NE(OpenPanel(), nullptr);
#endif
}

#ifndef NDEBUG

TEST_F(DebugPanelTest, AmountsChangeTheChosenCurrencyAndSaveWithoutGoingBelowZero) {
  DebugPanel& panel = *OpenPanel();
  // The rows run in order on the same player, so a row starts from what the earlier ones left.
  // Coins go 100, 50, then 0 where the plain sum would be -450. Scrolls go from 10 to 6, then to
  // 0; removing -2147483648 would add one more than an int can hold, so the result stops at
  // INT_MAX, and adding 1 leaves it there.
  const struct {
    int currency;
    const char* amount;
    bool remove;
    // A pointer to member lets one loop read the same field from the live data and from the saved
    // record.
    int UserBasicData::*field;
    int expected;
  } cases[] = {
      {DebugPanel::COIN, "-50", false, &UserBasicData::coin, 50},  // a new player has 100
      {DebugPanel::COIN, "-500", false, &UserBasicData::coin, 0},
      {DebugPanel::GEM, " +25 ", false, &UserBasicData::gem, 35},
      {DebugPanel::GOLD_KEY, "-5", false, &UserBasicData::goldKey, 0},
      {DebugPanel::EPIC_KEY, "3", false, &UserBasicData::epicKey, 3},
      {DebugPanel::WEAPON_SCROLL, "4", true, &UserBasicData::weaponScroll, 6},  // a new player has 10
      {DebugPanel::WEAPON_SCROLL, "-100", false, &UserBasicData::weaponScroll, 0},
      {DebugPanel::WEAPON_SCROLL, "-2147483648", true, &UserBasicData::weaponScroll, INT_MAX},  // never wraps
      {DebugPanel::WEAPON_SCROLL, "1", false, &UserBasicData::weaponScroll, INT_MAX},
      {DebugPanel::SPIN_TICKET, "2147483647", false, &UserBasicData::spinTicket, INT_MAX},
  };
  for (const auto& c : cases) {
    panel._dropdownCurrency->SetValue(c.currency);
    panel._inputCurAmount->SetText(c.amount);
    Press(c.remove ? *panel._btnRemoveCur : *panel._btnAddCur);
    EXPECT_EQ(Data()->userBasicData.*c.field, c.expected) << c.amount;
    EXPECT_EQ(Stored().*c.field, c.expected) << c.amount << ": saved at once";
    EXPECT_EQ(Toast(MessageType::DEFAULT), "Currency changed!");
  }
}

TEST_F(DebugPanelTest, AnAmountThatIsNotAWholeNumberChangesNothing) {
  DebugPanel& panel = *OpenPanel();
  panel._dropdownCurrency->SetValue(DebugPanel::COIN);
  // Refused are empty text, letters, a fraction, trailing letters, a value beyond the int range
  // and a sign parted from its digit. Spaces around a number and a leading plus are fine, as " +25
  // " shows in the test above.
  for (const char* amount : {"", "abc", "1.5", "12x", "99999999999", "- 4"}) {
    panel._inputCurAmount->SetText(amount);
    Press(*panel._btnAddCur);
    EXPECT_EQ(Toast(MessageType::ERROR), "please input valid amount!") << amount;
    EXPECT_EQ(Data()->userBasicData.coin, 100) << amount;
  }
  // The amount is valid now, so what gets refused is the currency index, and that has a message of
  // its own.
  panel._inputCurAmount->SetText("5");
  panel._dropdownCurrency->SetValue(9);  // not a currency
  Press(*panel._btnAddCur);
  EXPECT_EQ(Toast(MessageType::ERROR), "Somethings went wrong!");
}

TEST_F(DebugPanelTest, UnlockReadsTextThatIsNotANumberAsZero) {
  DebugPanel& panel = *OpenPanel();
  // Both fields are still empty, and the chapter is asked for first. After that "x" counts as
  // filled in, so the complaint moves on to the level.
  Press(*panel._btnUnlockChapter);
  EXPECT_EQ(Toast(MessageType::ERROR), "Please input chapter");
  panel._inputChapter->SetText("x");
  Press(*panel._btnUnlockChapter);
  EXPECT_EQ(Toast(MessageType::ERROR), "Please input chapter level");

  const std::size_t before = Data()->userChapters.items.size();
  panel._inputChapterLevel->SetText("3");
  Press(*panel._btnUnlockChapter);  // chapter 0, level 3: nothing to unlock
  EXPECT_EQ(Data()->userChapters.items.size(), before);

  // The level field still holds 3 from the step before, so this press unlocks chapter 2 up to
  // level 3: that level has a record afterwards and level 4 has none.
  panel._inputChapter->SetText("2");
  Press(*panel._btnUnlockChapter);
  EXPECT_EQ(Data()->userChapters.lastUnlockedChapter, 2);
  EXPECT_NE(Data()->userChapters.GetChapter(2, 3), nullptr);
  EXPECT_EQ(Data()->userChapters.GetChapter(2, 4), nullptr);
}

#endif

TEST_F(DebugPanelTest, TheVAndNKeysSwitchTheLanguageButNotWhileTyping) {
  engine::GameObject* switcher = engine::CreateGameObject("Switcher");
  switcher->AddComponent<Tavrin::Debug::LanguageSwitcher>();
  engine::DontDestroyOnLoad(switcher);  // a switch rebuilds the lobby
  app.RunFrames(1);
  engine::Localization& terms = engine::Localization::Shared();
  EXPECT_EQ(terms.CurrentLanguage(), "vi");  // where it starts
  // Press and release get a frame apiece, so the key is seen going down and coming up again before
  // the next press.
  auto press = [this](engine::KeyCode key) {
    app.engine().input().KeyPress(key);
    app.RunFrames(1);
    app.engine().input().KeyRelease(key);
    app.RunFrames(1);
  };
  press(engine::KeyCode::N);
  EXPECT_EQ(terms.CurrentLanguage(), "en");
  // While text input is active V must leave the language alone. The same key works again after
  // Stop, which shows that the text input was what held it back.
  app.engine().input().text().Start({0, 0, 10, 10});  // a field has the keyboard
  press(engine::KeyCode::V);
  EXPECT_EQ(terms.CurrentLanguage(), "en");
  app.engine().input().text().Stop();
  press(engine::KeyCode::V);
  EXPECT_EQ(terms.CurrentLanguage(), "vi");
  // The language lives in a shared object and the switcher outlasts scene loads, so both are
  // undone here instead of being left to the next test.
  terms.SetLanguage("en");
  engine::Destroy(switcher);
}

}  // namespace
