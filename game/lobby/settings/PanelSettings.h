#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/SliderBar.h"
#include "game/ui/controls/Switch.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

/// The settings screen from the status bar's cog: the effect and music
/// volumes (applied at once), the push, vibration and high-frame-rate
/// switches, the version, the language, the game-services account, and the
/// privacy policy and terms of use in the browser. Closing saves the basic
/// record, changed or not.
class PanelSettings : public PanelBase {
 public:
  static constexpr float SWITCH_ANIMATION = 0.15f;
  static constexpr float SLIDER_SCALE = 100;  // the sliders run 0..100, the volumes 0..1

  engine::Ref<Switch> switchPush, switchVibration, switchFPS;
  engine::Ref<SliderBar> sliderBarSoundFx, sliderBarMusic;
  engine::Ref<engine::ui::Label> _txtVersion;
  std::array<engine::Ref<engine::ui::Image>, 2> imageSoundFx, imageMusic;  // 0: muted, 1: playing
  engine::Ref<engine::ui::Label> _txtLanguage;
  engine::Ref<engine::ui::Label> _txtLogin;
  engine::Ref<engine::ui::Image> _imgGameCenter, _imgGamePlay;  // the platforms' sign-in icons
  std::string _privacyPolicy, _termOfUse;                       // from the service settings when the screen opens
  engine::Ref<ButtonBase> _btnLanguage, _btnLogin, _btnPrivacy, _btnTerm, _btnClose;

  void Open() override;
  /// Saves the basic record, then closes.
  void Close() override;

  void UpdateLoginInfo();
  /// The three switches from the record, animated over `time` seconds.
  void UpdateSwitches(float time = SWITCH_ANIMATION);
  void UpdateSliders();

  void OnChangedLanguage();
  void OnSFXSliderChanged();
  void OnMusicSliderChanged();
  void OnSwitchPushChanged();
  void OnSwitchVibrationChanged();
  void OnSwitchFPSChanged();
  void OnButtonIDClicked();
  void GoPrivacy();
  void GoTerm();

  void Awake() override;
  void Start() override;

  /// Whether the screen asked to be open again once the lobby is built anew (after a language change); asks once.
  static bool TakeReopenRequest();

 private:
  static inline bool reopenAfterLanguage_ = false;  // the lobby is built again after a language change
};

/// Which of the two icons shows for a volume: 0 (muted) at zero, 1 above.
int VolumeIconIndex(float sliderValue);

}  // namespace Tavrin::UI::Lobby
