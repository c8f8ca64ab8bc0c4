/*
 * Shows the selected weapon place in one of two states, empty or filled, on a single button.
 * SetData stores the record and UpdateUI looks it up in the equipment table; whatever cannot be
 * resolved ends in SetEmpty. Each state brings its own frame colours and its own click action, so
 * a switch has to replace both. The slot points to the player's record without owning it.
 */
#include "game/lobby/equipment/EquipmentSlot.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/messages/Messenger.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentItemCell.h"
#include "game/lobby/equipment/ItemDetailPopup.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

EquipmentSlot* EquipmentSlot::Create(engine::GameObject& parent, engine::Vec2 position) {
  ButtonBase* button = Look::Button(parent, "WeaponSlot", {0.5f, 0.5f}, position, {170, 170}, "", Look::SKY);
  button->buttonAnimType = ButtonAnimationtype::Back;
  engine::GameObject& root = button->gameObject();
  auto* slot = root.AddComponent<EquipmentSlot>();
  slot->_btnBase = button;
  // The frame is the button's own image, so recolouring it recolours the whole button.
  slot->_imgFrame = root.GetComponent<engine::ui::Image>();

  engine::GameObject& empty = Look::Fill(root, "Empty")->gameObject();
  auto* silhouette =
      Look::Node(empty, "Icon", {0.5f, 0.5f}, {}, {110, 110})->gameObject().AddComponent<engine::ui::Image>();
  silhouette->sprite = "bow";
  silhouette->preserveAspect = true;
  silhouette->raycastTarget = false;
  silhouette->color = {60, 70, 110, 110};
  Look::Text(Look::Node(empty, "Plus", {0.5f, 0.5f}, {}, {100, 100})->gameObject(), "Text", "+", 90,
             engine::Color::White(), true);
  // Attached to the root, outside both the Empty and the Item subtree, so the caption stays in
  // either state.
  Look::Text(Look::Node(root, "Caption", {0.5f, 0}, {0, -24}, {200, 44})->gameObject(), "Text",
             engine::Localization::Shared().Get("WEAPON_SLOT"), 34, Look::INK, false);
  slot->_trsEmpty = &empty;

  engine::GameObject& item = Look::Fill(root, "Item")->gameObject();
  auto* icon =
      Look::Node(item, "Icon", {0.5f, 0.5f}, {0, 14}, {118, 118})->gameObject().AddComponent<engine::ui::Image>();
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  slot->_imgIcon = icon;
  slot->_txtLevel = Look::Text(Look::Node(item, "Level", {0.5f, 0}, {0, 28}, {160, 44})->gameObject(), "Text", "", 34,
                               engine::Color::White(), true);
  slot->_trsItem = &item;
  return slot;
}

// Also drops the record, so a slot that fell back to empty stays so until SetData is called again.
void EquipmentSlot::SetEmpty() {
  itemData = nullptr;
  if (ButtonBase* button = _btnBase.Get()) {
    // Listeners add up, so the old one is removed first. Otherwise one press would run an action
    // for every earlier refresh.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { engine::Messenger::Get().Broadcast(GameEvents::SHOW_EQUIPMENT); });
  }
  if (engine::ui::Image* frame = _imgFrame.Get()) {
    // Undoes the rarity colours that a weapon shown before has left on the frame.
    frame->shape.fill = Look::SKY.top;
    frame->shape.fillTo = Look::SKY.bottom;
  }
  if (engine::GameObject* empty = _trsEmpty.Get()) empty->SetActive(true);
  if (engine::GameObject* item = _trsItem.Get()) item->SetActive(false);
}

// Null is allowed and empties the slot. The pointer itself is kept, so the record must stay in
// place while it is shown.
void EquipmentSlot::SetData(Data::UserEquipmentItem* item) {
  itemData = item;
  UpdateUI();
}

void EquipmentSlot::UpdateUI() {
  const DataManager* dm = DataManager::Current();
  const auto [entry, rarity] = dm && dm->equipmentBaseData && itemData
                                   ? dm->equipmentBaseData->GetBaseItemStat(*itemData)
                                   : std::pair<const Data::EquipmentItem*, const Data::RarityStat*>{nullptr, nullptr};
  // Covers a missing data manager, table or record as well as a weapon the table does not list.
  if (!entry) return SetEmpty();
  if (ButtonBase* button = _btnBase.Get()) {
    button->onClick.RemoveAllListeners();
    // Captures the slot, not the weapon, so a press opens whatever itemData holds at that time.
    button->onClick.AddListener([this] { ShowItem(); });
  }
  if (engine::ui::Image* frame = _imgFrame.Get()) {
    const Look::Palette look = RarityPalette(rarity->Color);
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = entry->icon;
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = fmt::format("Lv.{0}", itemData->level);
  if (engine::GameObject* empty = _trsEmpty.Get()) empty->SetActive(false);
  if (engine::GameObject* item = _trsItem.Get()) item->SetActive(true);
}

void EquipmentSlot::ShowItem() {
  // Sent before the checks, so the list opens even when the popup cannot.
  engine::Messenger::Get().Broadcast(GameEvents::SHOW_EQUIPMENT);
  const DataManager* dm = DataManager::Current();
  ItemDetailPopup* popup = ItemDetailPopup::Instance();
  if (!popup || !itemData || !dm || !dm->equipmentBaseData) return;
  // Looked up anew at the press, since the slot keeps only the record and not its table rows.
  const auto [entry, rarity] = dm->equipmentBaseData->GetBaseItemStat(*itemData);
  // The weapon in the slot is passed as worn, and with no list cell, because the call does not
  // come from the list.
  if (entry) popup->Open(*itemData, {entry, rarity}, true, nullptr);
}

}  // namespace Tavrin::UI::Lobby
