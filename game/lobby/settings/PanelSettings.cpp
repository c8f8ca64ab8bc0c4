/*
 * Shows the stored settings in the controls and carries the player's changes back. Awake wires the
 * buttons and switches, Start wires the sliders and fills the account label, and Open copies the
 * record into the controls. The switches write straight into the data manager's basic record,
 * while the volumes go through the audio controller. Close saves that record, so edits to the
 * switches rest in memory until then.
 */
#include "game/lobby/settings/PanelSettings.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/app/OpenUrl.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/audio/AudioController.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/settings/ServiceSettings.h"
#include "game/services/startup/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/helpers/AppVersion.h"
#include "game/ui/helpers/GameLanguage.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

// Points into the data manager's own record, or is null without a manager. Callers fetch it anew
// each time instead of keeping it.
Data::UserBasicData* Record() {
  DataManager* data = DataManager::Current();
  return data ? &data->userBasicData : nullptr;
}

void ShowIcon(const std::array<engine::Ref<engine::ui::Image>, 2>& icons, float value) {
  const int shown = VolumeIconIndex(value);
  for (int i = 0; i < 2; ++i)
    if (engine::ui::Image* icon = icons[static_cast<std::size_t>(i)].Get()) icon->gameObject().SetActive(i == shown);
}

// A missing bar or slider reads as 0, which ShowIcon turns into the muted icon.
float SliderValue(const engine::Ref<SliderBar>& bar) {
  const SliderBar* b = bar.Get();
  const engine::ui::Slider* s = b ? b->slider.Get() : nullptr;
  return s ? s->Value() : 0;
}

// The sliders move in whole steps: a slider showing the stored volume (as when the
// screen opens) leaves it exactly as stored.
bool ShowsVolume(float sliderValue, float volume) {
  // A stored volume of 0.456 gives 45.6 and rounds to 46; a slider at 46 matches it, so 0.456 is
  // not overwritten with 0.46.
  return std::lround(sliderValue) == std::lround(volume * PanelSettings::SLIDER_SCALE);
}

}  // namespace

// The small margin only absorbs float error: the first whole step of the slider, 1, already counts
// as playing.
int VolumeIconIndex(float sliderValue) { return sliderValue <= 0.0001f ? 0 : 1; }

