/*
 * Builds a day's card with a fixed row of reward slots and fills it from a gift. The template
 * makes the slots once, hidden; SetData then stores a copy of the gift, from which the label and
 * the slots are filled.
 */
#include "game/lobby/daily/DailyGiftCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "game/lobby/daily/DailyGiftItem.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;
using engine::Vec2;

namespace {

constexpr Vec2 CELL_SIZE{900, 230};
constexpr int ITEM_SLOTS = 3;

void BuildCell(engine::GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->sizeDelta = CELL_SIZE;
  auto* cell = root.AddComponent<DailyGiftCell>();
  cell->_imgBG = Look::Panel(root, Look::CREAM, 44, 7);
  cell->_imgBG->raycastTarget = false;
  Look::Shine(root, 36, 0.3f);

  engine::ui::RectTransform* day = Look::Node(root, "Day", {0, 0.5f}, {140, 0}, {220, 170});
  Look::Panel(day->gameObject(), Look::PURPLE, 36, 6, false)->raycastTarget = false;
  cell->_txtDay = Look::Text(day->gameObject(), "Text", "", 50, engine::Color::White(), true);

  engine::ui::RectTransform* items = Look::Node(root, "Items", {0, 0.5f}, {580, 0}, {600, 180});
  // The slots stand at x 95, 290 and 485; each is 170 wide, so a step of 195 leaves a gap of 25.
  for (int i = 0; i < ITEM_SLOTS; ++i)
    cell->_items.emplace_back(DailyGiftItem::Create(items->gameObject(), {95.0f + 195.0f * static_cast<float>(i), 0}));
}

}  // namespace

const engine::Prefab& DailyGiftCell::Template() {
  static const engine::Prefab prefab{"DailyGiftCell", BuildCell};
  return prefab;
}

void DailyGiftCell::SetData(int day, const Data::DailyGift& gift) {
  _gift = gift;
  // The copy takes the day passed in, so the label follows the caller's count and not the day held
  // in the gift.
  _gift.day = day;
  SetupUI();
  SetupRewards();
}

void DailyGiftCell::SetupUI() {
  if (engine::ui::Label* day = _txtDay.Get())
    day->text = fmt::format("{0} {1}", engine::Localization::Shared().Get("DAY"), _gift.day);
}

void DailyGiftCell::SetupRewards() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    DailyGiftItem* item = _items[i].Get();
    if (!item) continue;
    // With two rewards, slots 0 and 1 are filled and slot 2 is hidden. The row never grows beyond
    // the slots the template made.
    if (i < _gift.rewards.size())
      item->SetData(_gift.rewards[i]);
    else
      item->gameObject().SetActive(false);
  }
}

}  // namespace Tavrin::UI::Lobby
