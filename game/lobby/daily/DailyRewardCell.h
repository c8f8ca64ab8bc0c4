#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/DailyRewardsData.h"

namespace Tavrin::UI::Lobby {

/// One day of the login calendar: its number, reward and state.
class DailyRewardCell : public engine::Component {
 public:
  static constexpr std::int32_t AVAILABLE = 0;
  static constexpr std::int32_t NOT_YET = 1;
  static constexpr std::int32_t CLAIMED = 2;

  engine::Ref<engine::ui::Label> _txtDay;
  engine::Ref<engine::ui::Label> _txtAmount;
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::GameObject> _imgCheck;  // the claimed mark
  engine::Ref<engine::GameObject> _focus;     // the glow of the day to claim
  engine::Ref<engine::ui::Image> _imgBG;      // takes the state's colour
  engine::Color _colorAvailable{255, 255, 255, 255};
  engine::Color _colorUnavailable{255, 255, 255, 255};
  engine::Color _colorClaimed{170, 170, 185, 255};
  std::int32_t day = 0;
  Data::CalendarReward reward;
  std::int32_t state = NOT_YET;

  /// Builds a cell under `parent`; `wide` is the last day's long card.
  static DailyRewardCell* Create(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size, bool wide);

  /// Shows the day's number, amount and picture.
  void Initialize();
  /// Shows the state: the check when claimed, the glow when available.
  void Refresh();
};

}  // namespace Tavrin::UI::Lobby
