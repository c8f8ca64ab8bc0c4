/*
 * Runs the hero screen's selection, arrows, tabs and purchase buttons around one shared piece of
 * state, the current cell. A selection made by a cell arrives as a SELECT_HERO_CELL_KEY message,
 * while the arrows skip the message; both end in ShowHero, which marks the cell, swaps the
 * animation and has UpdateCharStats redraw the numbers. Awake has to register the listeners before
 * Start builds the list, because building it selects the first owned hero through that same
 * message.
 */
#include "game/lobby/heroes/PanelHeroes.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentPanel.h"
#include "game/lobby/heroes/HeroCell.h"
#include "game/lobby/heroes/HeroesTab.h"
#include "game/lobby/heroes/UpgradeEffect.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiSounds.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

// The static sits inside a function so that it is built on first use and does not depend on the
// order in which globals are initialised.
engine::Ref<PanelHeroes>& TheInstance() {
  static engine::Ref<PanelHeroes> instance;
  return instance;
}

/// The lobby's stand-in for the hero's skeletal animation: its full picture, breathing.
std::shared_ptr<const engine::SkeletonData> LobbySkeleton(const Data::UnitDataDetail& hero) {
  auto data = std::make_shared<engine::SkeletonData>(hero.data.animAsset);
  // The clip name must stay the one ShowHeroAnimation plays, as the clip is looked up by it.
  data->AddAnimation("Idle_11", 1.6f, engine::PuppetMotion::Idle);
  data->AddSkin("default", hero.data.avatarFull);
  return data;
}

}  // namespace

PanelHeroes* PanelHeroes::Instance() { return TheInstance().Get(); }

void PanelHeroes::Awake() {
  engine::Messenger& messenger = engine::Messenger::Get();
  messenger.AddListener(GameEvents::SELECT_HERO_CELL_KEY, this, &PanelHeroes::OnSelectHeroCell);
  messenger.AddListener(GameEvents::EQUIP_EQUIPMENT, this, &PanelHeroes::OnEquip);
  messenger.AddListener(GameEvents::UNEQUIP_EQUIPMENT, this, &PanelHeroes::OnUnequip);
  messenger.AddListener(GameEvents::SHOW_EQUIPMENT, this, &PanelHeroes::OnShowEquipment);
  messenger.AddListener(GameEvents::UPGRADE_EQUIPMENT, this, &PanelHeroes::OnUpdateEquipment);
  if (UpgradeEffect* effect = _particleUpgrade.Get()) effect->Stop();
  TheInstance() = this;
}

// Takes off exactly the listeners that Awake put on; one left behind would call into a destroyed
// panel, so the two lists have to change together.
void PanelHeroes::OnDestroy() {
  engine::Messenger& messenger = engine::Messenger::Get();
  messenger.RemoveListener(GameEvents::SELECT_HERO_CELL_KEY, this, &PanelHeroes::OnSelectHeroCell);
  messenger.RemoveListener(GameEvents::EQUIP_EQUIPMENT, this, &PanelHeroes::OnEquip);
  messenger.RemoveListener(GameEvents::UNEQUIP_EQUIPMENT, this, &PanelHeroes::OnUnequip);
  messenger.RemoveListener(GameEvents::SHOW_EQUIPMENT, this, &PanelHeroes::OnShowEquipment);
  messenger.RemoveListener(GameEvents::UPGRADE_EQUIPMENT, this, &PanelHeroes::OnUpdateEquipment);
  // A newer panel may have registered itself before this one is destroyed; its entry must survive,
  // hence the comparison.
  if (TheInstance().Get() == this) TheInstance().Reset();
}

void PanelHeroes::Start() {
  // Buttons that the scene lacks are skipped. The member pointer is captured by value because the
  // parameter is gone once wire returns, long before a click.
  auto wire = [this](const engine::Ref<ButtonBase>& button, void (PanelHeroes::*action)()) {
    if (ButtonBase* b = button.Get()) b->onClick.AddListener([this, action] { (this->*action)(); });
  };
  wire(btnUpgrade, &PanelHeroes::UpgradeHero);
  wire(btnAddToSquad, &PanelHeroes::onBtnAddSquadClicked);
  wire(btnBuy, &PanelHeroes::BuyHero);
  wire(btnNextChar, &PanelHeroes::ShowNextCharacter);
  wire(btnPrevChar, &PanelHeroes::ShowPrevCharacter);
  wire(btnFuse, &PanelHeroes::onBtnFuseClicked);
  BuildHeroList();
  // The tab index starts at -1, so this first call is not taken for a click on the tab already
  // open.
  OnTabClicked(0);
  PanelBase::Start();
  isInited = true;
  // Counts the heroes the arrows may visit. With six in the table and the last two coming soon the
  // total is 4, and the arrows use indices 0 to 3; this works as long as the table keeps such
  // heroes at its end.
  totalHeroes = 0;
  if (const DataManager* dm = DataManager::Current(); dm && dm->charBaseData)
    for (const Data::UnitDataDetail& hero : dm->charBaseData->items)
      if (!hero.forceLock && !hero.comingSoon) ++totalHeroes;
  UpdateCharStats();  // also when no hero is owned yet: the stage then asks for one
}

