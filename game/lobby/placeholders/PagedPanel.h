#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

/// A panel of pages chosen by page tabs, with a focus marker that slides to
/// the chosen tab. Its pages are laid out but not driven by any logic yet.
class PagedPanel : public PanelBase {
 public:
  std::vector<engine::Ref<engine::GameObject>> scrollRect;  // one page each
  std::vector<engine::Ref<engine::ui::Label>> textTap;      // the page tabs' labels
  engine::Ref<engine::ui::RectTransform> focus;
  std::vector<engine::Ref<engine::ui::RectTransform>> menuTransform;  // where each page tab sits
  engine::Color colorDefault{120, 110, 150, 255};
  engine::Color colorFocus = engine::Color::White();

  /// Shows page `num` and moves the focus marker to its tab; an unknown page is logged and ignored.
  virtual void Click_Tap(int num);
};

/// Missions: page tabs with icons that light up on the chosen tab.
class PanelMission : public PagedPanel {
 public:
  std::vector<std::string> spriteDefault, spriteActive;
  std::vector<engine::Ref<engine::ui::Image>> iconTap;

  void Click_Tap(int num) override;
};

/// Ranking: page tabs without icons.
class PanelRanking : public PagedPanel {};

}  // namespace Tavrin::UI::Lobby
