#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"

namespace Tavrin::UI::Lobby {

/// One reward of a daily gift: its framed icon and "x{amount}".
class DailyGiftItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _imgBGFrame;
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Label> _txtAmount;

  /// Builds an item slot under `parent`, hidden until it gets a reward.
  static DailyGiftItem* Create(engine::GameObject& parent, engine::Vec2 position);

  void SetData(const Data::RewardItem& reward);
};

}  // namespace Tavrin::UI::Lobby
