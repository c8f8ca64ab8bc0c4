/*
 * Keeps the squad places and the hero list in step with the stored squad. Taps, the confirm popup
 * and the SQUAD_ADD_HERO message change the data first and then call UpdateUI, which refills the
 * places and cells from DataManager instead of patching single cards. A tapped place becomes
 * selectedSlotButton, and a later tap in the list puts its hero there.
 */
#include "game/lobby/squad/PanelFormation.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/squad/HeroSelectionCell.h"
#include "game/lobby/squad/HeroSlotButton.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr int COLUMNS = 4;
constexpr engine::Vec2 CELL_STEP{225, 230};
constexpr float PADDING = 20;

}  // namespace

void PanelFormation::Start() {
  engine::Messenger::Get().AddListener(GameEvents::SQUAD_ADD_HERO, this, &PanelFormation::OnAddHero);
  // Lets OnDestroy unsubscribe only if Start has run.
  subscribed_ = true;
  if (ButtonBase* close = _btnCloseList.Get()) close->onClick.AddListener([this] { onCloseListClicked(); });
  for (const auto& slot : _slots)
    if (HeroSlotButton* button = slot.Get()) button->onClick.AddListener([this, button] { onSlotClicked(*button); });
  if (engine::ui::RectTransform* list = _scrollHero.Get()) {
    list->anchoredPosition = _listHiddenAt;
    list->gameObject().SetActive(false);
  }
  PanelBase::Start();
  UpdateUI();
}

void PanelFormation::OnDestroy() {
  if (subscribed_)
    engine::Messenger::Get().RemoveListener(GameEvents::SQUAD_ADD_HERO, this, &PanelFormation::OnAddHero);
}

void PanelFormation::Open() {
  UpdateUI();
  PanelBase::Open();
}

void PanelFormation::UpdateUI() {
  DataManager* dm = DataManager::Current();
  if (!dm) return;
  const std::vector<Data::HeroSlot>& slots = dm->userHeroSlots.slots;
  // Places and buttons pair up by position, and the shorter of the two lists sets the end.
  for (std::size_t i = 0; i < slots.size() && i < _slots.size(); ++i) {
    HeroSlotButton* button = _slots[i].Get();
    if (!button) continue;
    const Data::HeroSlot& slot = slots[i];
    const bool known = dm->charBaseData && dm->charBaseData->GetData(slot.heroId);
    if (slot.heroId > 0 && !known)
      engine::Log::Once(engine::LogLevel::Warning,
                        fmt::format("Squad place {0} names hero {1}, which the hero table does not have; shown empty",
                                    slot.slot, slot.heroId));
    // Covers both a free place, whose hero id is below 1, and a hero the table lacks. The second
    // is only drawn as empty; its stored id stays as it is.
    if (slot.heroId < 1 || !known) {
      button->SetEmpty(slot);
      continue;
    }
    // Copied out because the listener outlives this loop, while slot refers into the stored list.
    const int place = slot.slot;
    button->SetData(slot, [this, place] { AskToRemove(place); });
  }

  engine::ui::RectTransform* content = _scrollHeroContent.Get();
  std::size_t shown = 0;
  for (const Data::UserHeroBasic& hero : dm->userHeroes.heroes) {
    if (!dm->charBaseData || !dm->charBaseData->GetData(hero.id)) {
      engine::Log::Once(
          engine::LogLevel::Warning,
          fmt::format("The roster holds hero {0}, which the hero table does not have; left out", hero.id));
      continue;
    }
    // Cells are reused by position, so new ones are made only when the roster has outgrown them.
    // The count skips heroes without a table entry, which leaves no gap in the grid.
    HeroSelectionCell* cell = shown < _heroCells.size() ? _heroCells[shown].Get() : nullptr;
    if (!cell) {
      if (!content || !_heroCellPrefab) break;
      engine::GameObject* object = engine::Instantiate(*_heroCellPrefab, {}, 0, &content->gameObject());
      cell = object->GetComponent<HeroSelectionCell>();
      _heroCells.emplace_back(cell);
      object->SetActive(true);
    }
    cell->gameObject().name = fmt::format("SquadHero_{0}", hero.id);
    cell->SetData(hero);
    const int id = hero.id;
    // A reused cell may still carry another hero's listener. The new one keeps the id and looks
    // the hero up again on the tap, since a reference into the roster could be stale by then.
    cell->onClick.RemoveAllListeners();
    cell->onClick.AddListener([this, id] {
      if (const DataManager* data = DataManager::Current())
        if (const Data::UserHeroBasic* owned = data->userHeroes.GetHero(id)) OnHeroCellClicked(*owned);
    });
    PlaceCell(*cell, shown++);
  }
  if (content) {
    // Adding COLUMNS - 1 rounds the row count up: 9 heroes give 12 / 4 = 3 rows and a height of 2
    // * 20 + 3 * 230 = 730.
    const auto rows = static_cast<float>((shown + COLUMNS - 1) / COLUMNS);
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 2 * PADDING + CELL_STEP.y * rows};
  }
}

