#pragma once
#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"

namespace Tavrin::UI {

/// The reward summaries (the battle's result, the level-up panel) keep one cell
/// per kind they show, in this order: gems, coins, EXP, keys (both kinds share
/// one), heroes, spin tickets, weapons, weapon scrolls.
inline constexpr std::size_t REWARD_CELL_KINDS = 8;
/// The summary cell of a reward kind; none for a kind no summary shows.
std::optional<std::size_t> RewardCellSlot(Data::RewardType type);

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
