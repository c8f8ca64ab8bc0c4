/*
 * Builds a hero's list cell in code and keeps it in step with the player's records. SetData stores
 * the table row and calls Refresh, which copies the player's record into saveData and draws one of
 * three looks: hidden, not owned or owned. BuyHero and UpgradeToNextLevel change the records
 * through DataManager and then call Refresh, because the copy does not follow by itself. Selecting
 * runs apart from this: SetSelected marks the cell and broadcasts it, while SetIsSelected only
 * stores the flag and recolours the frame.
 */
#include "game/lobby/heroes/HeroCell.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/heroes/EvovleStar.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr engine::Vec2 CELL_SIZE{196, 250};
constexpr int STAR_COUNT = 5;

engine::ui::Image* Picture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at,
                           engine::Vec2 size, const char* sprite) {
  auto* image = Look::Node(parent, name, anchor, at, size)->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  // Decoration leaves the press to the cell's button.
  image->raycastTarget = false;
  return image;
}

void BuildCell(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>()->sizeDelta = CELL_SIZE;
  auto* cell = root.AddComponent<HeroCell>();
  cell->_imgFrame = Look::Panel(root, Look::CREAM, 36, 7);
  Look::Shine(root, 30, 0.35f);
  auto* button = root.AddComponent<ButtonBase>();
  button->buttonAnimType = ButtonAnimationtype::Back;
  button->onClick.AddListener([cell] { cell->OnClicked(); });

  cell->_imgHero = Picture(root, "Avatar", {0.5f, 0.5f}, {0, 22}, {136, 136}, "");
  cell->_txtQuestion = Look::Text(Look::Node(root, "Question", {0.5f, 0.5f}, {0, 22}, {136, 136})->gameObject(), "Text",
                                  "?", 96, engine::Color::White(), true);

  engine::GameObject& badge = Look::Node(root, "LevelBadge", {0, 1}, {52, -26}, {96, 50})->gameObject();
  Look::Panel(badge, Look::BLUE, 24, 5, false)->raycastTarget = false;
  cell->_badgeLevel = &badge;
  cell->_txtLevel = Look::Text(badge, "Text", "", 32, engine::Color::White(), true);

  engine::GameObject& stars = Look::Node(root, "Stars", {0.5f, 0}, {0, 80}, {180, 38})->gameObject();
  Look::Panel(stars, {{46, 40, 78, 170}, {46, 40, 78, 170}}, 19, 0, false)->raycastTarget = false;
  auto* evolve = stars.AddComponent<EvovleStar>();
  for (int i = 0; i < STAR_COUNT; ++i) {
    // The stars sit at -68, -34, 0, 34 and 68, which is centred for exactly five; another
    // STAR_COUNT needs another start.
    engine::ui::Image* star =
        Picture(stars, "Star", {0.5f, 0.5f}, {-68.0f + 34.0f * static_cast<float>(i), 0}, {32, 32}, "star");
    evolve->stars.emplace_back(star->gameObject().AddComponent<StarUI>());
  }
  cell->_evovle = evolve;

  engine::GameObject& name = Look::Node(root, "Name", {0.5f, 0}, {0, 36}, {184, 52})->gameObject();
  cell->_txtName = Look::Text(name, "Text", "", 34, engine::Color::White(), true);

  cell->_lock = &Picture(root, "Lock", {1, 1}, {-34, -34}, {56, 56}, "lock")->gameObject();
  engine::GameObject& dot = Look::Node(root, "Notification", {1, 1}, {-14, -14}, {34, 34})->gameObject();
  Look::Panel(dot, Look::RED, 17, 4, false)->raycastTarget = false;
  dot.SetActive(false);
  cell->_notification = &dot;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

// Made at the first call and kept until the program ends, so callers can hold on to its address.
const engine::Prefab& HeroCell::Template() {
  static const engine::Prefab prefab{"HeroCell", BuildCell};
  return prefab;
}

void HeroCell::Awake() { SetIsSelected(false); }

void HeroCell::SetData(const Data::UnitDataDetail& hero) {
  baseData = hero;
  // The tutorial recruits the first hero; set before the cell's button starts.
  if (auto* button = gameObject().GetComponent<ButtonBase>(); button && hero.data.id == 1)
    button->tutorialKey = Tutorial::TutorialKeys::SELECT_HERO;
  Refresh();
}

void HeroCell::Refresh() {
  engine::ui::Image* avatar = _imgHero.Get();
  engine::ui::Label* name = _txtName.Get();
  engine::ui::Label* level = _txtLevel.Get();
  EvovleStar* evolve = _evovle.Get();
  Show(_notification, false);
  if (baseData.forceLock) {
    // A locked hero counts as not owned here, even if the player has a record of it, so IsOwned
    // and IsMaxLevel both answer false.
    saveData.reset();
    if (name) name->text = "???";
    if (level) level->text = "?";
    if (evolve) evolve->gameObject().SetActive(false);
    if (avatar) {
      avatar->sprite = _sprAvatarLock;
      avatar->color = engine::Color::Black();
    }
    Show(_badgeLevel, false);
    if (engine::ui::Label* question = _txtQuestion.Get()) question->gameObject().SetActive(true);
    Show(_lock, true);
    // Both ways through Refresh switch the cell on, so a list that hides a cell must do so after
    // the call.
    gameObject().SetActive(true);
    return;
  }
  const DataManager* dm = DataManager::Current();
  const Data::UserHeroBasic* owned = dm ? dm->userHeroes.GetHero(baseData.data.id) : nullptr;
  // The copy lets IsOwned and IsMaxLevel answer without DataManager, but it goes stale when the
  // record changes, until the next Refresh.
  saveData = owned ? std::optional<Data::UserHeroBasic>(*owned) : std::nullopt;
  Show(_badgeLevel, owned != nullptr);
  if (level && owned) level->text = fmt::format("Lv.{0}", owned->level);
  if (evolve) {
    // An evolve of 3 lights stars 0 to 2 and puts out the other two.
    evolve->SetStar(owned ? owned->evolve : 0);
    evolve->gameObject().SetActive(owned != nullptr);
  }
  Show(_lock, owned == nullptr);
  if (avatar) {
    avatar->sprite = baseData.data.avatarSmall;
    // Undoes the black tint in case the cell showed a hidden hero before; the question mark below
    // is switched off for the same reason.
    avatar->color = engine::Color::White();
  }
  if (name) name->text = engine::Localization::Shared().Get(baseData.data.name);
  if (engine::ui::Label* question = _txtQuestion.Get()) question->gameObject().SetActive(false);
  gameObject().SetActive(true);
}

bool HeroCell::BuyHero() {
  DataManager* dm = DataManager::Current();
  if (IsOwned() || !dm || !dm->BuyHero(baseData)) return false;
  Refresh();
  return true;
}

HeroUpgradeResult HeroCell::UpgradeToNextLevel() {
  DataManager* dm = DataManager::Current();
  if (!dm) {
    engine::Log::Error("HeroCell: no DataManager, hero {0} cannot be upgraded", baseData.data.id);
    return {false, "fail_data"};
  }
  // The live record, not the saveData copy, since this is what UpgradeHero works on.
  Data::UserHeroBasic* owned = dm->GetUserHeroData(baseData.data.id);
  const std::int32_t playerLevel = dm->userBasicData.curLevel;
  HeroUpgradeResult result = CheckHeroUpgrade(baseData, owned, playerLevel, dm->GetGem(), dm->GetCoin());
  const engine::Localization& terms = engine::Localization::Shared();
  UIManager* ui = UIManager::Instance();
  // Looks the lobby up when the button is pressed, so nothing is held that could be gone by then.
  auto goShop = [] {
    if (LobbyUIManager* lobby = LobbyUIManager::Current()) lobby->ShowShop();
  };
  // The reason strings have to match CheckHeroUpgrade's exactly; a failure with another reason is
  // returned without a popup.
  if (result.reason == "limit_by_user_level") {
    ui->ShowConfirmPopup(fmt::format("{0}(Lv. {1})", terms.Get("WARNING_UPGRADE_OUT_OF_USER_LEVEL"), playerLevel),
                         terms.Get("OK"), "", nullptr, nullptr);
  } else if (result.reason == "out_of_gem") {
    ui->ShowConfirmPopup(TermFormat("WARNING_NOT_ENOUGH_GO_SHOP", "gem"), terms.Get("SHOP"), terms.Get("LATER"), goShop,
                         nullptr);
  } else if (result.reason == "out_of_gold") {
    ui->ShowConfirmPopup(TermFormat("WARNING_NOT_ENOUGH_GO_SHOP", "gold"), terms.Get("SHOP"), terms.Get("LATER"),
                         goShop, nullptr);
  }
  if (!result.success) return result;
  // Both dereferences rest on the success above, which has to mean an owned hero with a further
  // level row. A refusal by UpgradeHero itself is returned as fail_data, with no popup and no
  // redraw.
  if (!dm->UpgradeHero(*owned, *baseData.GetNextLevel(owned->level))) return {false, "fail_data"};
  Refresh();
  return result;
}

void HeroCell::SetSelected() {
  if (baseData.forceLock) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_COMPLETE_TO_UNLOCK_HERO");
    return;
  }
  if (_isSelected) return;
  // Marked before the broadcast, so listeners find the cell selected. The cell selected before is
  // not cleared here; that takes SetIsSelected(false) on it.
  SetIsSelected(true);
  engine::Messenger::Get().Broadcast(GameEvents::SELECT_HERO_CELL_KEY, this);
}

void HeroCell::SetIsSelected(bool selected) {
  _isSelected = selected;
  if (engine::ui::Image* frame = _imgFrame.Get()) {
    const Look::Palette& look = selected ? _sprFrameSelected : _sprFrameNormal;
    // Only the two ends of the fill change; the border made in BuildCell stays.
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
}

}  // namespace Tavrin::UI::Lobby
