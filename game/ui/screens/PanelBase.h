#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "game/audio/SoundBank.h"

namespace Tavrin::UI {

/// Base of every full-screen or large panel. Open pops it in from a little
/// larger (on real time, so it works on a paused game) and asks the tutorial
/// to look for a step; Close grows it slightly and hides it (on game time).
/// Both play the shared popup cues unless the panel brings its own clips.
class PanelBase : public engine::Component {
 public:
  bool isInited = false;  // set by subclasses once their content is built
  bool _autoHideAtFirstTime = false;
  bool _usingAnimation = true;
  float _comeInScale = 1;
  float _comeInDuration = 0.15f;
  engine::Ease _comeInEase = engine::Ease::InOutBack;
  float _comeOutScale = 1.1f;
  float _comeOutDuration = 0.1f;
  engine::Ease _comeOutEase = engine::Ease::Linear;
  bool _useCustomAudio = false;
  Audio::Clip _openClip, _closeClip;
  bool allowTutorial = false;
  std::string tutKey;

  virtual void Open();
  virtual void Close();
  void CheckTutorial();

  /// The first-start hook: a panel that is already built and asks to be hidden hides now.
  /// Subclasses that override it call this one.
  void Start() override;
};

}  // namespace Tavrin::UI