void PanelHeroes::Open() {
  PanelBase::Open();
  if (LobbyUIManager* lobby = LobbyUIManager::Current()) lobby->SetTopBarStatus({.settings = false, .scrolls = true});
  // Open can come before Start, when no cells exist yet; Start then does the refresh itself.
  if (isInited) UpdateCharStats();
}

void PanelHeroes::BuildHeroList() {
  const DataManager* dm = DataManager::Current();
  engine::ui::RectTransform* content = _scrollHeroContent.Get();
  if (!dm || !dm->charBaseData || !content || !_heroCellPrefab) {
    engine::Log::Error("PanelHeroes: no hero table, list or cell template; the list stays empty");
    return;
  }
  // One cell is made for each table row, in table order, so an index into _heroCells is also the
  // hero's row. The template must carry a HeroCell, since the result of GetComponent is used
  // unchecked.
  for (const Data::UnitDataDetail& hero : dm->charBaseData->items) {
    engine::GameObject* object = engine::Instantiate(*_heroCellPrefab, {}, 0, &content->gameObject());
    object->name = fmt::format("HeroCell_{0}", hero.data.id);
    auto* cell = object->GetComponent<HeroCell>();
    cell->SetData(hero);
    _heroCells.emplace_back(cell);
    // Only the first owned hero in table order is picked, because the handler has set _curCell by
    // the time the next cell is reached. A player who owns none leaves it empty.
    if (!_curCell && cell->IsOwned()) cell->SetSelected();  // the handler makes it the current cell and shows it
  }
}

void PanelHeroes::OnSelectHeroCell(const engine::Message& message) {
  HeroCell* const* cell = message.Data<HeroCell*>();
  // Covers both a message without a cell payload and a payload that is itself null.
  if (!cell || !*cell) return;
  ShowHero(**cell);
}

// The order matters: _curCell is set before UpdateCharStats, which reads it, and the broadcast
// comes last so that listeners asking for the selected hero get the new one. Showing the current
// cell again is harmless, as it is not unmarked first.
void PanelHeroes::ShowHero(HeroCell& cell) {
  if (HeroCell* previous = _curCell.Get(); previous && previous != &cell) previous->SetIsSelected(false);
  _curCell = &cell;
  cell.SetIsSelected(true);
  ShowHeroAnimation(cell.baseData);
  UpdateCharStats();
  engine::Messenger::Get().Broadcast(GameEvents::EQUIPMENT_CHANGED_INFO);
}

void PanelHeroes::ShowHeroAnimation(const Data::UnitDataDetail& hero) {
  engine::SkeletonAnimation* view = _heroGraphic.Get();
  if (!view) return;
  view->SetSkeletonData(LobbySkeleton(hero));
  view->poseStepRate = Look::IDLE_STEPS_PER_SECOND;
  view->SetAnimation(0, "Idle_11", true);
  if (auto* picture = view->gameObject().FindChild("Picture"))
    if (auto* image = picture->GetComponent<engine::ui::Image>()) {
      // A force-locked hero appears as a black silhouette of a fixed picture. The same image
      // serves every hero, so white must be set again for the others or the black would stay.
      image->sprite = hero.forceLock ? "Hero01" : hero.data.avatarFull;
      image->color = hero.forceLock ? engine::Color::Black() : engine::Color::White();
    }
}

// A null cell gives -1 without being compared, so it cannot match a list entry whose object is
// gone.
int PanelHeroes::IndexOf(const HeroCell* cell) const {
  for (std::size_t i = 0; i < _heroCells.size(); ++i)
    if (cell && _heroCells[i].Get() == cell) return static_cast<int>(i);
  return -1;
}

void PanelHeroes::ShowCellAt(int index) {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // one. Out-of-range indices leave the selection as it is.
  if (index < 0 || static_cast<std::size_t>(index) >= _heroCells.size()) return;
  if (HeroCell* cell = _heroCells[static_cast<std::size_t>(index)].Get()) ShowHero(*cell);
}

// The arrows go round the heroes that can be had, the hidden ones at the end left out.
void PanelHeroes::ShowPrevCharacter() {
  if (_heroCells.empty()) return;
  int index = 1;  // nothing shown yet: the first hero
  if (_curCell) {
    index = IndexOf(_curCell.Get());
    // Stepping back from the first hero wraps to the last one that can be had: with totalHeroes at
    // 4, index 0 becomes 4 and cell 3 is shown. A current cell not found in the list (-1) goes the
    // same way.
    if (index <= 0) index = totalHeroes;
  }
  ShowCellAt(index - 1);
}

