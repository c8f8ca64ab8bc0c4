/*
 * Works the settings screen, the name dialog and sign-in, comparing the live player data, the text
 * on the screen and the stored record. Much of it turns on when a change is stored: OK in the name
 * dialog and closing the settings save at once, while a sign-in changes the live name and leaves
 * the record for the next save. The tests that sign in first put a local account in place, and the
 * screen is opened after the data it should show has been set.
 */
#include <memory>
#include <stdexcept>

#include "LobbyFixture.h"
#include "engine/app/OpenUrl.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "game/lobby/settings/PanelSettings.h"
#include "game/lobby/settings/PopupEnterName.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/settings/ServiceSettings.h"
#include "game/services/signin/GameServicesManager.h"
#include "game/services/signin/LocalGameServices.h"
#include "game/services/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "game/ui/screens/MessagePopup.h"

using namespace lobbytest;
using Tavrin::Data::UserBasicData;
using Tavrin::Services::LocalGameServices;
using Tavrin::Services::MobileServicesManager;
using Tavrin::UI::Lobby::PanelSettings;
using Tavrin::UI::Lobby::PopupEnterName;

namespace {

/// The lobby with the settings screen and the name dialog at hand.
class SettingsTest : public LobbyTest {
 protected:
  // Opens the lobby for every test here. A fatal failure inside OpenLobby keeps the test body from
  // running.
  SettingsTest() { OpenLobby(); }

  PanelSettings& Settings() { return static_cast<PanelSettings&>(*Lobby().panelSetting); }
  // The search includes inactive objects, because the dialog is also looked up after it has
  // closed.
  PopupEnterName& NamePopup() { return *engine::FindObjectsOfType<PopupEnterName>(true).front(); }

  void OpenSettings() {
    Lobby().ShowSettings();
    app.RunFrames(30);
    ASSERT_TRUE(Settings().gameObject().activeInHierarchy());
  }
  /// The stored basic record, as the next start would read it.
  UserBasicData Stored() {
    return engine::SaveStore::Shared().GetRecord<UserBasicData>(UserBasicData::SAVE_KEY).value();
  }

  /// The text of the error toast, when one is showing.
  static std::string ErrorToast() {
    const Tavrin::UI::MessagePopup* popup = Tavrin::UI::UIManager::Instance()->_messagePopup.Get();
    // A visible popup is not enough: its error line is switched on and off by itself, so that is
    // checked too.
    if (!popup || !popup->gameObject().activeInHierarchy() || !popup->_errorMessage->gameObject().activeSelf())
      return {};
    return popup->_txtErrorMessage->text;
  }

  /// A local account named `accountName`, its profile in `preferences`.
  void UseLocalAccount(std::function<engine::Preferences&()> preferences, std::string accountName) {
    // This replaces the current services with new ones that are not initialised yet; a login asked
    // for right away waits for a later frame. The name is copied into the lambda, so it outlives
    // this call.
    MobileServicesManager::Instance()->SetGameServices(
        std::make_unique<LocalGameServices>(std::move(preferences), [accountName] { return accountName; }));
  }
};

TEST_F(SettingsTest, TheNameDialogTakesFourToThirtySixteenBitUnits) {
  TapOn(Home()._levelBar->gameObject());  // the player's card
  PopupEnterName& popup = NamePopup();
  ASSERT_TRUE(popup.gameObject().activeInHierarchy());
  ASSERT_TRUE(popup.fieldName->isFocused());  // ready to type over the old name

  const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
  // Length is counted in UTF-16 units after trimming, not in bytes: "Hòa" takes 4 bytes in UTF-8
  // but is 3 units, so it is refused. The emoji counts double: 28 + 2 = 30 passes and 29 + 2 = 31
  // does not.
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"Hòa", false},                              // 3
      {"Việt", true},                              // 4
      {"a" + smile, false},                        // 3 units
      {"ab" + smile, true},                        // 4 units
      {"Nguyễn Thị Minh Khai Trần Hưng", true},    // 30
      {"Nguyễn Thị Minh Khai Trần Hưngg", false},  // 31
      {std::string(28, 'x') + smile, true},        // 30 units
      {std::string(29, 'x') + smile, false},       // 31 units
      {"        ", false},                         // spaces only
      {"  Lan  ", false},                          // 3 once the ends are trimmed
  };
  for (const auto& c : cases) {
    // Selecting everything first makes the insert replace the previous case's name instead of
    // adding to it.
    app.engine().input().text().Key(engine::TextEdit::Kind::SelectAll);
    app.engine().input().text().Insert(c.name);
    app.RunFrames(1);
    // The field keeps the spaces as typed; trimming affects how the button judges the name, not
    // what is shown.
    ASSERT_EQ(popup.fieldName->text(), c.name);
    EXPECT_EQ(popup.btnOK->interactable, c.accepted) << c.name;
  }
}

