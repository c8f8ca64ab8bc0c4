/*
 * Builds the weapon detail popup and runs its three actions: equip, unequip and upgrade. Create
 * assembles the hidden object tree and records it as the shared instance; Open then points the
 * popup at one live record, fills the labels and shows it. UpdateUpgradeInfo derives the prices
 * and the upgrade permission from that record, and runs again after a successful upgrade. An
 * upgrade goes from OnUpgradeClicked through AnimateUpgrade to FinishUpgrade, with _isUpgrading
 * set throughout so that a second tap cannot start another before the save.
 */
#include "game/lobby/equipment/ItemDetailPopup.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/messages/Messenger.h"
#include "engine/tween/Tweens.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentItemCell.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

// Holds the one reference that Instance reads, Create sets and OnDestroy clears. As a
// function-local static it is constructed on the first call, so it does not depend on the
// initialization order of other globals.
engine::Ref<ItemDetailPopup>& TheInstance() {
  static engine::Ref<ItemDetailPopup> instance;
  return instance;
}

constexpr engine::Color ENOUGH{40, 170, 70, 255};
constexpr engine::Color SHORT{220, 50, 60, 255};

// Anchored to the middle of the body's top edge, so a negative y moves down: the level line at
// -525 hangs 525 units under that edge.
engine::ui::Label* Line(engine::GameObject& body, const char* name, engine::Vec2 at, engine::Vec2 size, float font,
                        engine::Color color, bool outlined) {
  return Look::Text(Look::Node(body, name, {0.5f, 1}, at, size)->gameObject(), "Text", "", font, color, outlined);
}

engine::ui::Image* Icon(engine::GameObject& parent, const char* name, engine::Vec2 at, float size, const char* sprite) {
  auto* image =
      Look::Node(parent, name, {0.5f, 0.5f}, at, {size, size})->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

ButtonLabel* UpgradeButton(engine::GameObject& body) {
  // Equip and Unequip use x -190 and this button 190. Their centres are 380 apart and each is 340
  // wide, which leaves a gap of 40; widening one means moving both.
  engine::GameObject& root = Look::Node(body, "Upgrade", {0.5f, 0}, {190, 120}, {340, 150})->gameObject();
  Look::Panel(root, Look::ORANGE, 60, 7);
  Look::Shine(root, 50);
  auto* button = root.AddComponent<ButtonLabel>();
  button->colors.pressed = {205, 200, 220, 255};
  button->colors.disabled = {170, 170, 180, 200};
  engine::ui::Label* title =
      Look::Text(Look::Node(root, "Title", {0.5f, 1}, {0, -45}, {300, 60})->gameObject(), "Text",
                 engine::Localization::Shared().Get("UPGRADE"), 46, engine::Color::White(), true);
  button->txtTitle = title;
  // Starts empty because the price depends on the opened item; UpdateUpgradeInfo supplies it
  // through SetContent.
  button->txtContent = Look::Text(Look::Node(root, "Cost", {0.5f, 0}, {0, 42}, {300, 56})->gameObject(), "Text", "", 40,
                                  engine::Color::White(), true);
  return button;
}

}  // namespace

ItemDetailPopup* ItemDetailPopup::Instance() { return TheInstance().Get(); }