// Centres the cell in its grid square, measured from the top middle of the content, with y
// negative going down. Index 5 is column 1, row 1: x = (1 - 1.5) * 225 = -112.5 and y = -20 - 230
// * 1.5 = -365.
void PanelFormation::PlaceCell(HeroSelectionCell& cell, std::size_t index) {
  auto* rect = cell.gameObject().GetComponent<engine::ui::RectTransform>();
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  const float column = static_cast<float>(index % COLUMNS) - (COLUMNS - 1) * 0.5f;
  const auto row = static_cast<float>(index / COLUMNS);
  rect->anchoredPosition = {column * CELL_STEP.x, -PADDING - CELL_STEP.y * (row + 0.5f)};
}

void PanelFormation::onSlotClicked(HeroSlotButton& button) {
  if (HeroSlotButton* previous = selectedSlotButton.Get(); previous && previous != &button)
    previous->SetSelected(false);
  selectedSlotButton = &button;
  button.SetSelected(true);
  if (!showingList) SlideList(true);
}

void PanelFormation::onCloseListClicked() {
  if (HeroSlotButton* selected = selectedSlotButton.Get()) selected->SetSelected(false);
  if (showingList) SlideList(false);
}

void PanelFormation::SlideList(bool show) {
  showingList = show;
  engine::ui::RectTransform* list = _scrollHero.Get();
  if (!list) return;
  // Stops a slide still under way: two would pull at the same position, and an unfinished hide
  // could switch the list off after it was reopened.
  engine::Tweens::Kill(list);
  if (show) list->gameObject().SetActive(true);
  engine::Tween slide = engine::ui::DOAnchorPos(*list, show ? _listShownAt : _listHiddenAt, LIST_SLIDE);
  slide.SetEase(show ? engine::Ease::OutBack : engine::Ease::InCubic).SetUpdate(true);
  if (!show) slide.OnComplete([list] { list->gameObject().SetActive(false); });
}

void PanelFormation::OnHeroCellClicked(const Data::UserHeroBasic& hero) {
  HeroSlotButton* slot = selectedSlotButton.Get();
  if (!slot) return;
  slot->SetHero(hero.id);
  UpdateUI();
}

void PanelFormation::AskToRemove(int slot) {
  const engine::Localization& terms = engine::Localization::Shared();
  // Nothing changes until the player confirms. The place is then found by its slot number, and -1
  // marks it free, which UpdateUI recognises as an id below 1.
  UIManager::Instance()->ShowConfirmPopup(
      terms.Get("WARNING_ARE_YOU_SURE"), terms.Get("OK"), terms.Get("CANCEL"),
      [this, slot] {
        DataManager* dm = DataManager::Current();
        if (!dm) return;
        for (Data::HeroSlot& place : dm->userHeroSlots.slots)
          if (place.slot == slot) place.heroId = -1;
        dm->userHeroSlots.Save();
        UpdateUI();
      },
      nullptr);
}

void PanelFormation::OnAddHero(const engine::Message& message) {
  const int* hero = message.Data<int>();
  if (hero && *hero > 0) AddHeroToSquad(*hero);
}

// The checks go from not owned to already in the squad to squad full, and each shows its own
// message and returns. SetSlot is thus reached only with an owned hero who has no place yet, and a
// free place for him.
void PanelFormation::AddHeroToSquad(int hero) {
  DataManager* dm = DataManager::Current();
  if (hero <= 0 || !dm) return;
  const engine::Localization& terms = engine::Localization::Shared();
  if (!dm->userHeroes.HeroExisted(hero)) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_RECRUIT_HERO_FIRST");
    return;
  }
  if (dm->userHeroSlots.GetSlot(hero)) {
    UIManager::Instance()->ShowConfirmPopup(terms.Get("WARNING_HERO_IN_SQUAD"), terms.Get("OK"), "", nullptr, nullptr);
    return;
  }
  if (dm->userHeroSlots.IsAllSlotsExisted()) {
    UIManager::Instance()->ShowConfirmPopup(terms.Get("WARNING_HERO_SLOTS_FULL"), terms.Get("OK"), "", nullptr,
                                            nullptr);
    return;
  }
  Data::HeroSlot* empty = dm->userHeroSlots.GetEmptySlot();
  if (!empty) {
    engine::Log::Info("newSlot is null");
    return;
  }
  dm->userHeroSlots.SetSlot(empty->slot, hero);
  Services::AnalyticsManager::LogChangedFormation();
  UpdateUI();
}

}  // namespace Tavrin::UI::Lobby
