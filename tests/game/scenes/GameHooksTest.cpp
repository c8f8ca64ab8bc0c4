#include "engine/audio/AudioSource.h"
#include "game/audio/AudioController.h"
#include "game/battle/BattleHooks.h"
#include "game/scenes/GameHooks.h"
#include "game/ui/screens/ConfirmPopupWithImage.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;

// The battle and the player data call upwards only through their hooks; the game's start points them at the
// screens, the sound and the analytics log.
TEST(GameHooks, TheBattleAndThePlayerDataReachTheScreensTheSoundAndTheAnalytics) {
  ScreenWorld w;
  Tavrin::InstallGameHooks();

  GamePlay::BattleHooks::Get().showConfirmImagePopup("New chapter!", "Chapter2", "OK", "", {}, {});
  const UI::ConfirmPopupWithImage* popup = w.ui->_confirmPopupImage.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->_txtInfo->text, "New chapter!");
  EXPECT_EQ(popup->_imgContent->sprite, "Chapter2");

  GamePlay::DataHooks::Get().logAnalyticsEvent("level_start", {{"level", std::int64_t{3}}});
  EXPECT_EQ(w.events, std::vector<std::string>{"level_start|level=3"});

  Audio::AudioController* audio = Audio::AudioController::Instance();
  w.app.RunFrames(1);
  GamePlay::DataHooks::Get().playSound(GamePlay::DataSound::COIN_LOBBY);
  ASSERT_FALSE(audio->_sfxSources.empty());
  EXPECT_EQ(audio->_sfxSources[0]->clip, audio->_coinUp);
  GamePlay::BattleHooks::Get() = GamePlay::BattleHooks{};
}
