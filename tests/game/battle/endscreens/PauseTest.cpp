// The pause screen on the real battle scene: volumes, continue and giving up.
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "tests/game/battle/endscreens/EndScreenFixture.h"

namespace battletest {
namespace {

// Opens the pause panel over a running one-enemy level and checks what its controls do to the
// volumes, the time scale and the lobby hook. Pause starts a fresh level on each call, so saved
// data and hooks that a test relies on are set before it.
class PauseTest : public EndScreenTest {
 protected:
  PausePanel& Pause() {
    Start(Level({Wave({1})}));
    manager->Pause();
    app.RunFrames(20);
    return pause();
  }
};

TEST_F(PauseTest, TheSlidersShowTheSavedVolumesApplyAtOnceAndAreSavedOnClosing) {
  // Two different values, so sliders wired to each other's volume would be noticed.
  data->userBasicData.musicVolume = 0.25f;
  data->userBasicData.sfxVolume = 0.75f;
  data->userBasicData.Save();
  PausePanel& panel = Pause();
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_FLOAT_EQ(panel.sliderMusic->Value(), 0.25f);
  EXPECT_FLOAT_EQ(panel.sliderSfx->Value(), 0.75f);

  panel.sliderMusic->SetValue(0.5f);
  EXPECT_FLOAT_EQ(Tavrin::Audio::AudioController::Instance()->musicVolume(), 0.5f);
  // Load reads the stored record, not the live one, which tells a volume that is merely applied
  // from one that is saved.
  EXPECT_FLOAT_EQ(Data::UserBasicData::Load().musicVolume, 0.25f);  // not saved yet

  TapOn(*panel._btnContinue);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FLOAT_EQ(Data::UserBasicData::Load().musicVolume, 0.5f);
}

TEST_F(PauseTest, GivingUpAsksFirstAndCancellingKeepsTheGamePaused) {
  struct Case {
    bool confirm;
    std::vector<std::string> lobby;
    float timeScale;
  };
  for (const Case& c : {Case{false, {}, 0}, Case{true, {"lobby 100"}, 1}}) {
    SCOPED_TRACE(c.confirm ? "confirmed" : "cancelled");
    std::vector<std::string> lobby;
    std::string asked;
    // The popup hook keeps both answers instead of running one, so the paused state can be checked
    // while the question is open. Had the popup never been asked for, calling an empty function
    // would throw.
    std::function<void()> yes, no;
    BattleHooks::Get().goLobby = [&](TabType t) { lobby.push_back("lobby " + std::to_string(static_cast<int>(t))); };
    BattleHooks::Get().showConfirmPopup = [&](std::string text, std::string, std::string, std::function<void()> y,
                                              std::function<void()> n) {
      asked = text;
      yes = std::move(y);
      no = std::move(n);
    };
    PausePanel& panel = Pause();
    TapOn(*panel._btnGiveUp);
    EXPECT_EQ(asked,
              "Return to Home screen?\nYou'll keep the coins you picked up but gain no rewards from this level.");
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Cancelling leaves the time scale at 0 and calls no lobby; confirming sets it to 1 and goes
    // to the lobby once.
    c.confirm ? yes() : no();
    EXPECT_EQ(lobby, c.lobby);
    EXPECT_EQ(engine::Time::TimeScale(), c.timeScale);
  }
}

}  // namespace
}  // namespace battletest
