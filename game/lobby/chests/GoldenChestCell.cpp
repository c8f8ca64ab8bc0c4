/*
 * Draws one shop offer and turns its buttons into payments. UpdateUI rebuilds the cell from the
 * entry's prices and, when an advert is still cooling down, leaves an end time that Update counts
 * down each frame. A click becomes a ChestPayment for OpenWith, which sends chest offers to the
 * lobby and epic key offers to BuyEpicKeys, then redraws the cell. The entry pointer may be null,
 * so the click handlers test it before anything that dereferences it.
 */
#include "game/lobby/chests/GoldenChestCell.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/data/DataManager.h"
#include "game/lobby/chests/AdvertCooldown.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::UI::Lobby {

using Data::PriceType;
using Data::RewardType;
using GamePlay::DataManager;

namespace {

void Show(const engine::Ref<ButtonPriceLabel>& button, bool show) {
  if (ButtonPriceLabel* b = button.Get()) b->gameObject().SetActive(show);
}

void SetContent(const engine::Ref<ButtonPriceLabel>& button, const std::string& content) {
  if (ButtonPriceLabel* b = button.Get()) b->SetContent(content);
}

/// The advert placement of an entry: its id trimmed of spaces, in lower case.
std::string Placement(const std::string& sId) {
  // Only spaces are trimmed, so " Chest_A " becomes "chest_a", and an id of nothing but spaces
  // gives an empty placement.
  const std::size_t first = sId.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::string placement = sId.substr(first, sId.find_last_not_of(' ') - first + 1);
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : placement) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return placement;
}

std::string GemContent(std::int32_t price) {
  return fmt::format("{0}\n<sprite name=gem> x{1}", Term("CHEST_OPEN_ONE"), price);
}

}  // namespace

void GoldenChestCell::Start() {
  auto wire = [this](const engine::Ref<ButtonPriceLabel>& button, auto action) {
    if (ButtonPriceLabel* b = button.Get()) b->onClick.AddListener([this, action] { (this->*action)(); });
  };
  wire(_btnFree, &GoldenChestCell::OnBtnAdsClicked);
  wire(_btnKey, &GoldenChestCell::OnBtnKeyClicked);
  wire(_btnGem, &GoldenChestCell::OnBtnGemClicked);
#ifdef NDEBUG
  Show(_btnDebug1H, false);
  Show(_btnDebug5H, false);
#else
  if (ButtonPriceLabel* b = _btnDebug1H.Get()) b->onClick.AddListener([this] { OnRemoveTime(1); });
  if (ButtonPriceLabel* b = _btnDebug5H.Get()) b->onClick.AddListener([this] { OnRemoveTime(5); });
#endif
  // Set before the first draw. Until then OnEnable does nothing, so the cell is not drawn before
  // its listeners are wired.
  _isInited = true;
  UpdateUI();
}

void GoldenChestCell::OnEnable() {
  if (_isInited) UpdateUI();
}

void GoldenChestCell::UpdateUI() {
  // A cell without an entry hides its whole object, not just the buttons.
  if (!_itemData) {
    gameObject().SetActive(false);
    return;
  }
  const Data::ShopItem& item = *_itemData;
  const engine::Localization& terms = engine::Localization::Shared();
  if (engine::ui::Label* name = _txtName.Get()) name->text = terms.Get(item.itemName);
  if (engine::ui::Label* description = _txtDescription.Get()) description->text = terms.Get(item.description);
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->sprite = item.icon;
  // The cell is redrawn after claims and payments, so the timer, the countdown flag and the
  // buttons are reset before the walk. Otherwise a state left by the previous draw could survive.
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(false);
  _showCoolDown = false;
  HideAllButtons();
  if (item.prices.empty()) engine::Log::Warning("Chest offer {0} has no price; it cannot be opened", item.sId);

  const DataManager* dm = DataManager::Current();
  // The order of prices matters. With an advert still cooling down followed by a gem price, the
  // timer and the gem button show together. With a gem price followed by a ready advert,
  // ShowFreeAds hides the gem button again.
  for (const Data::Price& price : item.prices) {
    switch (price.type) {
      case PriceType::GOLD_KEY:
      case PriceType::EPIC_KEY: {
        const std::int32_t keys = dm ? dm->GetTreasureKey(price.type) : 0;
        // This leaves the switch only, so without a key the walk goes on to the next price.
        if (keys < 1) break;
        SetContent(_btnKey, fmt::format("<sprite name={0}>{1}/1",
                                        price.type == PriceType::EPIC_KEY ? "key_epic" : "key_gold", keys));
        Show(_btnFree, false);
        Show(_btnKey, true);
        // The return below skips any gem price later in the list, so the gem button is filled and
        // shown here.
        if (const Data::Price* gem = item.GetGemPrice()) SetContent(_btnGem, GemContent(gem->intValue));
        Show(_btnGem, item.GetGemPrice() != nullptr);
        return;
      }
      case PriceType::GEM:
        SetContent(_btnGem, GemContent(price.intValue));
        Show(_btnFree, false);
        Show(_btnKey, false);
        Show(_btnGem, true);
        break;
      case PriceType::REWARD_ADS: {
        const AdvertCooldown cooldown =
            AdvertCooldown::Read(engine::SaveStore::Shared(), item.GetSaveKey(), price.hourToReset);
        if (cooldown.IsReady(engine::Clock::Now())) {
          ShowFreeAds();
          return;
        }
        if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(true);
        // The end time is kept so that Update can count down without reading the save each frame.
        // The walk continues, which lets a later gem price show its button beside the timer.
        _nextAdsDateTime = cooldown.NextFree();
        _showCoolDown = true;
        break;
      }
      // Any other price type clears the buttons shown by earlier prices, while later prices can
      // still show theirs.
      default: HideAllButtons(); break;
    }
  }
}

