#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/messages/Messenger.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/UserEquipmentData.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::GamePlay {
class ButtonHeroSkill;
}

namespace Tavrin::UI::Lobby {

class EquipmentPanel;
class EquipmentSlot;
class HeroCell;
class HeroesTab;
class UpgradeEffect;

/// The heroes tab (HEROES): every hero of the game in a list; the selected
/// one animated with its stats now and at the next level, its skills and its
/// weapon; recruit, upgrade, send to the squad. Inner tab 1 lists the weapons.
class PanelHeroes : public PanelBase {
 public:
  /// The panel of the open lobby, or nullptr.
  static PanelHeroes* Instance();

  engine::Ref<engine::ui::Label> txtHero;       // name and level
  engine::Ref<engine::ui::Label> txtLevelInfo;  // hero level over player level
  engine::Ref<engine::SkeletonAnimation> _heroGraphic;
  engine::Ref<UpgradeEffect> _particleUpgrade;
  engine::Ref<engine::ui::Label> txtLevel, _txtAtkDmg, _txtAtkSpeed, _txtCritRate, _txtCritDmg;
  engine::Ref<engine::ui::Label> txtNextLevel, _txtAtkDmgNext, _txtAtkSpeedNext, _txtCritRateNext, _txtCritDmgNext;
  engine::Ref<ButtonBase> btnPrevChar, btnNextChar, btnUpgrade, btnAddToSquad, btnBuy, btnMaxLevel, btnFuse;
  /// The last one is the scene's own (a skill still to come); the stats refresh sets the others.
  std::vector<engine::Ref<GamePlay::ButtonHeroSkill>> _btnSkills;
  engine::Ref<engine::GameObject> _skillHelp;       // the bubble a skill button's press shows
  engine::Ref<engine::GameObject> _hintChooseHero;  // shown while no hero is selected
  engine::Ref<engine::GameObject> _heroDetails;     // the selected hero's view and numbers, hidden until then
  engine::Ref<engine::ui::RectTransform> _scrollHeroContent;
  const engine::Prefab* _heroCellPrefab = nullptr;
  std::vector<engine::Ref<HeroesTab>> _tabs;
  std::vector<engine::Ref<engine::GameObject>> _tabContents;  // 0 the hero list, 1 the weapons
  engine::Ref<EquipmentPanel> _equipmentTabContent;
  engine::Ref<EquipmentSlot> _weaponSlot;
  std::vector<engine::Ref<HeroCell>> _heroCells;
  engine::Ref<HeroCell> _curCell;
  std::int32_t totalHeroes = 0;  // heroes neither force-locked nor coming soon
  std::int32_t _curTabIndex = -1;

  void Open() override;
  /// The selected hero's table record, or nullptr.
  const Data::UnitDataDetail* GetCurSelectedHero() const;
  void UpdateCharStats();
  void ShowPrevCharacter();
  void ShowNextCharacter();
  void UpgradeHero();
  void BuyHero();
  void OnTabClicked(int index);
  void onBtnAddSquadClicked();
  void onBtnFuseClicked();
  /// A skill button was pressed: its text shows for a moment.
  void ShowSkillHelp();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSelectHeroCell(const engine::Message& message);
  void OnEquip(const engine::Message& message);
  void OnUnequip(const engine::Message& message);
  void OnShowEquipment(const engine::Message& message);
  void OnUpdateEquipment(const engine::Message& message);
  void BuildHeroList();
  /// Selection steps without the force-lock check: marks, animation, stats, "EQUIPMENT_CHANGED_INFO".
  void ShowHero(HeroCell& cell);
  void ShowHeroAnimation(const Data::UnitDataDetail& hero);
  int IndexOf(const HeroCell* cell) const;
  void ShowCellAt(int index);
  /// The worn weapon of the selected hero, or nullptr.
  Data::UserEquipmentItem* SelectedWeapon() const;
  void RefreshEquipmentList();
  void PlayUpgradeEffect();
  engine::Routine IEHideSkillHelp();

  engine::RoutineHandle skillHelp_;
};

}  // namespace Tavrin::UI::Lobby
