/*
 * Builds and runs the popup that pages sideways through the player's chapters. Create makes the
 * hidden node tree; Open fills one page per chapter and, after a short wait, slides to the
 * selected one. Page j holds entry j of the chapter list and is child j of the view's content, and
 * CellAt depends on that order. Slides come from ScrollTo or from swipes that Update notices: the
 * title collapses when one starts, and title, arrows and enter button are set for the new page
 * when it ends.
 */
#include "game/lobby/chapters/ChapterSelectionPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/ChapterCell.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

// Used for the viewport, the paging step and the spacing of pages, so that exactly one page fills
// the view.
constexpr float PAGE_WIDTH = 820;

}  // namespace

// The listeners below capture the raw popup pointer. They belong to buttons inside the popup's own
// tree.
ChapterSelectionPopup* ChapterSelectionPopup::Create(engine::GameObject& parent) {
  engine::ui::RectTransform* root = Look::Fill(parent, "ChapterSelectionPopup");
  auto* popup = root->gameObject().AddComponent<ChapterSelectionPopup>();
  popup->_dim = Look::Dim(root->gameObject());
  popup->_contentStartScale = {0.8f, 0.8f, 1};
  popup->_contentInEasing = engine::Ease::OutBack;
  popup->chapterCellPrefab = &ChapterCell::Template();

  engine::ui::RectTransform* body = Look::Node(root->gameObject(), "Content", {0.5f, 0.5f}, {0, -70}, {960, 1420});
  Look::Panel(body->gameObject(), Look::CREAM, 64, 9);
  popup->_content = &body->gameObject();

  engine::ui::Label* title = Look::Ribbon(body->gameObject(), {0, 10}, 760, "", Look::BLUE);
  popup->_txtTitle = title;
  // Two parents up relies on how deep Look::Ribbon nests its label; if that nesting changes, the
  // title animation scales the wrong object.
  popup->_transTitle = title->gameObject().parent()->parent();  // the whole ribbon

  engine::ui::RectTransform* viewport =
      Look::Node(body->gameObject(), "Pages", {0.5f, 0.5f}, {0, 90}, {PAGE_WIDTH, 980});
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  auto* catcher = viewport->gameObject().AddComponent<engine::ui::Image>();
  catcher->color = engine::Color::Clear();  // takes the swipes between the cards
  engine::ui::RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  auto* view = viewport->gameObject().AddComponent<engine::ui::PagingView>();
  view->content = content;
  view->pageWidth = PAGE_WIDTH;
  popup->chapterScrollSnap = view;

  // Under the enter button, so it shows while there is nothing to enter.
  engine::ui::RectTransform* hint = Look::Node(body->gameObject(), "Hint", {0.5f, 0}, {0, 130}, {700, 80});
  Look::Text(hint->gameObject(), "Text", Term("HINT_SWIPE_CHAPTERS"), 40, {120, 110, 150, 255}, false);
  ButtonBase* enter =
      Look::Button(body->gameObject(), "Enter", {0.5f, 0}, {0, 130}, {420, 150}, Term("ENTER"), Look::GREEN);
  enter->onClick.AddListener([popup] { popup->OnEnterClicked(); });
  popup->_btnEnter = enter;
  ButtonBase* close = Look::Button(body->gameObject(), "Close", {1, 1}, {-40, -40}, {110, 110}, "X", Look::RED);
  close->onClick.AddListener([popup] { popup->Close(); });
  // One pass per arrow: -1 places "Previous" at x -430 and steps back a page, 1 places "Next" at
  // 430 and steps forward. The handler needs no range check because ScrollTo clamps.
  for (int side : {-1, 1}) {
    ButtonBase* arrow =
        Look::Button(body->gameObject(), side < 0 ? "Previous" : "Next", {0.5f, 0.5f},
                     {static_cast<float>(side) * 430.0f, 90}, {100, 150}, side < 0 ? "<" : ">", Look::ORANGE);
    arrow->onClick.AddListener([popup, side] {
      if (engine::ui::PagingView* pages = popup->chapterScrollSnap.Get()) popup->ScrollTo(pages->CurrentPage() + side);
    });
    (side < 0 ? popup->_btnPrevious : popup->_btnNext) = arrow;
  }
  root->gameObject().SetActive(false);
  return popup;
}

