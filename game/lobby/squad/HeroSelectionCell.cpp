/*
 * Builds the hero cell's objects in code and fills them with one hero's data. BuildCell creates
 * the icon, level text and squad mark and ties them to the component's references, Template offers
 * that as a prefab, and SetData writes a hero into a cell made from it.
 */
#include "game/lobby/squad/HeroSelectionCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/data/DataManager.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr engine::Vec2 CELL_SIZE{200, 210};

void BuildCell(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->sizeDelta = CELL_SIZE;
  Look::Panel(root, Look::SKY, 40, 7);
  Look::Shine(root, 32, 0.35f);
  auto* cell = root.AddComponent<HeroSelectionCell>();
  cell->buttonAnimType = ButtonAnimationtype::Back;
  auto* icon =
      Look::Node(root, "Icon", {0.5f, 0.5f}, {0, 16}, {140, 140})->gameObject().AddComponent<engine::ui::Image>();
  icon->preserveAspect = true;
  // The picture takes no pointer hits, so a press on it reaches the cell, which is the button. The
  // check mark is set up the same way.
  icon->raycastTarget = false;
  cell->_imgIcon = icon;
  cell->_txtLevel = Look::Text(Look::Node(root, "Level", {0.5f, 0}, {0, 30}, {180, 48})->gameObject(), "Text", "", 34,
                               engine::Color::White(), true);
  engine::GameObject& mark = Look::Node(root, "InSquad", {1, 1}, {-30, -30}, {64, 64})->gameObject();
  auto* check = mark.AddComponent<engine::ui::Image>();
  check->sprite = "check";
  check->preserveAspect = true;
  check->raycastTarget = false;
  cell->selected = &mark;
}

}  // namespace

const engine::Prefab& HeroSelectionCell::Template() {
  // Made on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const engine::Prefab prefab{"HeroSelectionCell", BuildCell};
  return prefab;
}

void HeroSelectionCell::SetData(const Data::UserHeroBasic& hero) {
  // Stored before the DataManager is looked up, so the cell knows its hero even when nothing can
  // be shown.
  _hero = hero;
  DataManager* dm = DataManager::Current();
  if (!dm) return;
  if (engine::GameObject* mark = selected.Get()) mark->SetActive(dm->userHeroSlots.GetSlot(hero.id) != nullptr);
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = fmt::format("Lv. {0}", hero.level);
  // A missing table or an id without an entry gives null, and the icon then keeps the sprite it
  // had.
  const Data::UnitDataDetail* base = dm->charBaseData ? dm->charBaseData->GetData(hero.id) : nullptr;
  if (engine::ui::Image* icon = _imgIcon.Get(); icon && base) icon->sprite = base->data.avatarSmall;
}

}  // namespace Tavrin::UI::Lobby
