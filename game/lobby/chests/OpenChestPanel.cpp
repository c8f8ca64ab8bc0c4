/*
 * Opens a chest and plays its reveal. Open checks the offer, remembers it with its chest kind and
 * calls GenerateChest, which has OpenChest pay and draw, fills in the weapon, reprices the button
 * and starts the animation. Opening again goes straight to GenerateChest with the remembered offer
 * and a reduced gem price. The weapon is already stored when the animation starts, so cutting the
 * reveal short loses nothing.
 */
#include "game/lobby/chests/OpenChestPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentItemCell.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"

namespace Tavrin::UI::Lobby {

using Data::TreasureType;
using GamePlay::DataManager;

namespace {

// The sprite is set even when the image stays hidden, so the open chest has its picture ready
// before the reveal shows it.
void ShowSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite, bool visible) {
  if (engine::ui::Image* i = image.Get()) {
    i->sprite = sprite;
    i->gameObject().SetActive(visible);
  }
}

}  // namespace

void OpenChestPanel::Start() {
  if (ButtonLabel* again = _btnOpenAgain.Get()) again->onClick.AddListener([this] { OnOpenAgainClicked(); });
  if (ButtonBase* close = _btnClose.Get()) close->onClick.AddListener([this] { Close(); });
  PanelBase::Start();
}

void OpenChestPanel::Open(const Data::ShopItem& shopData, const ChestPayment& payment) {
  // An offer without rewards is taken as BRONZE, which the next test turns away.
  const TreasureType kind =
      shopData.rewards.empty() ? TreasureType::BRONZE : shopData.rewards.front().GetTreasureType();
  if (kind != TreasureType::GOLD && kind != TreasureType::EPIC) {
    engine::Log::Info("Offer {0} gives no golden or epic chest; nothing opens", shopData.sId);
    return;
  }
  // Both fields must be set before GenerateChest, which picks the drop table by kind and prices
  // the next chest from the entry. Only the pointer is kept, so the entry must outlive its use
  // here.
  _data = &shopData;
  _chestType = kind;
  if (engine::ui::Label* title = _txtTitle.Get()) title->text = engine::Localization::Shared().Get(shopData.itemName);
  if (!GenerateChest(payment)) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "SOMETHING_WRONG");
    return;
  }
  // The panel is activated only after a successful draw, so a failed payment leaves a closed panel
  // closed.
  gameObject().SetActive(true);
  PanelBase::Open();
}

bool OpenChestPanel::GenerateChest(const ChestPayment& payment) {
  DataManager* dm = DataManager::Current();
  const bool epic = _chestType == TreasureType::EPIC;
  const Data::ChestDropData* drops = epic ? _epicChestDropData : _goldenChestDropData;
  if (!dm || !drops) return false;
  // Nothing on the screen changes until the draw has succeeded, so a failure here leaves the
  // previous chest's result in view.
  const std::optional<ChestDraw> draw = OpenChest(*dm, _chestType, *drops, payment);
  if (!draw) return false;
  ShowSprite(_imgChestClosed, epic ? _sprEpicClosed : _sprGoldenClosed, true);
  ShowSprite(_imgChestOpen, epic ? _sprEpicOpen : _sprGoldenOpen, false);
  UpdateItemUI(*draw);
  UpdateBtnOpenAgain();
  PlayReveal();
  return true;
}

