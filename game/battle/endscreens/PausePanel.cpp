/*
 * Drives the pause of a battle: opening it loads the current volumes into the sliders and stops
 * time, and each button sets the time scale back to 1 before it acts. Start attaches the
 * listeners, which pass slider moves straight to the audio controller. Close stores the user's
 * data but does not restart time, so whoever closes the panel must do that, as OnContinueClicked
 * does.
 */
#include "game/battle/endscreens/PausePanel.h"

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/audio/AudioController.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/GameplayManager.h"
#include "game/data/DataManager.h"

namespace Tavrin::GamePlay {
namespace {

// A missing button is skipped, and a click after the panel is gone does nothing.
void OnClick(UI::ButtonBase* button, engine::Ref<PausePanel> panel, void (PausePanel::*action)()) {
  if (!button) return;
  button->onClick.AddListener([panel, action] {
    if (PausePanel* p = panel.Get()) (p->*action)();
  });
}

}  // namespace

void PausePanel::Start() {
  const engine::Ref<PausePanel> self(this);
  OnClick(_btnContinue.Get(), self, &PausePanel::OnContinueClicked);
  OnClick(_btnRestart.Get(), self, &PausePanel::OnRestartClicked);
  OnClick(_btnGiveUp.Get(), self, &PausePanel::OnGiveUpClicked);
  if (engine::ui::Slider* sfx = sliderSfx.Get())
    sfx->onValueChanged.AddListener([](float v) { Audio::AudioController::Instance()->SetSFXVolume(v, false); });
  if (engine::ui::Slider* music = sliderMusic.Get())
    music->onValueChanged.AddListener([](float v) { Audio::AudioController::Instance()->SetBGMVolume(v, false); });
}

void PausePanel::Show() {
  const Audio::AudioController* audio = Audio::AudioController::Instance();
  // Setting the values without notifying keeps the listeners from Start from sending the same
  // volumes back to the audio controller.
  if (engine::ui::Slider* sfx = sliderSfx.Get()) sfx->SetValueWithoutNotify(audio->sfxVolume());
  if (engine::ui::Slider* music = sliderMusic.Get()) music->SetValueWithoutNotify(audio->musicVolume());
  GamePanel::Show();
  engine::Time::SetTimeScale(0);
}

void PausePanel::Close() {
  if (DataManager* data = DataManager::Current()) data->userBasicData.Save();
  GamePanel::Close();
}

void PausePanel::OnContinueClicked() {
  engine::Time::SetTimeScale(1);
  Close();
}

void PausePanel::OnRestartClicked() {
  engine::Time::SetTimeScale(1);
  if (GameplayManager* manager = GameplayManager::Current()) manager->RestartGame();
}

void PausePanel::OnGiveUpClicked() {
  engine::Time::SetTimeScale(1);
  const engine::Localization& terms = engine::Localization::Shared();
  BattleHooks::Get().showConfirmPopup(
      GIVE_UP_TEXT, terms.Get("OK"), terms.Get("CANCEL"),
      [] {
        if (GameplayManager* manager = GameplayManager::Current()) manager->GoHome(TabType::NONE);
      },
      [] { engine::Log::Info("Cancel"); });
  // Time stops again once the popup has been requested. Cancelling only writes a log line, so the
  // pause screen stays as it was.
  engine::Time::SetTimeScale(0);
}

}  // namespace Tavrin::GamePlay