void ChapterSelectionPopup::Open() {
  PopupBase::Open();
  // The pages must exist before the scroll, since ScrollTo limits its target by the page count.
  SetupChapterSelection();
  StartCoroutine(IEScrollToCurrent());
}

engine::Routine ChapterSelectionPopup::IEScrollToCurrent() {
  // Waits in real time, so a paused or slowed game clock does not hold the scroll back.
  co_await engine::WaitForSecondsRealtime{0.5};
  ScrollToCurrent();
}

// Fills the pages from the player data. It can run again: pages that exist are reused and
// refilled, and only missing ones are created.
void ChapterSelectionPopup::SetupChapterSelection() {
  if (engine::GameObject* title = _transTitle.Get()) {
    // A scale tween still running would overwrite the zero scale set next. The title then stays
    // collapsed until the first slide ends.
    engine::DOKill(title->transform());
    title->transform().localScale = {0, 0, 1};
  }
  const DataManager* dm = DataManager::Current();
  engine::ui::PagingView* view = chapterScrollSnap.Get();
  if (!dm || !view || !view->content) {
    engine::Log::Error("ChapterSelectionPopup: no player data or no page view; nothing to show");
    return;
  }
  const LatestLevel lastest = dm->userChapters.GetUnlockedChapterLevel();
  engine::Log::Info("Lastest played Chapter {0} with level {1}!", lastest.first, lastest.second);
  engine::GameObject& pages = view->content->gameObject();
  for (std::size_t j = 0; j < dm->chapters.size(); ++j) {
    const Content::Chapter& chapter = dm->chapters[j];
    ChapterCell* cell = CellAt(static_cast<int>(j));
    if (!cell) {
      if (!chapterCellPrefab) {
        engine::Log::Error("ChapterSelectionPopup has no page template");
        return;
      }
      engine::GameObject* page = engine::Instantiate(*chapterCellPrefab, {}, 0, &pages);
      page->name = fmt::format("Chapter_{0}", chapter.basic.id);
      auto* rect = page->GetComponent<engine::ui::RectTransform>();
      // Pages stand side by side: page 0 at x 0, page 1 at 820, page 2 at 1640.
      rect->anchoredPosition = {static_cast<float>(j) * PAGE_WIDTH, 0};
      cell = page->GetComponent<ChapterCell>();
    }
    // A first choice only, the latest opened chapter; the end of the next slide replaces it with
    // the page in view.
    if (chapter.basic.id == lastest.first) _selectedCell = cell;
    const int page = static_cast<int>(j);
    // Pressing a card slides to its page; it does not enter the chapter.
    cell->SetData(chapter, lastest, [this, page] { ScrollTo(page); });
  }
  ShowArrows(view->CurrentPage());
}

// Returns null without a view, for an index outside the pages, or when that child has no
// ChapterCell.
ChapterCell* ChapterSelectionPopup::CellAt(int page) const {
  const engine::ui::PagingView* view = chapterScrollSnap.Get();
  if (!view || !view->content || page < 0) return nullptr;
  const auto& pages = view->content->gameObject().children();
  return static_cast<std::size_t>(page) < pages.size()
             ? pages[static_cast<std::size_t>(page)]->GetComponent<ChapterCell>()
             : nullptr;
}

void ChapterSelectionPopup::ScrollToCurrent() {
  const DataManager* dm = DataManager::Current();
  // Turns a chapter number into a page index, so ids must run from 1 in list order: chapter 3 is
  // page 2. Without player data chapter 1 is assumed, and the lower bound turns a selected chapter
  // of 0 into page 0.
  ScrollTo(std::max(0, (dm ? dm->userChapters.selectedChapter : 1) - 1));
}