void OpenChestPanel::UpdateItemUI(const ChestDraw& draw) {
  const DataManager* dm = DataManager::Current();
  // Without a stat for the rarity, the weapon's plain name is shown in white.
  const Data::RarityStat* rarity =
      dm && dm->equipmentBaseData ? dm->equipmentBaseData->baseStat.Find(draw.rarity) : nullptr;
  const engine::Localization& terms = engine::Localization::Shared();
  const std::string weaponName = draw.entry ? terms.Get(draw.entry->name) : std::string();
  if (engine::ui::Label* name = _txtItemName.Get()) {
    name->text = rarity ? rarity->ItemName(weaponName) : weaponName;
    name->color = rarity ? rarity->Color : engine::Color::White();
  }
  if (engine::ui::Label* description = _txtItemDescription.Get())
    description->text = draw.entry ? terms.Get(draw.entry->description) : std::string();
  if (engine::ui::Image* icon = _imgItemIcon.Get()) icon->sprite = draw.entry ? draw.entry->icon : std::string();
  if (engine::ui::Image* frame = _imgItemFrame.Get(); frame && rarity) {
    const Look::Palette look = RarityPalette(rarity->Color);
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
}

std::int32_t OpenChestPanel::OpenAgainPrice() const {
  // A price of 100 gives 80, while 15 would give -5 and is raised to 0. Without an entry the
  // result is 0.
  return _data ? std::max(_data->GetGemPriceValue() - OPEN_AGAIN_DISCOUNT, 0) : 0;
}

void OpenChestPanel::UpdateBtnOpenAgain() {
  ButtonLabel* again = _btnOpenAgain.Get();
  if (!again) return;
  const Data::Price* gem = _data ? _data->GetGemPrice() : nullptr;
  // An offer without a gem price cannot be opened again from here. With a price of 100 the label
  // reads x80 above a struck-through x100.
  again->interactable = gem != nullptr;
  if (gem)
    again->SetContent(
        fmt::format("<sprite name=gem> x{0}\n<sprite name=gem> <s>x{1}</s>", OpenAgainPrice(), gem->intValue));
}

void OpenChestPanel::OnOpenAgainClicked() {
  UIManager* ui = UIManager::Instance();
  DataManager* dm = DataManager::Current();
  if (!_data || !dm) {
    ui->ShowLocalizationMessage(MessageType::ERROR, "SOMETHING_WRONG");
    return;
  }
  if (!_data->GetGemPrice()) return;  // the button is not interactable then
  const std::int32_t price = OpenAgainPrice();
  if (dm->GetGem() < price) {
    const engine::Localization& terms = engine::Localization::Shared();
    // The popup is answered later, so the callback tests that the panel still exists. The shop
    // opens either way.
    engine::Ref<OpenChestPanel> self = this;
    ui->ShowConfirmPopup(
        terms.Get("WARNING_GEM_NOT_ENOUGH_GO_SHOP"), terms.Get("SHOP"), terms.Get("LATER"),
        [self] {
          if (OpenChestPanel* panel = self.Get()) panel->Close();
          if (LobbyUIManager* lobby = LobbyUIManager::Current()) lobby->ShowShop();
        },
        nullptr);
    return;
  }
  if (!GenerateChest(ChestPayment::Gems(price))) ui->ShowLocalizationMessage(MessageType::ERROR, "SOMETHING_WRONG");
}

void OpenChestPanel::PlayReveal() {
  // Another chest can be opened while the last reveal is still running. Its sequence has this
  // panel as target, so this call stops it before its callback can disturb the new one.
  engine::Tweens::Kill(this, true);
  engine::ui::Image* closed = _imgChestClosed.Get();
  engine::GameObject* card = _itemCard.Get();
  if (card) card->SetActive(false);
  if (!closed) return;
  engine::Transform& shaking = closed->transform();
  // The shake is a separate tween on the image's transform, so killing the panel's tweens does not
  // reach it.
  engine::Tweens::Kill(&shaking, true);
  shaking.localScale = {1, 1, 1};
  engine::DOShakeRotation(shaking, REVEAL_DELAY, 8, 14).SetUpdate(true);
  engine::Ref<OpenChestPanel> self = this;
  engine::Tweens::NewSequence()
      .AppendInterval(REVEAL_DELAY)
      .AppendCallback([self] {
        OpenChestPanel* panel = self.Get();
        if (!panel) return;
        if (engine::ui::Image* c = panel->_imgChestClosed.Get()) c->gameObject().SetActive(false);
        if (engine::ui::Image* open = panel->_imgChestOpen.Get()) {
          open->gameObject().SetActive(true);
          engine::DOPunchScale(open->transform(), {0.15f, 0.15f, 0}, 0.4f, 6, 0.5f).SetUpdate(true);
        }
        if (engine::GameObject* item = panel->_itemCard.Get()) {
          item->SetActive(true);
          // The card starts at 0.3 of its size and grows to full size, with OutBack carrying it
          // slightly past 1 before it settles.
          item->transform().localScale = {0.3f, 0.3f, 1};
          engine::DOScale(item->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetUpdate(true);
        }
        UiSounds::Play(&Audio::AudioController::CraftItem);
      })
      .SetTarget(this)
      .SetUpdate(true);
}

}  // namespace Tavrin::UI::Lobby
