#pragma once
#include <vector>

#include "engine/ui/PagingView.h"
#include "game/lobby/shell/PageMotion.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class Navicontrol;
class WorldCell;

/// The world map: one page per chapter, the current one full size and the
/// others a little smaller, with page dots and previous / next buttons.
class PanelStage : public PanelBase {
 public:
  engine::Ref<engine::ui::PagingView> mapScrollSnap;
  std::vector<engine::Ref<WorldCell>> worldCells;
  engine::Ref<Navicontrol> navicontrol;

  /// Builds the panel, hidden, with a page per chapter of the catalogue.
  static PanelStage* Create(engine::GameObject& parent);

  void Click_Previous();
  void Click_Next();
  /// The page's play button: the chapter's next level to win (its last when all are won) starts;
  /// a chapter still locked says why.
  void Click_Stage(int index);

  void Start() override;
  void Update() override;

 private:
  void OnPageChanged(int page);
  void ScaleCells();
  PageMotion motion_;
};

}  // namespace Tavrin::UI::Lobby
