/*
 * Draws one owned weapon and opens its details on a click. SetData looks up the weapon's table
 * entry and rarity, then UpdateUI paints them and compares the weapon with the hero selected at
 * that moment. The result, _suitable, is what both pointer handlers go by, so it is only as fresh
 * as the last UpdateUI. The cell keeps plain pointers to the record and the table rows and owns
 * none of them, so they must outlive it.
 */
#include "game/lobby/equipment/EquipmentItemCell.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentOrder.h"
#include "game/lobby/equipment/ItemDetailPopup.h"
#include "game/lobby/heroes/PanelHeroes.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr engine::Vec2 CELL_SIZE{200, 220};

void BuildCell(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->sizeDelta = CELL_SIZE;
  engine::ui::Image* frame = Look::Panel(root, Look::GREY, 36, 7);
  Look::Shine(root, 30, 0.35f);
  auto* cell = root.AddComponent<EquipmentItemCell>();
  cell->buttonAnimType = ButtonAnimationtype::Back;
  cell->_imgFrame = frame;

  auto* icon =
      Look::Node(root, "Icon", {0.5f, 0.5f}, {0, 16}, {130, 130})->gameObject().AddComponent<engine::ui::Image>();
  icon->preserveAspect = true;
  // The picture takes no presses itself, so they reach the cell beneath. The veil and the marks do
  // the same.
  icon->raycastTarget = false;
  cell->_imgIcon = icon;

  engine::GameObject& level = Look::Node(root, "Level", {0.5f, 0}, {0, 34}, {180, 50})->gameObject();
  cell->_txtlevel = Look::Text(level, "Text", "", 36, engine::Color::White(), true);

  engine::GameObject& unusable = Look::Fill(root, "NotSuitable")->gameObject();
  auto* veil = unusable.AddComponent<engine::ui::Image>();
  veil->type = engine::ui::ImageType::Sliced;
  // The same 36 as the frame's, so the veil follows its rounded corners.
  veil->cornerRadius = 36;
  veil->shape = engine::ShapeStyle::Solid({40, 30, 60, 150});
  veil->raycastTarget = false;
  engine::GameObject& cross = Look::Node(unusable, "Mark", {1, 1}, {-36, -36}, {56, 56})->gameObject();
  Look::Panel(cross, Look::RED, 28, 5, false)->raycastTarget = false;
  Look::Text(cross, "Text", "x", 40, engine::Color::White(), true);
  // The cross is a child of the veil, so switching this one object shows or hides both.
  cell->_transNotSuitable = &unusable;

  engine::GameObject& worn = Look::Node(root, "Equipped", {0, 1}, {40, -34}, {64, 50})->gameObject();
  Look::Panel(worn, Look::GREEN, 24, 5, false)->raycastTarget = false;
  Look::Text(worn, "Text", "E", 36, engine::Color::White(), true);
  cell->_transEquipped = &worn;
}

// Moves each channel the given share, 0 to 1, of its way to white: 100 at 0.45 becomes 100 + 155 *
// 0.45 = 169 after truncation. The result is opaque whatever the input's alpha.
engine::Color Lighter(engine::Color c, float share) {
  auto mix = [share](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * share); };
  return {mix(c.r), mix(c.g), mix(c.b), 255};
}

}  // namespace

// EquipmentSlot uses this as well, so a weapon has the same frame colours in the list and in the
// slot.
Look::Palette RarityPalette(engine::Color color) { return {Lighter(color, 0.45f), color}; }

// Built on the first call and shared afterwards, so the reference stays valid while the program
// runs.
const engine::Prefab& EquipmentItemCell::Template() {
  static const engine::Prefab prefab{"EquipmentItemCell", BuildCell};
  return prefab;
}

void EquipmentItemCell::SetData(Data::UserEquipmentItem& item) {
  saveInfo = &item;
  const DataManager* dm = DataManager::Current();
  // Cleared first, so that without a data manager or table no pair of an earlier weapon remains.
  entry = nullptr;
  rarity = nullptr;
  if (dm && dm->equipmentBaseData) std::tie(entry, rarity) = dm->equipmentBaseData->GetBaseItemStat(item);
  UpdateUI();
}

void EquipmentItemCell::UpdateUI() {
  if (!entry || !saveInfo) {
    if (saveInfo)
      engine::Log::Once(engine::LogLevel::Warning,
                        fmt::format("Weapon {0} is not in the equipment table; the list leaves it out", saveInfo->id));
    // EquipmentPanel checks for this inactive state and gives the cell no place in the grid.
    // Nothing here activates the cell again; the panel makes new cells on every rebuild.
    gameObject().SetActive(false);
    return;
  }
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = entry->icon;
  if (engine::ui::Image* frame = _imgFrame.Get(); frame && rarity) {
    const Look::Palette look = RarityPalette(rarity->Color);
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
  if (engine::ui::Label* level = _txtlevel.Get()) level->text = fmt::format("lv. {0}", saveInfo->level);
  const PanelHeroes* heroes = PanelHeroes::Instance();
  const Data::UnitDataDetail* hero = heroes ? heroes->GetCurSelectedHero() : nullptr;
  // With no hero selected this is false for every weapon, so all carry the marker and ignore
  // presses.
  _suitable = IsSuitable(hero ? std::optional(hero->data.weaponType) : std::nullopt, entry->weaponType);
  if (engine::GameObject* marker = _transNotSuitable.Get()) marker->SetActive(!_suitable);
  // Set for a weapon worn by any hero, not just the selected one.
  if (engine::GameObject* marker = _transEquipped.Get()) marker->SetActive(saveInfo->hero > 0);
}

// Stopped here as well as in the click, so an unusable weapon does not react to being pressed.
void EquipmentItemCell::OnPointerDown(engine::ui::PointerEventData& data) {
  if (_suitable) ButtonBase::OnPointerDown(data);
}

void EquipmentItemCell::OnPointerClick(engine::ui::PointerEventData& data) {
  if (!_suitable || !CanClick()) return;
  ButtonBase::OnPointerClick(data);
  // The popup handed over by the panel comes first, the shared instance is the fallback. It also
  // receives this cell, which the equipment slot cannot offer.
  ItemDetailPopup* popup = _detailPopup ? _detailPopup.Get() : ItemDetailPopup::Instance();
  if (popup && saveInfo && entry && rarity) popup->Open(*saveInfo, {entry, rarity}, saveInfo->hero > 0, this);
}

}  // namespace Tavrin::UI::Lobby
