/*
 * Reads the panel's text fields and drop-down and turns button presses into changes to the
 * player's data. Awake and Start attach the listeners, and each handler checks its input first and
 * answers missing input with an error toast. Both currency buttons meet in ChangeCurrency, which
 * sees them only as a sign. When the input is accepted but there is no current DataManager, a
 * handler returns without a message.
 */
#include "game/debug/DebugPanel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/platform/StdCompat.h"
#include "game/data/DataManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::Debug {
namespace {

void Toast(UI::MessageType type, std::string_view text) {
  UI::UIManager::Instance()->ShowLocalizationMessage(type, text);
}

// Strips the space character alone; tabs and line breaks stay in the result.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text of spaces only must stop here, because substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trimmed(text);
  // A number may carry a leading minus but not a plus as far as from_chars is concerned, so "+5"
  // loses its plus and reads as 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
  // The end check refuses text after the digits: "12a" stops at the "a" and gives no value. The
  // empty check covers blank input and a lone "+".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void DebugPanel::Awake() {
  if (UI::ButtonBase* add = _btnAddCur.Get()) add->onClick.AddListener([this] { OnAddCurrency(); });
  if (UI::ButtonBase* remove = _btnRemoveCur.Get()) remove->onClick.AddListener([this] { OnRemoveCurrency(); });
  if (UI::ButtonBase* close = _btnClose.Get()) close->onClick.AddListener([this] { Close(); });
}

void DebugPanel::Start() {
  PanelBase::Start();
  if (UI::ButtonBase* unlock = _btnUnlockChapter.Get())
    unlock->onClick.AddListener([this] { OnUnlockChapterClicked(); });
}

void DebugPanel::OnUnlockChapterClicked() {
  const std::string chapterText = _inputChapter ? _inputChapter->text() : std::string();
  const std::string levelText = _inputChapterLevel ? _inputChapterLevel->text() : std::string();
  // A field that is not set reads as empty text, so it gives the same message as one left blank.
  if (chapterText.empty()) return Toast(UI::MessageType::ERROR, "Please input chapter");
  if (levelText.empty()) return Toast(UI::MessageType::ERROR, "Please input chapter level");
  GamePlay::DataManager* data = GamePlay::DataManager::Current();
  if (!data) return;
  // Text that is not a number counts as 0.
  data->UnlockTo(ParseWholeNumber(chapterText).value_or(0), ParseWholeNumber(levelText).value_or(0));
}

void DebugPanel::OnAddCurrency() { ChangeCurrency(false); }
void DebugPanel::OnRemoveCurrency() { ChangeCurrency(true); }

void DebugPanel::ChangeCurrency(bool remove) {
  const std::optional<int> parsed = ParseWholeNumber(_inputCurAmount ? _inputCurAmount->text() : std::string());
  if (!parsed) return Toast(UI::MessageType::ERROR, "please input valid amount!");
  // Negating -2147483648 would overflow, since the largest int is 2147483647, so that one case
  // becomes the largest int instead.
  const int amount = !remove                                      ? *parsed
                     : *parsed == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                  : -*parsed;
  GamePlay::DataManager* data = GamePlay::DataManager::Current();
  // A missing drop-down gives -1, which the range check below refuses. Dropdown keeps an index
  // outside its list as given, so the check also guards the array access.
  const int currency = _dropdownCurrency ? _dropdownCurrency->value() : -1;
  if (currency < 0 || currency >= CURRENCY_COUNT) return Toast(UI::MessageType::ERROR, "Somethings went wrong!");
  if (!data) return;
  Data::UserBasicData& user = data->userBasicData;
  // What each entry counts and how it changes; a removal takes at most what there is.
  const std::array<int*, CURRENCY_COUNT> counts{&user.coin,    &user.gem,          &user.goldKey,
                                                &user.epicKey, &user.weaponScroll, &user.spinTicket};
  // With 30 coins, removing 50 gives max(-50, -30) = -30. A count already below 0 is treated as 0,
  // so a removal then changes nothing. Additions pass unchanged.
  const int change = std::max(amount, -std::max(*counts[static_cast<std::size_t>(currency)], 0));
  // The array above goes by Currency's numeric order, the cases by name. A new currency needs
  // both: an entry left out of the array would be a null pointer, dereferenced above.
  switch (currency) {
    case COIN: data->AddCoin(change, {.saveNow = true}); break;
    case GEM: data->AddGem(change, {.saveNow = true}); break;
    case GOLD_KEY: data->AddTreasureKey(Data::TreasureType::GOLD, change, {.saveNow = true}); break;
    case EPIC_KEY: data->AddTreasureKey(Data::TreasureType::EPIC, change, {.saveNow = true}); break;
    case WEAPON_SCROLL: data->AddWeaponScroll(change, true); break;
    case SPIN_TICKET: data->AddSpinTicket(change, {.saveNow = true}); break;
  }
  Toast(UI::MessageType::DEFAULT, "Currency changed!");
}

}  // namespace Tavrin::Debug