TEST_F(SettingsTest, OkSavesTheNameAtOnceAndTheHomeCardFollows) {
  TapOn(Home()._levelBar->gameObject());
  MessageCounter renamed(GameEvents::UPDATE_USERNAME);
  // Typed without selecting first: the dialog opens ready to replace the old name, so none of it
  // may be left in the result.
  app.engine().input().text().Insert("  Trần Bình  ");
  app.RunFrames(1);
  TapOn(*NamePopup().btnOK);
  EXPECT_EQ(renamed.count, 1);
  EXPECT_EQ(Stored().name, "Trần Bình");  // saved without the spaces at the ends
  EXPECT_EQ(Home()._levelBar->_txtName->text, "Trần Bình");
  EXPECT_FALSE(NamePopup().gameObject().activeInHierarchy());
}

TEST_F(SettingsTest, TheFrameRateSwitchChangesTheFrameRateAtOnce) {
  OpenSettings();
  ASSERT_TRUE(Settings().switchFPS->isOn);  // no battery saving for a new player
  TapOn(*Settings().switchFPS);
  // The switch stands for the full frame rate, so turning it off turns battery saving on.
  EXPECT_TRUE(Data()->userBasicData.BatterySaving);
  EXPECT_EQ(app.engine().time().targetFrameRate, Tavrin::GamePlay::GameManager::SAVING_FRAME_RATE);
  TapOn(*Settings().switchFPS);
  EXPECT_FALSE(Data()->userBasicData.BatterySaving);
  EXPECT_EQ(app.engine().time().targetFrameRate, Tavrin::GamePlay::GameManager::FULL_FRAME_RATE);
}

TEST_F(SettingsTest, ClosingSavesTheRecordWithTheVolumesUnchanged) {
  Data()->userBasicData.sfxVolume = 0.555f;  // between two steps of the sliders
  Data()->userBasicData.musicVolume = 0.25f;
  Data()->userBasicData.vibration = false;
  OpenSettings();
  EXPECT_FALSE(Settings().switchVibration->isOn);
  TapOn(*Settings()._btnClose);
  // Opening fills the controls from the data and closing saves, so a slider that wrote back its
  // nearest step would show up here as a changed volume.
  const UserBasicData stored = Stored();
  EXPECT_FLOAT_EQ(stored.sfxVolume, 0.555f);
  EXPECT_FLOAT_EQ(stored.musicVolume, 0.25f);
  EXPECT_FALSE(stored.vibration);
  EXPECT_FALSE(Settings().gameObject().activeInHierarchy());
}

TEST_F(SettingsTest, AFailedSignInWarnsAndChangesNothing) {
  testsupport::TempFolder elsewhere;
  // The path lies in a folder that does not exist and the store is opened for reading alone, so
  // the account's profile cannot be kept and the sign-in fails.
  engine::SaveStore unwritable(elsewhere / "missing/none.db", engine::SaveStore::Access::ReadOnly);
  UseLocalAccount([&unwritable]() -> engine::Preferences& { return unwritable.preferences(); }, "Ada Tester");
  const std::string name = Data()->userBasicData.name;
  OpenSettings();
  const std::string loginText = Settings()._txtLogin->text;
  TapOn(*Settings()._btnLogin);
  EXPECT_EQ(ErrorToast(), engine::Localization::Shared().Get("WARNING_LOGIN_FAIL"));
  EXPECT_EQ(Data()->userBasicData.name, name);
  EXPECT_EQ(Settings()._txtLogin->text, loginText);
}

