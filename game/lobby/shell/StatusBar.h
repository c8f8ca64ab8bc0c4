#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/messages/Messenger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/SingleInstance.h"

namespace Tavrin::UI::Lobby {

/// The lobby's top bar: gem, coin, key and weapon-scroll counters and the
/// settings button. Counters follow the currency messages while the bar is
/// enabled; a message carrying the old amount makes the counter count to the
/// new one, and the currency's icon gives a little punch.
/// What the top bar shows; the home tab shows gems, coins and the settings button.
struct TopBarItems {
  bool gem = true;
  bool gold = true;
  bool settings = true;
  bool keys = false;
  bool scrolls = false;
};

class StatusBar : public engine::Component, public Game::SingleInstance<StatusBar> {
 public:
  engine::Ref<engine::GameObject> btnSetting;
  engine::Ref<engine::GameObject> statusEnerge;
  engine::Ref<engine::ui::Label> txtEnergy;
  engine::Ref<engine::GameObject> statusGem;
  engine::Ref<engine::ui::Label> txtGem;
  engine::Ref<engine::ui::Image> _imgGem;
  engine::Ref<engine::GameObject> statusGold;
  engine::Ref<engine::ui::Label> txtGold;
  engine::Ref<engine::ui::Image> _imgGold;
  engine::Ref<engine::GameObject> statusKeys;
  engine::Ref<engine::ui::Label> txtBKey, txtSKey, txtGKey, txtEpicKey;
  engine::Ref<engine::GameObject> statusScroll;
  engine::Ref<engine::ui::Label> _txtScroll;

  void UpdateAllValues();
  void UpdateGem(const engine::Message& message);
  void UpdateCoin(const engine::Message& message);
  void UpdateTreasureValues(const engine::Message& message);
  void UpdateTreasureValues();
  void UpdateWeaponScrollValue(const engine::Message& message);
  /// Shows or hides the counters and the settings button (the energy counter keeps its scene state).
  void SetTopBarStatus(const TopBarItems& items);
  void ShowGem(bool show);
  void ShowGold(bool show);
  void ShowSettingButton(bool show);
  void ShowEnerge(bool /*show*/) {}

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Counts the label from the message's amount (or sets it) and punches the icon.
  static void ShowCurrency(const engine::Message& message, engine::ui::Label* label, engine::ui::Image* icon,
                           int current);
};

}  // namespace Tavrin::UI::Lobby