ItemDetailPopup* ItemDetailPopup::Create(engine::GameObject& parent) {
  const engine::Localization& terms = engine::Localization::Shared();
  engine::GameObject& root = Look::Fill(parent, "ItemDetailPopup")->gameObject();
  auto* popup = root.AddComponent<ItemDetailPopup>();
  TheInstance() = popup;  // built hidden: it wakes only when first opened
  popup->_dim = Look::Dim(root);
  popup->_contentStartScale = {0.8f, 0.8f, 1};
  popup->_contentInEasing = engine::Ease::OutBack;

  engine::GameObject& body = Look::Node(root, "Content", {0.5f, 0.5f}, {0, -40}, {900, 1180})->gameObject();
  Look::Panel(body, Look::CREAM, 64, 9);
  // Both references name the same panel. FinishUpgrade shakes _mainContent, so the dim, which is
  // made from the root and not from this panel, stays out of the shake.
  popup->_content = &body;
  popup->_mainContent = &body;
  engine::ui::Label* name = Look::Ribbon(body, {0, 30}, 760, "", Look::BLUE);
  popup->_txtItemName = name;

  engine::GameObject& frame = Look::Node(body, "Frame", {0.5f, 1}, {0, -330}, {300, 300})->gameObject();
  // Kept because Open repaints this panel with the colours of the item's rarity; grey is only the
  // look it is built with.
  popup->_imgFrame = Look::Panel(frame, Look::GREY, 60, 8);
  Look::Shine(frame, 50, 0.4f);
  popup->_imgIcon = Icon(frame, "Icon", {}, 220, "");
  popup->_txtItemLevel = Line(body, "Level", {0, -525}, {500, 70}, 50, Look::INK, false);
  engine::ui::Label* description = Line(body, "Description", {0, -620}, {760, 110}, 40, {90, 80, 120, 255}, false);
  description->autoSize = true;
  popup->_txtItemDescription = description;

  engine::GameObject& stats = Look::Node(body, "Stats", {0.5f, 1}, {0, -770}, {780, 130})->gameObject();
  Look::Panel(stats, Look::SKY, 40, 6, false)->raycastTarget = false;
  Look::Text(Look::Node(stats, "AtkCaption", {0.25f, 0.5f}, {0, 30}, {300, 50})->gameObject(), "Text", Term("ATK"), 36,
             {26, 179, 194, 255}, false);
  popup->_txtAtkBonus = Look::Text(Look::Node(stats, "AtkBonus", {0.25f, 0.5f}, {0, -22}, {300, 64})->gameObject(),
                                   "Text", "", 54, Look::INK, false);
  Icon(stats, "ScrollIcon", {110, 0}, 90, "weapon_scroll");
  popup->_txtScrollCount = Look::Text(Look::Node(stats, "Scrolls", {0.75f, 0.5f}, {40, 0}, {220, 70})->gameObject(),
                                      "Text", "", 54, ENOUGH, false);

  // Equip and Unequip share one position and size. Open activates exactly one of them, so they
  // must stay aligned for the swap to look like a single button.
  ButtonBase* equip =
      Look::Button(body, "Equip", {0.5f, 0}, {-190, 120}, {340, 150}, terms.Get("WEAPON_EQUIP"), Look::GREEN);
  popup->_btnEquip = equip;
  ButtonBase* unequip =
      Look::Button(body, "Unequip", {0.5f, 0}, {-190, 120}, {340, 150}, terms.Get("WEAPON_UNEQUIP"), Look::RED);
  popup->_btnUnequip = unequip;
  popup->_btnUpgrade = UpgradeButton(body);
  ButtonBase* close = Look::Button(body, "Close", {1, 1}, {-40, -40}, {110, 110}, "X", Look::RED);
  // Close is wired here, while the three action buttons get their listeners in Start.
  close->onClick.AddListener([popup] { popup->Close(); });
  root.SetActive(false);
  return popup;
}

void ItemDetailPopup::OnDestroy() {
  // Clears the shared reference only if it still names this popup. If Create has already
  // registered a newer one, the old popup's destruction must not erase it.
  if (TheInstance().Get() == this) TheInstance().Reset();
}

void ItemDetailPopup::Start() {
  if (ButtonBase* equip = _btnEquip.Get()) equip->onClick.AddListener([this] { OnEquipClicked(); });
  if (ButtonBase* unequip = _btnUnequip.Get()) unequip->onClick.AddListener([this] { OnUnequipClicked(); });
  if (ButtonLabel* upgrade = _btnUpgrade.Get()) upgrade->onClick.AddListener([this] { OnUpgradeClicked(); });
}

