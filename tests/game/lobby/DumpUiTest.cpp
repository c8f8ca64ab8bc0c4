// What --dump-ui lists on the real lobby is what a tap line can reach, with the state the player sees.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "LobbyFixture.h"
#include "engine/app/TapTarget.h"
#include "engine/localization/Localization.h"
#include "engine/ui/ActiveControls.h"
#include "engine/ui/Canvas.h"
#include "game/lobby/daily/DailyRewardPanel.h"
#include "game/lobby/settings/PanelSettings.h"

using namespace lobbytest;
using Tavrin::UI::Lobby::DailyRewardPanel;
using Tavrin::UI::Lobby::PanelSettings;

namespace {

// Starts each test on an open lobby. The helpers fetch the list anew on each call, so they
// describe the screen as it stands after the latest frames.
class DumpUiTest : public LobbyTest {
 protected:
  DumpUiTest() { OpenLobby(); }

  std::vector<engine::ui::ControlInfo> Listed() { return engine::ReachableControls(app.engine().input()); }
  bool IsListed(const engine::GameObject& object) {
    const auto listed = Listed();
    // Compares the object itself and not its path, so another control of the same name cannot pass
    // for it.
    return std::any_of(listed.begin(), listed.end(), [&](const auto& c) { return c.object.Get() == &object; });
  }
  /// Every path listed is one a tap takes, unless the list says the control is not interactable.
  void ExpectEveryListedPathTaps() {
    const auto listed = Listed();
    // An empty list would let the loop below succeed without checking a thing.
    ASSERT_FALSE(listed.empty());
    for (const engine::ui::ControlInfo& c : listed) {
      EXPECT_EQ(c.path.find_first_of(" ()"), std::string::npos) << c.path;
      const auto point = engine::FindTapPoint(c.path, app.engine().input());
      if (c.interactable) {
        // The lookup gives either a point or a text saying why there is none. The text is read
        // only when the expectation fails, which is the only time it is there to read.
        EXPECT_TRUE(std::holds_alternative<engine::Vec2>(point)) << c.path << ": " << std::get<std::string>(point);
      }
    }
  }
};

TEST_F(DumpUiTest, TheClosedCalendarIsNotListedAndEveryListedPathTaps) {
  Data()->userTutData.isAllDone = true;  // the calendar opens once the tutorial is over
  auto& calendar = static_cast<DailyRewardPanel&>(*Lobby().panelDailyReward);
  calendar.Open();
  // Gives the opening time to finish before the canvas and buttons are examined.
  app.RunFrames(60);
  ASSERT_TRUE(calendar._canvas->enabled());
  // Claim while a gift waits, else X.
  engine::GameObject& button = calendar._btnClaim->gameObject().activeSelf() ? calendar._btnClaim->gameObject()
                                                                             : calendar._btnClose->gameObject();
  EXPECT_TRUE(IsListed(button));
  {
    SCOPED_TRACE("the calendar open");
    ExpectEveryListedPathTaps();
  }
  calendar.Close();
  app.RunFrames(2);
  // The button itself stays active after closing, so a list built on active objects alone would
  // still show it. The next check therefore proves that a disabled canvas hides its controls.
  ASSERT_TRUE(button.activeInHierarchy()) << "only its canvas is off";
  EXPECT_FALSE(IsListed(button));
  {
    SCOPED_TRACE("the calendar closed");
    ExpectEveryListedPathTaps();
  }
  Lobby().ShowSettings();
  app.RunFrames(30);
  // This trace needs no block of its own, as it covers the rest of the test.
  SCOPED_TRACE("the settings open");
  ExpectEveryListedPathTaps();
}

TEST_F(DumpUiTest, EachSettingsSwitchIsListedAsItStands) {
  // Set before the panel opens, with a mix of on and off so that one fixed label could not satisfy
  // all three checks. The frame rate switch shows the opposite of its stored flag.
  Data()->userBasicData.pushNotification = true;
  Data()->userBasicData.vibration = false;
  Data()->userBasicData.BatterySaving = false;  // the high frame rate on
  Lobby().ShowSettings();
  app.RunFrames(30);
  auto& settings = static_cast<PanelSettings&>(*Lobby().panelSetting);
  const engine::Localization& terms = engine::Localization::Shared();
  // Looks the switch up by its path and expects exactly one match. With none or several it returns
  // a phrase that equals neither label, so the failure explains itself.
  const auto text = [&](const engine::Ref<Tavrin::UI::Switch>& control) {
    const auto found = engine::ui::FindControls(Listed(), engine::ui::ObjectPath(control->gameObject()));
    return found.size() == 1 ? found[0].text : "not listed once";
  };
  EXPECT_EQ(text(settings.switchPush), terms.Get("ON"));
  EXPECT_EQ(text(settings.switchVibration), terms.Get("OFF"));
  EXPECT_EQ(text(settings.switchFPS), terms.Get("ON"));
  // TapOn lets 30 frames pass, after which both the listed label and the stored setting must have
  // flipped.
  TapOn(*settings.switchVibration);
  EXPECT_EQ(text(settings.switchVibration), terms.Get("ON"));
  EXPECT_TRUE(Data()->userBasicData.vibration);
}

}  // namespace