void PanelSettings::Awake() {
  const engine::Localization& terms = engine::Localization::Shared();
  if (engine::ui::Label* version = _txtVersion.Get()) version->text = terms.Get("VERSION") + Helpers::AppVersion();
  if (engine::ui::Image* gameCenter = _imgGameCenter.Get()) gameCenter->gameObject().SetActive(false);
  if (engine::ui::Image* gamePlay = _imgGamePlay.Get()) gamePlay->gameObject().SetActive(true);

  // A button missing from the layout is skipped, and the rest are still wired.
  auto wire = [this](const engine::Ref<ButtonBase>& button, void (PanelSettings::*handler)()) {
    if (ButtonBase* b = button.Get()) b->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  wire(_btnLanguage, &PanelSettings::OnChangedLanguage);
  wire(_btnLogin, &PanelSettings::OnButtonIDClicked);
  wire(_btnPrivacy, &PanelSettings::GoPrivacy);
  wire(_btnTerm, &PanelSettings::GoTerm);
  wire(_btnClose, &PanelSettings::Close);
  auto onSwitch = [this](const engine::Ref<Switch>& control, void (PanelSettings::*handler)()) {
    if (Switch* s = control.Get()) s->changeEvent.AddListener([this, handler] { (this->*handler)(); });
  };
  onSwitch(switchPush, &PanelSettings::OnSwitchPushChanged);
  onSwitch(switchVibration, &PanelSettings::OnSwitchVibrationChanged);
  onSwitch(switchFPS, &PanelSettings::OnSwitchFPSChanged);
}

void PanelSettings::Start() {
  PanelBase::Start();
  auto onSlide = [this](const engine::Ref<SliderBar>& bar, void (PanelSettings::*handler)()) {
    SliderBar* b = bar.Get();
    if (engine::ui::Slider* s = b ? b->slider.Get() : nullptr)
      s->onValueChanged.AddListener([this, handler](float) { (this->*handler)(); });
  };
  onSlide(sliderBarSoundFx, &PanelSettings::OnSFXSliderChanged);
  onSlide(sliderBarMusic, &PanelSettings::OnMusicSliderChanged);
  UpdateLoginInfo();
}

// Reads and clears the flag in one step, so a second call gets false. The flag is static because
// the panel that set it is replaced when the lobby is rebuilt.
bool PanelSettings::TakeReopenRequest() { return std::exchange(reopenAfterLanguage_, false); }

void PanelSettings::Open() {
  if (engine::ui::Label* language = _txtLanguage.Get())
    language->text = engine::Localization::Shared().CurrentLanguageName();
  // The addresses are service settings; a page that has none is greyed out.
  const Services::ServiceSettings& services = Services::ServiceSettings::Current();
  _privacyPolicy = services.privacy().url;
  _termOfUse = services.terms().url;
  if (ButtonBase* privacy = _btnPrivacy.Get()) privacy->interactable = !_privacyPolicy.empty();
  if (ButtonBase* terms = _btnTerm.Get()) terms->interactable = !_termOfUse.empty();
  // The builder leaves this object inactive, so it is switched on before the base opens it.
  gameObject().SetActive(true);
  PanelBase::Open();
  UpdateSwitches();
  UpdateSliders();
}

void PanelSettings::Close() {
  if (Data::UserBasicData* record = Record()) record->Save();
  PanelBase::Close();
}

void PanelSettings::UpdateLoginInfo() {
  engine::ui::Label* login = _txtLogin.Get();
  if (!login) return;
  const Services::LocalUser* user = Services::MobileServicesManager::Instance()->GameServices().User();
  login->text = user ? fmt::format("{0}\n<size=22>{1}</size>", user->userName, user->id)
                     : engine::Localization::Shared().Get("LOGIN");
}

void PanelSettings::UpdateSwitches(float time) {
  const Data::UserBasicData* record = Record();
  if (!record) return;
  // The last switch shows the opposite of what is stored: BatterySaving true means the high frame
  // rate switch is off.
  const std::pair<const engine::Ref<Switch>*, bool> states[] = {{&switchPush, record->pushNotification},
                                                                {&switchVibration, record->vibration},
                                                                {&switchFPS, !record->BatterySaving}};
  for (const auto& [control, on] : states)
    if (Switch* s = control->Get()) {
      s->isOn = on;
      s->SetSwitch(time);
    }
}

void PanelSettings::UpdateSliders() {
  const Data::UserBasicData* record = Record();
  if (!record) return;
  if (SliderBar* sfx = sliderBarSoundFx.Get()) sfx->SetValue(record->sfxVolume * SLIDER_SCALE);
  if (SliderBar* music = sliderBarMusic.Get()) music->SetValue(record->musicVolume * SLIDER_SCALE);
  // The icons are set here as well as in the slide handlers, so they are right even if a slider
  // already stood at the stored value and had no change to report.
  ShowIcon(imageSoundFx, SliderValue(sliderBarSoundFx));
  ShowIcon(imageMusic, SliderValue(sliderBarMusic));
}

void PanelSettings::OnSFXSliderChanged() {
  const float value = SliderValue(sliderBarSoundFx);
  ShowIcon(imageSoundFx, value);
  const Data::UserBasicData* record = Record();
  Audio::AudioController* audio = Audio::AudioController::Instance();
  // Only a real move reaches the audio controller: with 0.5 stored, a slider at 50 is ignored and
  // one at 51 sends 0.51.
  if (record && audio && !ShowsVolume(value, record->sfxVolume)) audio->SetSFXVolume(value / SLIDER_SCALE, false);
}

void PanelSettings::OnMusicSliderChanged() {
  const float value = SliderValue(sliderBarMusic);
  ShowIcon(imageMusic, value);
  const Data::UserBasicData* record = Record();
  Audio::AudioController* audio = Audio::AudioController::Instance();
  if (record && audio && !ShowsVolume(value, record->musicVolume)) audio->SetBGMVolume(value / SLIDER_SCALE, false);
}

void PanelSettings::OnSwitchPushChanged() {
  if (Data::UserBasicData* record = Record(); record && switchPush) record->pushNotification = switchPush->isOn;
}

void PanelSettings::OnSwitchVibrationChanged() {
  if (Data::UserBasicData* record = Record(); record && switchVibration) record->vibration = switchVibration->isOn;
}

void PanelSettings::OnSwitchFPSChanged() {
  Data::UserBasicData* record = Record();
  if (!record || !switchFPS) return;
  // The call below passes no value, so the new setting has to be in the record first.
  record->BatterySaving = !switchFPS->isOn;
  GamePlay::GameManager::Instance()->UpdateTargetFrameRate();
}

void PanelSettings::OnChangedLanguage() {
  // The lobby is built again in the new language; this screen comes back open, with its changes kept in the record.
  reopenAfterLanguage_ = GameLanguage::Change(GameLanguage::Next());
}

// One button serves both directions: a signed-in user is asked to confirm a logout, anyone else
// starts a login. Both requests are given the same refresh of the account label; a failed login
// shows a message instead.
void PanelSettings::OnButtonIDClicked() {
  Services::MobileServicesManager* services = Services::MobileServicesManager::Instance();
  // The service may answer after this panel is gone, for example once the lobby has been rebuilt,
  // so the callback holds a Ref and checks it instead of using a bare this.
  engine::Ref<PanelSettings> self(this);
  auto refresh = [self] {
    if (PanelSettings* panel = self.Get()) panel->UpdateLoginInfo();
  };
  if (services->GameServices().User()) {
    const engine::Localization& terms = engine::Localization::Shared();
    UIManager::Instance()->ShowConfirmPopup(
        terms.Get("Are you sure you want to log out?"), terms.Get("OK"), terms.Get("CANCEL"),
        [refresh] { Services::MobileServicesManager::Instance()->LogoutService(refresh); },
        [] { engine::Log::Info("Cancel logout!"); });
    return;
  }
  services->LoginService(
      refresh, [] { UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_LOGIN_FAIL"); });
}

// Open fills the address and disables the button when it is empty, so both page handlers count on
// Open having run.
void PanelSettings::GoPrivacy() { engine::OpenUrl(_privacyPolicy); }
void PanelSettings::GoTerm() { engine::OpenUrl(_termOfUse); }

}  // namespace Tavrin::UI::Lobby