// Keeps the address of saveInfo, not a copy, so the record must stay in place for as long as the
// popup can use it. Either half of info may be null: without an entry the name, description and
// icon are empty, and without a rarity the name is white and the coin price becomes 0. The cell
// may be null too.
void ItemDetailPopup::Open(Data::UserEquipmentItem& saveInfo, TablePair info, bool equiped, EquipmentItemCell* cell) {
  _cell = cell;
  _saveInfo = &saveInfo;
  _data = info;
  const auto [entry, rarity] = info;
  const engine::Localization& terms = engine::Localization::Shared();
  if (engine::ui::Label* name = _txtItemName.Get()) {
    name->text = entry ? terms.Get(entry->name) : std::string();
    name->color = rarity ? RarityPalette(rarity->Color).top : engine::Color::White();
  }
  if (engine::ui::Label* description = _txtItemDescription.Get())
    description->text = entry ? terms.Get(entry->description) : std::string();
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = entry ? entry->icon : std::string();
  if (engine::ui::Image* frame = _imgFrame.Get(); frame && rarity) {
    const Look::Palette look = RarityPalette(rarity->Color);
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
  if (ButtonBase* equip = _btnEquip.Get()) equip->gameObject().SetActive(!equiped);
  if (ButtonBase* unequip = _btnUnequip.Get()) unequip->gameObject().SetActive(equiped);
  gameObject().SetActive(true);  // the upgrade information reads the live records
  // Has to follow the assignments of _saveInfo and _data above, since the level, prices and
  // permission are worked out from them.
  UpdateUpgradeInfo();
  PopupBase::Open();
}

// Recomputes what changes with the level and leaves the name, icon and frame to Open. Without a
// data manager, base table or record it returns before touching a label or the permission flag.
void ItemDetailPopup::UpdateUpgradeInfo() {
  const DataManager* dm = DataManager::Current();
  if (!dm || !dm->equipmentBaseData || !_saveInfo) return;
  const Data::EquipmentData& table = *dm->equipmentBaseData;
  const Data::UserEquipmentItem& item = *_saveInfo;
  _maxLevel = table.getMaxLevel(item.rarity);
  if (engine::ui::Label* level = _txtItemLevel.Get())
    level->text = item.level < _maxLevel ? fmt::format("lv.{0}/{1}", item.level, _maxLevel) : Term("Max");
  // The scroll cost is asked for by the level to be reached, the gold cost below by the current
  // one: for an item at level 3 the calls are GetUpgradeScrollCost(4) and GetUpgradeGoldCost(3).
  const std::int32_t scrolls = table.GetUpgradeScrollCost(item.level + 1);
  const std::int32_t owned = dm->userBasicData.weaponScroll;
  if (engine::ui::Label* count = _txtScrollCount.Get()) {
    count->text = fmt::format("{0}/{1}", owned, scrolls);
    // Owning exactly the cost is enough: 10/10 is shown in green, 9/10 in red.
    count->color = owned < scrolls ? SHORT : ENOUGH;
  }
  if (engine::ui::Label* bonus = _txtAtkBonus.Get()) bonus->text = fmt::format("+{0}", table.getDamage(item));
  const std::int32_t coins = _data.second ? _data.second->GetUpgradeGoldCost(item.level) : 0;
  // Needs the scrolls, a level below the maximum and the coins together. With 12 of 10 scrolls,
  // level 4 of 20 and 500 coins for a price of 500 the upgrade is open; with 499 coins, or at
  // level 20, it is not.
  _isUpgradeAvailable = owned >= scrolls && item.level < _maxLevel && dm->GetCoin() >= coins;
  if (ButtonLabel* upgrade = _btnUpgrade.Get()) {
    upgrade->interactable = _isUpgradeAvailable;
    upgrade->SetContent(fmt::format("<sprite name=gold> {0}", coins));
  }
}

void ItemDetailPopup::OnEquipClicked() {
  // Listeners receive the pointer to the live record, and the message goes out before the popup
  // closes. Without a record the popup just closes.
  if (_saveInfo) engine::Messenger::Get().Broadcast(GameEvents::EQUIP_EQUIPMENT, _saveInfo);
  Close();
}

void ItemDetailPopup::OnUnequipClicked() {
  if (_saveInfo) engine::Messenger::Get().Broadcast(GameEvents::UNEQUIP_EQUIPMENT, _saveInfo);
  Close();
}

void ItemDetailPopup::OnUpgradeClicked() {
  DataManager* dm = DataManager::Current();
  // Tests the permission again besides the button's interactable state, and refuses while an
  // earlier upgrade is still animating.
  if (!_isUpgradeAvailable || _isUpgrading || !dm || !_saveInfo || !dm->equipmentBaseData) return;
  Data::UserEquipmentItem& item = *_saveInfo;
  // The cost and the old level must be read before UpgradeEquipment raises the item's level;
  // afterwards the report would describe the following upgrade instead of the one just paid for.
  const Data::EquipmentUpgradeCost cost = Data::UserEquipmentData::GetUpgradeCost(item, *dm->equipmentBaseData);
  const std::int32_t levelBefore = item.level;
  _isUpgrading = true;
  if (!dm->UpgradeEquipment(item)) {
    // A refused upgrade never reaches FinishUpgrade, so the flag has to be released here or the
    // button would stay dead.
    _isUpgrading = false;
    return;
  }
  Services::AnalyticsManager::LogUpgradeReward(Services::UpgradeEventType::UPGRADE_WEAPON_SUCCESS, "success",
                                               fmt::format("{0}", item.id), levelBefore, 0, cost.coins, cost.scrolls);
  UiSounds::Play(&Audio::AudioController::CraftItem);
  // Refreshes the popup and the list cell before the broadcast and the animation, so the labels
  // already carry the new numbers when they pulse.
  UpdateUpgradeInfo();
  if (EquipmentItemCell* cell = _cell.Get()) cell->UpdateUI();
  engine::Messenger::Get().Broadcast(GameEvents::UPGRADE_EQUIPMENT, _saveInfo);
  AnimateUpgrade();
}

// Pulses the level, attack and scroll labels, each growing to 1.5 in 0.5 s and shrinking back in
// 0.2 s. They start together and last 0.7 s, so the end of the scroll pulse stands for the end of
// them all.
void ItemDetailPopup::AnimateUpgrade() {
  auto pulse = [](const engine::Ref<engine::ui::Label>& label) {
    engine::ui::Label* l = label.Get();
    if (!l) return engine::Sequence();
    engine::Transform& t = l->transform();
    // Stops a tween still running on the label and resets its scale, so the new pulse starts from
    // 1 and not from a half-grown size.
    engine::DOKill(t);
    t.localScale = {1, 1, 1};
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::DOScale(t, 1.5f, 0.5f).SetEase(engine::Ease::InOutExpo))
        .Append(engine::DOScale(t, 1.0f, 0.2f).SetEase(engine::Ease::Linear));
    sequence.SetUpdate(true);
    return sequence;
  };
  pulse(_txtItemLevel);
  pulse(_txtAtkBonus);
  engine::Sequence scroll = pulse(_txtScrollCount);
  // With the scroll label gone, pulse returns an empty sequence that would never call back.
  // Finishing at once still saves the upgrade and releases _isUpgrading.
  if (scroll.IsActive())
    scroll.OnComplete([this] { FinishUpgrade(); });
  else
    FinishUpgrade();
}

void ItemDetailPopup::FinishUpgrade() {
  if (engine::GameObject* body = _mainContent.Get())
    engine::DOShakePosition(body->transform(), 0.5f, {15, 15, 0}, 10, 90, true).SetUpdate(true);
  // Saves before the flag is cleared, so the next upgrade cannot begin until this one has been
  // handed over for saving. The shake is not waited for.
  if (DataManager* dm = DataManager::Current()) dm->SaveEquipmentUpgrade();
  _isUpgrading = false;
}

}  // namespace Tavrin::UI::Lobby