void ChapterSelectionPopup::ScrollTo(int page) {
  engine::ui::PagingView* view = chapterScrollSnap.Get();
  if (!view) return;
  // With five pages the range is 0 to 4, so a step past the last page stays on 4. The inner max
  // keeps the upper bound from falling below the lower one when there are no pages, which
  // std::clamp does not allow.
  page = std::clamp(page, 0, std::max(0, view->PageCount() - 1));
  // The title is collapsed here at once, so an end must always follow to bring it back. That is
  // why ExpectEnd is called even when the view does not have to move.
  OnChapterSelectionChangeStarted();
  view->GoToPage(page, true);
  motion_.ExpectEnd();  // told when the slide settles, even if it is already there
}

void ChapterSelectionPopup::Update() {
  const engine::ui::PagingView* view = chapterScrollSnap.Get();
  if (!view) return;
  // Swipes do not pass through ScrollTo, so their start and end are found here by polling the view
  // each frame.
  switch (motion_.Poll(*view)) {
    case PageMotion::Change::Started: OnChapterSelectionChangeStarted(); break;
    case PageMotion::Change::Ended: OnChapterSelectionChangeEnded(view->CurrentPage()); break;
    case PageMotion::Change::None: break;
  }
}

void ChapterSelectionPopup::OnChapterSelectionChangeStarted() {
  if (engine::GameObject* title = _transTitle.Get()) {
    engine::DOKill(title->transform());
    // SetUpdate(true) keeps the tween running when the time scale is zero. The kill before it
    // stops a grow tween from working against this one.
    engine::DOScale(title->transform(), engine::Vec3{0, 0, 1}, 0.05f).SetUpdate(true);
  }
}

void ChapterSelectionPopup::ShowArrows(int page) {
  const engine::ui::PagingView* view = chapterScrollSnap.Get();
  // With five pages the last index is 4: page 0 hides "Previous" and page 4 hides "Next". A single
  // page hides both.
  const int last = view ? view->PageCount() - 1 : 0;
  if (ButtonBase* previous = _btnPrevious.Get()) previous->gameObject().SetActive(page > 0);
  if (ButtonBase* next = _btnNext.Get()) next->gameObject().SetActive(page < last);
}

// Brings the popup in line with the page now in view. The name is replaced before the ribbon grows
// back, while the title is still collapsed or nearly so.
void ChapterSelectionPopup::OnChapterSelectionChangeEnded(int page) {
  ShowArrows(page);
  ChapterCell* cell = CellAt(page);
  if (!cell) return;
  _selectedCell = cell;
  // Nothing can be entered on a locked page or on the chapter already selected; hiding the button
  // uncovers the swipe hint behind it.
  if (ButtonBase* enter = _btnEnter.Get()) enter->gameObject().SetActive(cell->IsUnlocked() && !cell->IsSelected());
  if (engine::ui::Label* title = _txtTitle.Get()) title->text = cell->GetName();
  if (engine::GameObject* ribbon = _transTitle.Get()) {
    engine::DOKill(ribbon->transform());
    engine::DOScale(ribbon->transform(), 1.0f, 0.05f).SetUpdate(true);
  }
}

void ChapterSelectionPopup::OnEnterClicked() {
  // Takes the page the view reports now, since the button may be pressed before a slide has ended
  // and updated the selected cell.
  if (engine::ui::PagingView* view = chapterScrollSnap.Get())
    if (ChapterCell* cell = CellAt(view->CurrentPage())) _selectedCell = cell;
  DataManager* dm = DataManager::Current();
  if (ChapterCell* cell = _selectedCell.Get(); cell && dm) {
    // Asks the player data again instead of the cell's own flag, which dates from the last time
    // the pages were filled.
    if (cell->data.IsUnlocked(dm->userChapters) && cell->data.basic.id != dm->userChapters.selectedChapter) {
      dm->SetSelectedChapter(cell->data.basic.id);
      // Sent after the new chapter is stored, so listeners that read the player data find the new
      // choice.
      engine::Messenger::Get().Broadcast(GameEvents::UPDATE_SELECTED_CHAPTER);
    }
  }
  // The popup closes even when the selection did not change.
  Close();
}

}  // namespace Tavrin::UI::Lobby
