#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundBank.h"

namespace Tavrin::UI {

/// Base of the dialogs: the backdrop darkens and the body pops in, on real
/// time, so dialogs work while the game is paused. Animated only when both
/// the backdrop and the body are set.
class PopupBase : public engine::Component {
 public:
  static constexpr float DIM_START_ALPHA = 0.5f;

  bool _usingAnimation = true;
  engine::Ref<engine::ui::Image> _dim;
  engine::Ref<engine::GameObject> _content;  // the body that scales in and out
  engine::Vec3 _contentStartScale{1, 1, 1};
  engine::Ease _contentInEasing = engine::Ease::Linear;
  engine::Ease _contentOutEasing = engine::Ease::Linear;
  bool _useCustomAudio = false;
  Audio::Clip _openClip, _closeClip;

  virtual void Open();
  virtual void Close();
  /// The backdrop at half opacity and the body at its start scale, at once.
  void ResetAnim();

 protected:
  bool Animates() const { return _usingAnimation && _dim && _content; }
};

}  // namespace Tavrin::UI
