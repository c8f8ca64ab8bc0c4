#pragma once
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagingView.h"
#include "game/lobby/shell/PageMotion.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PopupBase.h"

namespace Tavrin::UI::Lobby {

class ChapterCell;

/// The chapter pages: swipe through the chapters, see their stars and locks,
/// and enter an opened one to make it the chapter the home tab shows.
class ChapterSelectionPopup : public PopupBase {
 public:
  engine::Ref<engine::GameObject> _transTitle;
  engine::Ref<engine::ui::Label> _txtTitle;
  engine::Ref<engine::ui::PagingView> chapterScrollSnap;
  const engine::Prefab* chapterCellPrefab = nullptr;
  engine::Ref<ButtonBase> _btnEnter;
  engine::Ref<ButtonBase> _btnPrevious, _btnNext;  // each hidden where there is no page that way
  engine::Ref<ChapterCell> _selectedCell;

  /// Builds the popup, hidden, under `parent` (a full-screen canvas object).
  static ChapterSelectionPopup* Create(engine::GameObject& parent);

  void Open() override;
  void SetupChapterSelection();
  void OnEnterClicked();
  void ScrollToCurrent();
  void ScrollTo(int page);
  void OnChapterSelectionChangeStarted();
  void OnChapterSelectionChangeEnded(int page);

  void Update() override;

 private:
  engine::Routine IEScrollToCurrent();
  ChapterCell* CellAt(int page) const;
  void ShowArrows(int page);

  PageMotion motion_;
};

}  // namespace Tavrin::UI::Lobby
