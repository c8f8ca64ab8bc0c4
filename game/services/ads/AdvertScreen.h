#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::Services {

/// The desktop's stand-in for a video advert: a bright full-screen "advert"
/// over everything with a countdown, a progress bar and a close button. It
/// reports once whether it was watched to the end, then removes itself.
/// Runs on real time.
class AdvertScreen : public engine::Component {
 public:
  static constexpr int CANVAS_ORDER = 20000;  // over every screen, under the touch lock
  using Finished = std::function<void(bool watched)>;

  /// Puts an advert of `seconds` on screen (surviving scene changes).
  static AdvertScreen* Create(float seconds, Finished onFinished);

  float duration = 5;
  float remaining = 5;
  engine::Ref<engine::ui::Label> _txtCountdown;
  engine::Ref<engine::ui::Image> _imgProgress;
  engine::Ref<UI::ButtonBase> _btnClose;

  /// The close button: before the end it skips the advert.
  void Close() { Finish(remaining <= 0); }
  /// Drops the report (its receiver is going away).
  void Detach() { onFinished_ = nullptr; }

  void Update() override;

 private:
  void Finish(bool watched);
  void ShowCountdown();

  Finished onFinished_;
  bool finished_ = false;
};

}  // namespace Tavrin::Services
