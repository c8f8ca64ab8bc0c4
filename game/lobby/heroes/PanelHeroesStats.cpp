// PanelHeroes: the selected hero's numbers, skills, weapon and buttons.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/lobby/equipment/EquipmentSlot.h"
#include "game/lobby/heroes/ButtonHeroSkill.h"
#include "game/lobby/heroes/HeroCell.h"
#include "game/lobby/heroes/PanelHeroes.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.Get()) l->text = text;
}

void Show(const engine::Ref<ButtonBase>& button, bool show) {
  if (ButtonBase* b = button.Get()) b->gameObject().SetActive(show);
}

// Takes pointers so that a braced list of buttons does not copy the references.
void HideAll(std::initializer_list<const engine::Ref<ButtonBase>*> buttons) {
  for (const auto* button : buttons) Show(*button, false);
}

/// "\n<sprite name=gold> 70  <sprite name=gem> 5" and its one-currency forms; `open` and `close`
/// wrap the line in the button's size tag.
std::string CostLine(std::int32_t coins, std::int32_t gems, std::string_view open, std::string_view close) {
  // The case with both currencies has to be tested first, or the coins-only case would catch it
  // and drop the gems. A cost of zero or less is left out, and with neither the button title stays
  // on one line.
  if (coins > 0 && gems > 0)
    return fmt::format("\n{0}<sprite name=gold> {1}  <sprite name=gem> {2}{3}", open, coins, gems, close);
  if (coins > 0) return fmt::format("\n{0}<sprite name=gold> {1}{2}", open, coins, close);
  if (gems > 0) return fmt::format("\n<sprite name=gem> {0}{1}", gems, close);
  return "";
}

}  // namespace

// Finds the weapon among the hero's equipment; the first match wins. The pointer leads to the
// player's own record, and OnEquip writes through it to free the weapon. A hero not owned has
// none.
Data::UserEquipmentItem* PanelHeroes::SelectedWeapon() const {
  const HeroCell* cell = _curCell.Get();
  DataManager* dm = DataManager::Current();
  if (!cell || !dm || !cell->IsOwned()) return nullptr;
  for (Data::UserEquipmentItem* item : dm->userEquipments.GetHeroEquipment(cell->baseData.data.id))
    if (item->hero == cell->baseData.data.id && item->type == Data::EquipmentType::WEAPON) return item;
  return nullptr;
}

