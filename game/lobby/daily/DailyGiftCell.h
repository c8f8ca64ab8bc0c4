#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/DailyGiftData.h"

namespace Tavrin::UI::Lobby {

class DailyGiftItem;

/// One day of the daily-gift list: the day and its rewards (shown, not claimed here).
class DailyGiftCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _imgBG;
  engine::Ref<engine::ui::Label> _txtDay;
  std::vector<engine::Ref<DailyGiftItem>> _items;
  Data::DailyGift _gift;

  /// The template the gift list makes its cells from.
  static const engine::Prefab& Template();

  /// Shows `gift` as day `day` (counted from 1).
  void SetData(int day, const Data::DailyGift& gift);
  void SetupUI();
  /// Fills the item slots in order; slots beyond the gift's rewards are hidden.
  void SetupRewards();
};

}  // namespace Tavrin::UI::Lobby
