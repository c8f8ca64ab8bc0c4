/*
 * Rebuilds the grid of owned weapons from scratch on each refresh. Start, a later OnEnable and two
 * equipment messages all lead to UpdateUI, which drops the old cells, sorts the records for the
 * selected hero and places a new cell for each weapon that has a table entry. The cells point into
 * the player's records, so a change to that list has to be followed by a refresh.
 */
#include "game/lobby/equipment/EquipmentPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentItemCell.h"
#include "game/lobby/equipment/EquipmentOrder.h"
#include "game/lobby/heroes/PanelHeroes.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr engine::Vec2 CELL_STEP{225, 245};
constexpr float PADDING = 20;

}  // namespace

void EquipmentPanel::Start() {
  PanelBase::Start();
  started_ = true;
  UpdateUI();
}

void EquipmentPanel::OnEnable() {
  engine::Messenger& messenger = engine::Messenger::Get();
  messenger.AddListener(GameEvents::EQUIPMENT_CHANGED_INFO, this, &EquipmentPanel::OnChangedEquipment);
  messenger.AddListener(GameEvents::UPGRADE_EQUIPMENT, this, &EquipmentPanel::OnChangedEquipment);
  // Skipped until Start has run, as Start does the first build itself.
  if (started_) UpdateUI();
}

// Mirrors OnEnable, so a disabled panel does no rebuilds; the next OnEnable catches up.
void EquipmentPanel::OnDisable() {
  engine::Messenger& messenger = engine::Messenger::Get();
  messenger.RemoveListener(GameEvents::EQUIPMENT_CHANGED_INFO, this, &EquipmentPanel::OnChangedEquipment);
  messenger.RemoveListener(GameEvents::UPGRADE_EQUIPMENT, this, &EquipmentPanel::OnChangedEquipment);
}

void EquipmentPanel::OnChangedEquipment(const engine::Message&) { UpdateUI(); }

void EquipmentPanel::UpdateUI() {
  for (const auto& cell : _cells)
    if (EquipmentItemCell* c = cell.Get()) engine::Destroy(&c->gameObject());
  // Emptied before the checks below, so a failed refresh leaves no stale cells.
  _cells.clear();
  DataManager* dm = DataManager::Current();
  engine::ui::RectTransform* content = _scrollRectContent.Get();
  if (!dm || !dm->equipmentBaseData || !content || !_baseCell) {
    engine::Log::Error("EquipmentPanel: no player data, equipment table, list or cell template; the list stays empty");
    return;
  }
  const PanelHeroes* heroes = PanelHeroes::Instance();
  const Data::UnitDataDetail* hero = heroes ? heroes->GetCurSelectedHero() : nullptr;
  const auto heroType = hero ? std::optional(hero->data.weaponType) : std::nullopt;
  int shown = 0;
  for (Data::UserEquipmentItem* item : SortForHero(dm->userEquipments.items, heroType, *dm->equipmentBaseData)) {
    engine::GameObject* object = engine::Instantiate(*_baseCell, {}, 0, &content->gameObject());
    object->name = fmt::format("Weapon_{0}", _cells.size());  // its place in the order
    auto* cell = object->GetComponent<EquipmentItemCell>();
    cell->_detailPopup = _detailPopup;
    cell->SetData(*item);
    // Hidden cells are kept too, so that the next rebuild destroys them. The names therefore count
    // them, while shown does not.
    _cells.emplace_back(cell);
    if (!object->activeSelf()) continue;  // no table entry: left out
    auto* rect = object->GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Centres the columns around 0: with four of them the factors run from -1.5 to 1.5. The sixth
    // visible weapon (shown = 5) is in column 1 of row 1, at x = -112.5 and y = -20 - 245 * 1.5 =
    // -387.5.
    const float column = static_cast<float>(shown % COLUMNS) - (COLUMNS - 1) * 0.5f;
    const float row = static_cast<float>(shown / COLUMNS);
    rect->anchoredPosition = {column * CELL_STEP.x, -PADDING - CELL_STEP.y * (row + 0.5f)};
    ++shown;
  }
  // Rounds up: 5 weapons need (5 + 3) / 4 = 2 rows, which makes the content 40 + 490 = 530 high.
  const int rows = (shown + COLUMNS - 1) / COLUMNS;
  // Grows downwards from the top edge, as the scroll view expects.
  content->SetAnchors({0, 1}, {1, 1});
  content->pivot = {0.5f, 1};
  // The anchors span the parent's width, so 0 here means exactly that width.
  content->sizeDelta = {0, 2 * PADDING + CELL_STEP.y * static_cast<float>(rows)};
  if (engine::GameObject* hint = _emptyHint.Get()) hint->SetActive(shown == 0);
}

}  // namespace Tavrin::UI::Lobby
