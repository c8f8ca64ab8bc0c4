/*
 * Labels are filled along two routes: Start reads every shown amount from the DataManager, and
 * currency messages refresh single counters between OnEnable and OnDisable. A handler takes the
 * current amount from the DataManager, not from the message; for gems and coins the message may
 * add the number to count from. Those two share ShowCurrency, which owns the count and the icon
 * punch, while key and scroll labels are set at once. Visibility is separate: SetTopBarStatus and
 * the Show methods switch objects on or off and touch no amounts.
 */
#include "game/lobby/shell/StatusBar.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/data/tables/GameConstant.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, int value) {
  // A reference with nothing behind it is skipped, so a bar built without some counter still
  // updates the others.
  if (engine::ui::Label* l = label.Get()) l->text = std::to_string(value);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

void StatusBar::Awake() { Claim(this); }

void StatusBar::OnDestroy() { Release(this); }

void StatusBar::OnEnable() {
  engine::Messenger& m = engine::Messenger::Get();
  m.AddListener(GameEvents::UPDATE_CURRENCY_GEM, this, &StatusBar::UpdateGem);
  m.AddListener(GameEvents::UPDATE_CURRENCY_COIN, this, &StatusBar::UpdateCoin);
  m.AddListener(GameEvents::UPDATE_TREASURE_KEY, this, &StatusBar::UpdateTreasureValues);
  m.AddListener(GameEvents::UPDATE_WEAPON_SCROLL, this, &StatusBar::UpdateWeaponScrollValue);
}

// Mirrors OnEnable pair by pair: a message added there needs its removal here, or the disabled bar
// would keep answering it.
void StatusBar::OnDisable() {
  engine::Messenger& m = engine::Messenger::Get();
  m.RemoveListener(GameEvents::UPDATE_CURRENCY_GEM, this, &StatusBar::UpdateGem);
  m.RemoveListener(GameEvents::UPDATE_CURRENCY_COIN, this, &StatusBar::UpdateCoin);
  m.RemoveListener(GameEvents::UPDATE_TREASURE_KEY, this, &StatusBar::UpdateTreasureValues);
  m.RemoveListener(GameEvents::UPDATE_WEAPON_SCROLL, this, &StatusBar::UpdateWeaponScrollValue);
}

void StatusBar::Start() {
  UpdateAllValues();
  UpdateTreasureValues();
}

void StatusBar::UpdateAllValues() {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  // Energy is shown in whole hundreds and the rest is dropped, so a stored 1250 reads as 12.
  SetText(txtEnergy, dm->GetEnergy() / 100);
  SetText(txtGem, dm->GetGem());
  SetText(txtGold, dm->GetCoin());
  SetText(_txtScroll, dm->userBasicData.weaponScroll);
}

void StatusBar::ShowCurrency(const engine::Message& message, engine::ui::Label* label, engine::ui::Image* icon,
                             int current) {
  if (label) {
    // The count is registered under the label, so a new change can stop the one still running.
    // Without this two counts would write the same text in turn.
    engine::Tweens::Kill(label);
    if (message.data.has_value()) {
      const int* from = message.Data<int>();
      // With 100 in the message and 150 owned, the label runs from 100 to 150 in 0.3 seconds. When
      // the data can't be read as an int, the count starts and ends at the current amount.
      engine::Tweens::Counter(from ? *from : current, current, 0.3f,
                              [label](int value) { label->text = std::to_string(value); })
          .SetTarget(label)
          .SetUpdate(true);
    } else {
      label->text = std::to_string(current);
    }
  }
  if (icon) {
    // The earlier punch is ended first, so quick changes don't pile up on one icon.
    engine::DOKill(icon->transform(), true);
    engine::DOPunchScale(icon->transform(), Data::GameConstant::punchUp, 0.3f, 1, 0.2f);
  }
}

void StatusBar::UpdateGem(const engine::Message& message) {
  if (const DataManager* dm = DataManager::Current()) ShowCurrency(message, txtGem.Get(), _imgGem.Get(), dm->GetGem());
}

void StatusBar::UpdateCoin(const engine::Message& message) {
  if (const DataManager* dm = DataManager::Current())
    ShowCurrency(message, txtGold.Get(), _imgGold.Get(), dm->GetCoin());
}

void StatusBar::UpdateTreasureValues(const engine::Message&) { UpdateTreasureValues(); }

void StatusBar::UpdateTreasureValues() {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  SetText(txtBKey, dm->GetTreasureKey(Data::TreasureType::BRONZE));
  SetText(txtSKey, dm->GetTreasureKey(Data::TreasureType::SILVER));
  SetText(txtGKey, dm->GetTreasureKey(Data::TreasureType::GOLD));
  SetText(txtEpicKey, dm->GetTreasureKey(Data::TreasureType::EPIC));
}

void StatusBar::UpdateWeaponScrollValue(const engine::Message&) {
  if (const DataManager* dm = DataManager::Current()) SetText(_txtScroll, dm->userBasicData.weaponScroll);
}

// Each field is applied on every call, and a field the caller leaves out takes the default of
// TopBarItems: {.scrolls = true} also shows gems, gold and the settings button, and hides the
// keys.
void StatusBar::SetTopBarStatus(const TopBarItems& items) {
  ShowGem(items.gem);
  ShowGold(items.gold);
  ShowSettingButton(items.settings);
  Show(statusKeys, items.keys);
  Show(statusScroll, items.scrolls);
}

void StatusBar::ShowGem(bool show) { Show(statusGem, show); }
void StatusBar::ShowGold(bool show) { Show(statusGold, show); }
void StatusBar::ShowSettingButton(bool show) { Show(btnSetting, show); }

}  // namespace Tavrin::UI::Lobby
