#pragma once
#include "engine/ui/ScrollView.h"
#include "game/data/tables/ShopData.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

/// The shop tab: a scrolling page of the chest offers, the free coin pack and
/// the coin packs, each cell bound to its entry of `shopBaseData`.
class PanelShop : public PanelBase {
 public:
  engine::Ref<engine::ui::ScrollView> scrollRect;
  const Data::ShopData* shopBaseData = nullptr;

  /// Opens the page with the status bar's settings button hidden.
  void Open() override;
};

}  // namespace Tavrin::UI::Lobby