void PanelHeroes::ShowNextCharacter() {
  if (_heroCells.empty()) return;
  const int index = IndexOf(_curCell.Get());
  // With totalHeroes at 4, index 3 wraps to 0 and index 1 goes to 2. No selection gives -1 and so
  // starts at the first hero.
  ShowCellAt(index < 0 || index >= totalHeroes - 1 ? 0 : index + 1);
}

const Data::UnitDataDetail* PanelHeroes::GetCurSelectedHero() const {
  const HeroCell* cell = _curCell.Get();
  return cell ? &cell->baseData : nullptr;
}

void PanelHeroes::UpgradeHero() {
  HeroCell* cell = _curCell.Get();
  if (!cell) return;
  const HeroUpgradeResult result = cell->UpgradeToNextLevel();
  // Read after the attempt, so the event carries the level the save holds by then; a hero without
  // save data reports 0.
  const std::int32_t level = cell->saveData ? cell->saveData->level : 0;
  using Services::UpgradeEventType;
  // Failed attempts are logged too, which is why this stands before the early return. The closing
  // 0 is the material cost: the result of a hero upgrade is read for gems and coins alone.
  Services::AnalyticsManager::LogUpgradeReward(
      result.success ? UpgradeEventType::UPGRADE_HERO_SUCCESS : UpgradeEventType::UPGRADE_HERO_FAIL, result.reason,
      fmt::format("{0}", cell->baseData.data.id), level, result.gemCost, result.coinCost, 0);
  if (!result.success) return;
  UiSounds::Play(&Audio::AudioController::UpgradeSuccess);
  UpdateCharStats();
  PlayUpgradeEffect();
}

void PanelHeroes::BuyHero() {
  HeroCell* cell = _curCell.Get();
  if (!cell) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "SOMETHING_WRONG");
    return;
  }
  // A refused purchase leaves the shown numbers as they are and plays no burst.
  if (!cell->BuyHero()) return;
  UpdateCharStats();
  PlayUpgradeEffect();
}

void PanelHeroes::PlayUpgradeEffect() {
  if (UpgradeEffect* effect = _particleUpgrade.Get()) effect->Play();
}

void PanelHeroes::OnTabClicked(int index) {
  if (index == _curTabIndex || index < 0 || static_cast<std::size_t>(index) >= _tabs.size()) return;
  HeroesTab* tab = _tabs[static_cast<std::size_t>(index)].Get();
  // Tested before anything is switched, so a click on a locked tab leaves the open one in place.
  if (tab && tab->IsLocked()) {
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR, "WARNING_COMING_SOON");
    return;
  }
  // Gives nullptr for an index outside the list, which covers the -1 of the first call and a tab
  // without a content object.
  auto at = [](const auto& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].Get() : nullptr;
  };
  if (engine::GameObject* open = at(_tabContents, _curTabIndex)) open->SetActive(false);
  if (engine::GameObject* shown = at(_tabContents, index)) shown->SetActive(true);
  if (HeroesTab* old = at(_tabs, _curTabIndex)) old->SetFocus(false);
  if (tab) tab->SetFocus(true);
  _curTabIndex = index;
}

void PanelHeroes::onBtnAddSquadClicked() {
  const HeroCell* cell = _curCell.Get();
  const DataManager* dm = DataManager::Current();
  // The squad screen is opened only for a hero found in the player's own list as well; otherwise
  // the player is told to recruit first.
  if (cell && dm && cell->IsOwned() && dm->userHeroes.HeroExisted(cell->baseData.data.id)) {
    if (LobbyUIManager* lobby = LobbyUIManager::Current()) lobby->ShowSquadTab(cell->baseData.data.id);
    return;
  }
  const engine::Localization& terms = engine::Localization::Shared();
  UIManager::Instance()->ShowConfirmPopup(terms.Get("WARNING_RECRUIT_HERO_FIRST"), terms.Get("OK"), "", nullptr,
                                          nullptr);
}

void PanelHeroes::onBtnFuseClicked() {
  UIManager::Instance()->ShowLocalizationMessage(MessageType::DEFAULT, "WARNING_COMING_SOON");
}

void PanelHeroes::ShowSkillHelp() {
  engine::GameObject* help = _skillHelp.Get();
  if (!help) return;
  help->SetActive(true);
  // Restarts the countdown. Without it, a second press two seconds after the first would lose its
  // bubble one second later, when the first routine ran out.
  StopCoroutine(skillHelp_);
  skillHelp_ = StartCoroutine(IEHideSkillHelp());
}

engine::Routine PanelHeroes::IEHideSkillHelp() {
  co_await engine::WaitForSecondsRealtime{3};
  // The reference is fetched again because the bubble may have been destroyed during the wait.
  if (engine::GameObject* help = _skillHelp.Get()) help->SetActive(false);
}

}  // namespace Tavrin::UI::Lobby