TEST_F(SettingsTest, SignInSignOutAndSignInAgainKeepTheLocalId) {
  UseLocalAccount({}, "Ada Tester");
  const std::string storedName = Stored().name;
  OpenSettings();
  TapOn(*Settings()._btnLogin);
  const Tavrin::Services::LocalUser* user = MobileServicesManager::Instance()->GameServices().User();
  ASSERT_NE(user, nullptr);
  // Copied now, because signing out leaves no user to read it from.
  const std::string id = user->id;
  EXPECT_EQ(Settings()._txtLogin->text, "Ada Tester\n<size=22>" + id + "</size>");
  EXPECT_EQ(Data()->userBasicData.name, "Ada Tester");
  EXPECT_EQ(Home()._levelBar->_txtName->text, "Ada Tester");  // shown at once...
  EXPECT_EQ(Stored().name, storedName);                       // ...saved only with the next save

  TapOn(*Settings()._btnLogin);  // signed in: asks first
  // The first tap just raises the question; confirming it is what signs the player out.
  TapOn(*Tavrin::UI::UIManager::Instance()->_confirmPopup->_btnConfirm);
  EXPECT_EQ(MobileServicesManager::Instance()->GameServices().User(), nullptr);
  EXPECT_EQ(Settings()._txtLogin->text, engine::Localization::Shared().Get("LOGIN"));

  // A new services object with the same account must come back with the same id, so the id has to
  // live outside the object that was replaced.
  UseLocalAccount({}, "Ada Tester");  // a later start of the game: the same profile
  TapOn(*Settings()._btnLogin);
  ASSERT_NE(MobileServicesManager::Instance()->GameServices().User(), nullptr);
  EXPECT_EQ(MobileServicesManager::Instance()->GameServices().User()->id, id);
}

TEST_F(SettingsTest, SigningInBeforeTheServicesAreReadyRunsTheCallbacksLater) {
  UseLocalAccount({}, "Ada Tester");  // not initialised yet
  MobileServicesManager& services = *MobileServicesManager::Instance();
  int done = 0, failed = 0;
  // The two calls each bring one callback and pass null for the other. Null must not wipe out what
  // an earlier call left, so both are waiting when the services become ready.
  services.LoginService(nullptr, [&failed] { ++failed; });
  services.LoginService([&done] { ++done; }, nullptr);  // keeps the earlier failure callback
  EXPECT_TRUE(static_cast<bool>(services._loginFailAction));
  EXPECT_EQ(done, 0);
  app.RunFrames(1);
  EXPECT_EQ(done, 1);
  // A successful login runs the done callback alone, yet both are dropped, so a later login cannot
  // set off the old failure callback.
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(static_cast<bool>(services._loginDoneAction));  // forgotten once run
  EXPECT_FALSE(static_cast<bool>(services._loginFailAction));
}

TEST_F(SettingsTest, ThePrivacyAndTermsPagesOpenFromTheServiceSettings) {
  std::vector<std::string> opened;
  engine::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The settings and the URL opener are shared by the whole process, so both are put back at the
  // end; the opener also refers to a local list.
  const Tavrin::Services::ServiceSettings before = Tavrin::Services::ServiceSettings::Current();
  Tavrin::Services::ServiceSettings settings = before;
  ASSERT_TRUE(settings.Set("privacy", "https://tavrin.example/privacy"));
  ASSERT_TRUE(settings.Set("terms", ""));  // off
  Tavrin::Services::ServiceSettings::SetCurrent(settings);
  OpenSettings();
  TapOn(*Settings()._btnPrivacy);
  TapOn(*Settings()._btnTerm);
  // One entry after two taps: the terms button is disabled and opened nothing.
  EXPECT_EQ(opened, std::vector<std::string>{"https://tavrin.example/privacy"});
  EXPECT_FALSE(Settings()._btnTerm->interactable);
  // The opener installed above accepts whatever it is given, so this refusal comes from OpenUrl
  // itself.
  EXPECT_FALSE(engine::OpenUrl("file:///etc/passwd"));  // only web pages open
  Tavrin::Services::ServiceSettings::SetCurrent(before);
  engine::SetUrlOpener({});
}

TEST_F(SettingsTest, APlatformSignInNamesThePlayerOrWarns) {
  UseLocalAccount({}, "Ada Tester");
  Tavrin::Services::GameServicesManager& manager = *Tavrin::Services::GameServicesManager::instance;
  const std::string name = Data()->userBasicData.name;
  manager.OnSignInResult(Tavrin::Services::SignInStatus::NETWORK_ERROR);
  EXPECT_EQ(ErrorToast(), engine::Localization::Shared().Get("WARNING_LOGIN_FAIL"));
  EXPECT_EQ(Data()->userBasicData.name, name);
  // A status outside the known ones throws instead of passing for a failed sign-in.
  EXPECT_THROW(manager.OnSignInResult(static_cast<Tavrin::Services::SignInStatus>(42)), std::out_of_range);

  manager.SignIn();
  // The services were replaced at the top of the test and still have to get ready, so the sign-in
  // needs frames to finish.
  app.RunFrames(2);
  EXPECT_TRUE(manager.IsLogedIn());
  EXPECT_EQ(Data()->userBasicData.name, "Ada Tester");
  EXPECT_EQ(Stored().name, name);  // not saved
}

}  // namespace