void GoldenChestCell::Update() {
  if (!_showCoolDown) return;
  // The cast truncates towards zero, so 0.9 seconds left already counts as 0 and the free button
  // appears.
  const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(_nextAdsDateTime - engine::Clock::Now());
  if (remaining.count() <= 0) {
    // Clearing the flag makes the switch to the free button happen once instead of on every later
    // frame.
    _showCoolDown = false;
    ShowFreeAds();
    return;
  }
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->text = ChestCountdownText(remaining);
}

void GoldenChestCell::ShowFreeAds() {
  if (engine::ui::Label* timer = _txtTimer.Get()) timer->gameObject().SetActive(false);
  Show(_btnGem, false);
  Show(_btnKey, false);
  Show(_btnFree, true);
}

void GoldenChestCell::HideAllButtons() {
  Show(_btnFree, false);
  Show(_btnKey, false);
  Show(_btnGem, false);
}

const Data::Price* GoldenChestCell::AdvertPrice() const {
  if (!_itemData) return nullptr;
  const auto& prices = _itemData->prices;
  const auto it =
      std::find_if(prices.begin(), prices.end(), [](const Data::Price& p) { return p.type == PriceType::REWARD_ADS; });
  // The pointer refers into the entry's own price list, so it holds only as long as that list is
  // unchanged.
  return it == prices.end() ? nullptr : &*it;
}

// Needs a non-null entry. An offer without rewards counts as a chest here, but OpenChestPanel then
// treats it as BRONZE and opens nothing.
bool GoldenChestCell::SellsChest() const {
  return _itemData->rewards.empty() || _itemData->rewards.front().type != RewardType::EPIC_KEY;
}

void GoldenChestCell::OpenWith(const ChestPayment& payment) {
  if (SellsChest()) {
    if (LobbyUIManager* lobby = LobbyUIManager::Current()) lobby->OpenChest(*_itemData, payment);
  } else if (DataManager* dm = DataManager::Current()) {
    BuyEpicKeys(*dm, _itemData->rewards.front(), payment);
  }
  // Paying may have changed the keys, the gems or the claim time, and each of them decides which
  // buttons show.
  UpdateUI();
}

void GoldenChestCell::OnBtnAdsClicked() {
  if (!_itemData) return;
  // The advert's callback runs later, when the cell may be gone, so it holds a Ref and tests it.
  // The save key is copied at the click.
  engine::Ref<GoldenChestCell> self = this;
  const std::string key = _itemData->GetSaveKey();
  Services::MobileServicesManager::Instance()->ShowRewardAds(
      Placement(_itemData->sId),
      [self, key] {
        if (GoldenChestCell* cell = self.Get()) cell->OpenWith(ChestPayment::Advert(key));
      },
      nullptr);
}

void GoldenChestCell::OnBtnKeyClicked() {
  if (!_itemData || !SellsChest()) return;
  // The key's kind follows the first reward, not the price that showed the button: a golden chest
  // takes a gold key, any other chest offer an epic one.
  const bool golden = !_itemData->rewards.empty() && _itemData->rewards.front().type == RewardType::GOLDEN_CHEST;
  const Data::TreasureType kind = golden ? Data::TreasureType::GOLD : Data::TreasureType::EPIC;
  const DataManager* dm = DataManager::Current();
  if (!dm || dm->GetTreasureKey(kind) < 1) return;
  OpenWith(ChestPayment::Key(kind));
}

void GoldenChestCell::OnBtnGemClicked() {
  if (!_itemData) return;
  const std::int32_t price = _itemData->GetGemPriceValue();
  const DataManager* dm = DataManager::Current();
  if (!dm || dm->GetGem() < price) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_GEM_NOT_ENOUGH");
    return;
  }
  OpenWith(ChestPayment::Gems(price));
}

void GoldenChestCell::OnRemoveTime(int hour) {
  const Data::Price* advert = AdvertPrice();
  // This also covers a missing entry, since AdvertPrice returns null for it, so the entry can be
  // dereferenced below.
  if (!advert) return;
  AdvertCooldown cooldown =
      AdvertCooldown::Read(engine::SaveStore::Shared(), _itemData->GetSaveKey(), advert->hourToReset);
  if (cooldown.MoveBack(engine::SaveStore::Shared(), _itemData->GetSaveKey(), hour)) UpdateUI();
}

}  // namespace Tavrin::UI::Lobby
