#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Tavrin::UI::Lobby {

/// One star of a hero card: lit or dark.
class StarUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _icon;  // its own image when not set
  // No materials here: the two looks are tints of the star picture.
  engine::Color _matOn = engine::Color::White();
  engine::Color _matOff{90, 95, 122, 255};

  void SetState(bool on) {
    if (!_icon) _icon = gameObject().GetComponent<engine::ui::Image>();
    if (engine::ui::Image* icon = _icon.Get()) icon->color = on ? _matOn : _matOff;
  }
};

}  // namespace Tavrin::UI::Lobby