// Redraws the whole stage from _curCell and the player's data, so it can be called after any
// change. It leaves early when no hero is selected, when the hero is force-locked and when the
// table has no row for the level; each of these exits hides the buttons that make no sense then.
void PanelHeroes::UpdateCharStats() {
  const HeroCell* cell = _curCell.Get();
  const DataManager* dm = DataManager::Current();
  // Until a hero is chosen (a new player owns none) the stage asks for one.
  if (engine::GameObject* hint = _hintChooseHero.Get()) hint->SetActive(!cell);
  if (engine::GameObject* details = _heroDetails.Get()) details->SetActive(cell != nullptr);
  if (!cell) HideAll({&btnUpgrade, &btnMaxLevel, &btnBuy, &btnAddToSquad});
  if (!cell || !dm) return;
  Show(btnAddToSquad, true);
  const Data::UnitDataDetail& hero = cell->baseData;
  if (hero.forceLock) return HideAll({&btnUpgrade, &btnMaxLevel, &btnBuy});
  const bool owned = cell->IsOwned();
  // A hero not yet owned is shown at level 1, which also makes the level 1 row the source of the
  // recruit price below. The save data is touched only after the ownership test.
  const std::int32_t level = owned ? cell->saveData->level : 1;
  std::int32_t weaponDmg = 0;
  EquipmentSlot* slot = _weaponSlot.Get();
  if (Data::UserEquipmentItem* weapon = SelectedWeapon()) {
    // What the slot holds is also what OnUpdateEquipment compares with, so it must follow every
    // change of hero or weapon.
    if (slot) slot->SetData(weapon);
    // Added to the hero's own damage both now and at the next level. A weapon of 30 on rows of 120
    // and 135 shows 150 and 165; without a weapon the rows stand alone.
    weaponDmg = dm->equipmentBaseData ? weapon->GetDamage(*dm->equipmentBaseData) : 0;
  } else if (slot) {
    slot->SetEmpty();
  }
  const engine::Localization& terms = engine::Localization::Shared();
  SetText(txtHero, fmt::format("{0}\n<size=35>Lv. {1}</size>", terms.Get(hero.data.name), level));
  SetText(txtLevelInfo, fmt::format("Lv. {0}/{1}", level, dm->userBasicData.curLevel));
  const auto& rows = hero.LevelData.levels;
  // Searches by the level stored in the row, not by position, so the table may start at any level
  // or have gaps.
  const auto found =
      std::find_if(rows.begin(), rows.end(), [level](const Data::UnitLevel& r) { return r.level == level; });
  if (found == rows.end()) {
    engine::Log::Error("Hero {0} is at level {1}, which its table does not have; its stats are not shown", hero.data.id,
                       level);
    // Without a row there is no price or next step to offer, so the purchase buttons go as well.
    return HideAll({&btnUpgrade, &btnMaxLevel, &btnBuy});
  }
  const Data::UnitLevel& row = *found;
  SetText(txtLevel, fmt::format("{0}", level));
  SetText(_txtAtkDmg, fmt::format("{0}", weaponDmg + row.dmg));
  SetText(_txtCritDmg, fmt::format("x{0}", row.critDmg));
  SetText(_txtAtkSpeed, fmt::format("{0:.2f}", row.atkRate));
  SetText(_txtCritRate, fmt::format("{0:.1f}%", row.critRate));

  // Leaves out the last button. Written as i + 1 < size because size - 1 would wrap round to a
  // huge number for an empty list. With four buttons and a hero of two skills, buttons 0 and 1 are
  // set, 2 is hidden and 3 is untouched.
  for (std::size_t i = 0; i + 1 < _btnSkills.size(); ++i) {
    GamePlay::ButtonHeroSkill* skill = _btnSkills[i].Get();
    if (!skill) continue;
    if (i < hero.Skills.size())
      skill->Set(hero.Skills[i], row.level, weaponDmg + row.dmg);
    else
      skill->SetHidden();
  }

  // The cost of a step is kept in the row it leads to: at level 4 the button shows the cost from
  // the level 5 row. At the last level there is no such row and this block is skipped.
  if (const Data::UnitLevel* next = hero.GetNextLevel(level)) {
    SetText(txtNextLevel, fmt::format("{0}", next->level));
    if (ButtonBase* upgrade = btnUpgrade.Get()) {
      // The cost line is drawn larger than the old 25 px so the price reads on a phone.
      upgrade->SetTitle(terms.Get("UPGRADE") + CostLine(next->coinCost, next->gemCost, "<size=40>", "</size>"));
      upgrade->interactable = true;
    }
    SetText(_txtAtkDmgNext, fmt::format("{0}", weaponDmg + next->dmg));
    SetText(_txtCritDmgNext, fmt::format("x{0}", next->critDmg));
    SetText(_txtAtkSpeedNext, fmt::format("{0:.2f}", next->atkRate));
    SetText(_txtCritRateNext, fmt::format("{0:.1f}%", next->critRate));
  }

  if (owned) {
    Show(btnBuy, false);
    const bool top = cell->IsMaxLevel();
    // Has to come after the block above, so that the top-level texts are the ones that remain.
    if (top) {
      SetText(txtNextLevel, Term("Max"));
      for (const auto* next : {&_txtAtkDmgNext, &_txtAtkSpeedNext, &_txtCritRateNext, &_txtCritDmgNext})
        SetText(*next, "~");
    }
    // The upgrade and max-level buttons exclude each other; exactly one of them is shown for an
    // owned hero.
    Show(btnUpgrade, !top);
    Show(btnMaxLevel, top);
    return;
  }
  HideAll({&btnUpgrade, &btnMaxLevel});
  if (ButtonBase* buy = btnBuy.Get()) {
    const bool forSale = !hero.comingSoon && !hero.forceLock;
    // A hero still to come gets the plain title, without a price.
    buy->SetTitle(terms.Get("BUY") + (forSale ? CostLine(row.coinCost, row.gemCost, "", "") : std::string()));
    buy->gameObject().SetActive(true);
  }
}

}  // namespace Tavrin::UI::Lobby
