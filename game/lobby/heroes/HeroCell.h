#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/UserHeroData.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/lobby/heroes/HeroUpgradeRules.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

class EvovleStar;

/// One hero of the heroes tab's list: avatar, name, level badge and
/// evolution stars, a lock while not owned, a question mark while hidden.
/// Tapping it selects the hero ("SELECT_HERO_CELL_KEY" with the cell).
class HeroCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _imgFrame;
  engine::Ref<engine::ui::Label> _txtName;
  engine::Ref<engine::GameObject> _badgeLevel;
  engine::Ref<engine::ui::Label> _txtLevel;
  engine::Ref<EvovleStar> _evovle;
  engine::Ref<engine::ui::Image> _imgHero;
  engine::Ref<engine::GameObject> _notification;
  engine::Ref<engine::ui::Label> _txtQuestion;
  engine::Ref<engine::GameObject> _lock;
  std::string _sprAvatarLock = "Hero01";
  Look::Palette _sprFrameNormal = Look::CREAM;
  Look::Palette _sprFrameSelected = Look::ORANGE;
  Data::UnitDataDetail baseData;
  std::optional<Data::UserHeroBasic> saveData;  // a copy of the player's record; none while not owned

  /// The template of a cell (the heroes tab's `_heroCellPrefab`).
  static const engine::Prefab& Template();

  void SetData(const Data::UnitDataDetail& hero);
  /// Re-reads the player's record of the hero and redraws the cell.
  void Refresh();
  bool IsOwned() const { return saveData.has_value(); }
  bool IsMaxLevel() const { return saveData && baseData.IsMaxLevel(saveData->level); }
  /// Recruits the hero through DataManager.BuyHero; false when owned or refused.
  bool BuyHero();
  /// Raises the owned hero one level for the next row's coins and gems,
  /// showing why not (see CheckHeroUpgrade for the order of the rules).
  HeroUpgradeResult UpgradeToNextLevel();
  /// Selects the cell: a hidden hero only says so; a selected one stays as it is.
  void SetSelected();
  void OnClicked() { SetSelected(); }
  void SetIsSelected(bool selected);

  void Awake() override;

 private:
  bool _isSelected = false;
};

}  // namespace Tavrin::UI::Lobby
