#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"

namespace Tavrin::UI {

/// One reward in a summary: its icon and amount, and a "+N" bonus badge for
/// doubled rewards.
class RewardCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> _txtValue;
  engine::Ref<engine::GameObject> _bonusBadge;
  engine::Ref<engine::ui::Label> _txtValueBonus;
  engine::Ref<engine::ui::Image> _imgIcon;
  Data::RewardItem _item;
  bool isNull = false;

  /// Builds a cell (frame, icon, amount, bonus badge) under `parent`.
  static RewardCell* Create(engine::GameObject& parent, engine::Vec2 size = {200, 230});

  /// Shows the reward times `multiple` (only coins, gems and EXP multiply) and,
  /// with `saveToData`, grants it through the DataManager.
  void SetData(const Data::RewardItem& item, float multiple, bool saveToData);
  void SetNull();
  /// Shows the bonus of a reward taken `multiple` times, with a little bounce of the amount.
  void DoMultiple(int multiple);
};

}  // namespace Tavrin::UI
