#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/data/tables/DailyGiftData.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class DailyGiftCell;

/// The list of the daily-gift table's days and their rewards, to look at.
class DailyGiftPanel : public PanelBase {
 public:
  const Data::DailyGiftData* _data = nullptr;  // not owned
  engine::Ref<engine::ui::ScrollView> _scrollView;
  engine::Ref<engine::ui::RectTransform> _scrollViewContent;
  const engine::Prefab* _cellPrefab = nullptr;
  std::vector<engine::Ref<DailyGiftCell>> _cells;

  /// Builds the panel, hidden, under `parent` (the lobby canvas).
  static DailyGiftPanel* Create(engine::GameObject& parent, const Data::DailyGiftData& data);

  /// Builds the cells afresh and shows the panel.
  void Open() override;
  /// One cell per table entry, numbered from 1, replacing the cells made before.
  void SetupCells();
};

}  // namespace Tavrin::UI::Lobby
