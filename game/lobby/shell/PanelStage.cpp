/*
 * Builds the world map in code and lets the player page through the chapters and start one. A page
 * index ties the parts together: page i of the view, worldCells[i], dot i and the index given to
 * Click_Stage all mean entry i of the catalogue. The arrows move the dots through Navicontrol,
 * which moves the view; the view's page change then comes back through OnPageChanged to
 * ScaleCells, which resizes the cells and sets the dots again. PageMotion runs beside this and
 * only feeds the log.
 */
#include "game/lobby/shell/PanelStage.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/ui/RectMask.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/WorldCell.h"
#include "game/lobby/shell/Navicontrol.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace {

constexpr engine::Vec2 PAGE{1000, 1360};

}  // namespace

PanelStage* PanelStage::Create(engine::GameObject& parent) {
  engine::ui::RectTransform* root = Look::Fill(parent, "PanelStage");
  auto* panel = root->gameObject().AddComponent<PanelStage>();
  Look::Panel(root->gameObject(), {{120, 200, 255, 255}, {80, 170, 110, 255}}, 0, 0, false);

  engine::ui::RectTransform* viewport =
      Look::Node(root->gameObject(), "Map", {0.5f, 0.5f}, {0, 40}, {PAGE.x, PAGE.y + 40});
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = engine::Color::Clear();
  engine::ui::RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  auto* view = viewport->gameObject().AddComponent<engine::ui::PagingView>();
  view->content = content;
  // Pages are placed PAGE.x apart below, so the paging step has to be the same width.
  view->pageWidth = PAGE.x;
  panel->mapScrollSnap = view;

  engine::ui::RectTransform* navi =
      Look::Node(root->gameObject(), "Navi", {0.5f, 0.5f}, {0, -PAGE.y * 0.5f - 20}, {440, 50});
  auto* dots = navi->gameObject().AddComponent<Navicontrol>();
  dots->view = view;
  panel->navicontrol = dots;

  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  // Without a DataManager the count is 0: the panel is still built, with no pages or dots.
  const std::size_t count = dm ? dm->chapters.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::ui::RectTransform* page = Look::Node(content->gameObject(), fmt::format("World{0}", i + 1), {0.5f, 0.5f},
                                                 {static_cast<float>(i) * PAGE.x, 0}, PAGE);
    WorldCell* cell = WorldCell::Create(page->gameObject(), PAGE - engine::Vec2{40, 40});
    cell->SetData(dm->chapters[i]);
    panel->worldCells.emplace_back(cell);
    ButtonBase* play = Look::Button(*cell->_border, "Play", {0.5f, 0}, {0, 80}, {360, 130}, Term("PLAY"), Look::GREEN);
    const int index = static_cast<int>(i);
    play->onClick.AddListener([panel, index] { panel->Click_Stage(index); });

    // Centres the row of dots, 60 apart: three sit at -60, 0 and 60, four at -90, -30, 30 and 90.
    // The loop body runs only with a count of at least 1, so count - 1 can't wrap round.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 60.0f;
    engine::ui::RectTransform* dot = Look::Node(navi->gameObject(), "Dot", {0.5f, 0.5f}, {x, 0}, {36, 36});
    dots->dots.emplace_back(Look::Panel(dot->gameObject(), {{255, 255, 255, 255}, {255, 255, 255, 255}}, 18, 4, false));
  }

  // The arrows flank the page dots under the map, clear of the level cells.
  const float naviY = -PAGE.y * 0.5f - 20;
  ButtonBase* previous =
      Look::Button(root->gameObject(), "Previous", {0.5f, 0.5f}, {-300, naviY}, {130, 100}, "<", Look::ORANGE);
  previous->onClick.AddListener([panel] { panel->Click_Previous(); });
  ButtonBase* next =
      Look::Button(root->gameObject(), "Next", {0.5f, 0.5f}, {300, naviY}, {130, 100}, ">", Look::ORANGE);
  next->onClick.AddListener([panel] { panel->Click_Next(); });
  ButtonBase* close = Look::Button(root->gameObject(), "Close", {1, 1}, {-80, -260}, {120, 120}, "X", Look::RED);
  close->onClick.AddListener([panel] { panel->Close(); });
  root->gameObject().SetActive(false);
  return panel;
}

void PanelStage::Start() {
  PanelBase::Start();
  if (engine::ui::PagingView* view = mapScrollSnap.Get())
    view->onPageChanged.AddListener([this](int page) { OnPageChanged(page); });
  // The listener hears only of changes from now on, so the page the view starts on is scaled here.
  ScaleCells();
}

void PanelStage::Update() {
  const engine::ui::PagingView* view = mapScrollSnap.Get();
  if (!view) return;
  switch (motion_.Poll(*view)) {
    case PageMotion::Change::Started: engine::Log::Info("OnSelectionChangeStarted {0}", view->CurrentPage()); break;
    case PageMotion::Change::Ended: engine::Log::Info("OnSelectionChangeEnded {0}", view->CurrentPage()); break;
    case PageMotion::Change::None: break;
  }
}

void PanelStage::OnPageChanged(int page) {
  engine::Log::Info("OnSelectionPageChanged {0}", page);
  ScaleCells();
}

void PanelStage::ScaleCells() {
  const engine::ui::PagingView* view = mapScrollSnap.Get();
  const int current = view ? view->CurrentPage() : 0;
  for (std::size_t i = 0; i < worldCells.size(); ++i) {
    const float scale = static_cast<int>(i) == current ? 1.0f : 0.9f;
    if (WorldCell* cell = worldCells[i].Get()) cell->DoScale(scale, scale, 1);
  }
  // This is the view's own page, so SetNavi lights its dot and finds no move to make.
  if (Navicontrol* navi = navicontrol.Get()) navi->SetNavi(current);
}

void PanelStage::Click_Previous() {
  // On the first page the click does nothing; at the other end SetNavi's clamp stops Click_Next.
  if (Navicontrol* navi = navicontrol.Get(); navi && navi->page > 0) navi->SetNavi(navi->page - 1);
}

void PanelStage::Click_Next() {
  if (Navicontrol* navi = navicontrol.Get()) navi->Next();
}

void PanelStage::Click_Stage(int index) {
  GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  const WorldCell* cell = index >= 0 && static_cast<std::size_t>(index) < worldCells.size()
                              ? worldCells[static_cast<std::size_t>(index)].Get()
                              : nullptr;
  // An index outside the pages, a missing cell or a cell with no chapter ends the click without a
  // message.
  if (!dm || !cell || !cell->data) return;
  const Content::Chapter& chapter = *cell->data;
  if (!dm->userChapters.IsChapterUnlocked(chapter.basic.id)) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_CHAPTER_LOCKED");
    return;
  }
  // Walks the levels in catalogue order, keeping the last playable one and stopping at the first
  // not completed. With 1 and 2 completed and 3 playable it picks 3; with 3 still closed it stays
  // at 2; with all completed it ends on the last. If not even the first is playable, level 1
  // remains.
  int level = 1;
  for (const GamePlay::ChapterLevel& l : chapter.levels) {
    if (!dm->userChapters.IsLevelPlayable(chapter.basic.id, l.level)) break;
    level = l.level;
    if (dm->userChapters.GetLevelState(chapter.basic.id, l.level) != Data::LevelState::COMPLETED) break;
  }
  // GoGamePlay isn't told the level, so the choice has to be stored before it is called.
  dm->SetCurrentPlay(chapter.basic.id, level);
  UIManager::Instance()->GoGamePlay(Game::TabType::NONE);
}

}  // namespace Tavrin::UI::Lobby
