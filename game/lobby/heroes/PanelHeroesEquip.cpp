// PanelHeroes: wearing and taking off weapons, as the weapon screens ask.
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentPanel.h"
#include "game/lobby/equipment/EquipmentSlot.h"
#include "game/lobby/heroes/HeroCell.h"
#include "game/lobby/heroes/PanelHeroes.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

// Handles a request to wear a weapon on the selected hero. All the checks (owned hero, payload,
// table entry, matching weapon type) come before the first write, so a refusal changes nothing in
// the save.
void PanelHeroes::OnEquip(const engine::Message& message) {
  const HeroCell* cell = _curCell.Get();
  DataManager* dm = DataManager::Current();
  if (!cell || !dm || !cell->IsOwned()) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_UNLOCK_HERO_PLS");
    return;
  }
  Data::UserEquipmentItem* const* data = message.Data<Data::UserEquipmentItem*>();
  if (!data || !*data) return;
  Data::UserEquipmentItem& item = **data;
  const Data::EquipmentItem* entry = dm->equipmentBaseData ? dm->equipmentBaseData->GetBaseItem(item) : nullptr;
  if (!entry) {
    engine::Log::Warning("Weapon {0} is not in the equipment table; it cannot be worn", item.id);
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "SOMETHING_WRONG");
    return;
  }
  const Data::WeaponType heroType = cell->baseData.data.weaponType;
  // A hero of type ALL takes any weapon; the others need the type given in the weapon's table
  // entry, not in the player's item.
  if (heroType != Data::WeaponType::ALL && heroType != entry->weaponType) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_CHOOSE_RIGHT WEAPON");
    return;
  }
  // The old weapon is freed first, so the hero never holds two. If it is the very item being put
  // on, -1 is overwritten again by the next line. An item worn by another hero simply moves over,
  // since it stores one wearer.
  if (Data::UserEquipmentItem* worn = SelectedWeapon()) worn->hero = -1;
  item.hero = cell->baseData.data.id;
  // Saved once, after both items have changed, so the stored data does not show the hero between
  // weapons.
  dm->userEquipments.Save();
  RefreshEquipmentList();
  UpdateCharStats();
  UiSounds::Play(&Audio::AudioController::EquipItem);
}

// Needs no selected hero: the item itself records its wearer, and -1 marks it as free.
void PanelHeroes::OnUnequip(const engine::Message& message) {
  Data::UserEquipmentItem* const* data = message.Data<Data::UserEquipmentItem*>();
  DataManager* dm = DataManager::Current();
  if (!data || !*data || !dm) return;
  UiSounds::Play(&Audio::AudioController::EquipItem);
  (*data)->hero = -1;
  dm->userEquipments.Save();
  UpdateCharStats();
  RefreshEquipmentList();
}

// Goes through the ordinary tab click, so a locked weapons tab gives its usual message and an open
// one stays as it is.
void PanelHeroes::OnShowEquipment(const engine::Message&) { OnTabClicked(1); }

void PanelHeroes::OnUpdateEquipment(const engine::Message& message) {
  Data::UserEquipmentItem* const* data = message.Data<Data::UserEquipmentItem*>();
  const EquipmentSlot* slot = _weaponSlot.Get();
  // Compares addresses, not ids: the numbers are redrawn only when the upgraded weapon is the very
  // item in the slot.
  if (data && slot && slot->itemData == *data) UpdateCharStats();
}

void PanelHeroes::RefreshEquipmentList() {
  if (EquipmentPanel* list = _equipmentTabContent.Get()) list->UpdateUI();
}

}  // namespace Tavrin::UI::Lobby
