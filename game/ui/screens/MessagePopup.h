#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/common/MessageType.h"

namespace Tavrin::UI {

/// The toast host: three independent banners (neutral, warning, top warning).
/// A banner rises from `_startYPos` to `_endYPos`, holds, and flies off the
/// top; when any banner has left, the whole host hides (cutting off a banner
/// of another type still on screen). All on real time.
class MessagePopup : public engine::Component {
 public:
  static constexpr float OFFSCREEN_Y = 1500;
  static constexpr float SHORT_MOVE_OUT = 0.3f;  // the top and neutral banners leave at this pace

  engine::Ref<engine::ui::RectTransform> _errorMessage, _errorMessageTop, _defaultMessage;
  engine::Ref<engine::ui::Label> _txtErrorMessage, _txtErrorMessageTop, _txtDefaultMessage;
  float _startYPos = -10;
  float _endYPos = 325;
  float _moveInDuration = 0.2f;
  float _moveOutDuration = 0.2f;
  float _holdDuration = 0.5f;
  engine::Ease _moveInEase = engine::Ease::Linear;
  engine::Ease _moveOutEase = engine::Ease::Linear;

  /// Starts the banner of `type` with `content`. A type outside the list
  /// throws std::out_of_range naming "type" and shows nothing.
  void Show(MessageType type, std::string_view content);
};

}  // namespace Tavrin::UI
