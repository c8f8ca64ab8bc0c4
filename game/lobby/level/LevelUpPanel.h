#pragma once
#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "game/data/RewardItem.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/LevelUpPanelBase.h"
#include "game/ui/screens/RewardCell.h"

namespace Tavrin::UI::Lobby {

/// The level-up screen: the new level pops up on an animated badge, the bow's
/// numbers before and after are compared, and the level's rewards are listed
/// and granted.
class LevelUpPanel : public LevelUpPanelBase {
 public:
  static constexpr std::size_t REWARD_CELLS = REWARD_CELL_KINDS;

  engine::Ref<engine::SkeletonAnimation> _skeGraphicBadge;
  std::string _startAnim = "Start";
  std::string _idleAnim = "Idle";
  engine::Ref<engine::ui::Label> _txtTitleLevel;
  engine::Ref<engine::ui::Label> _txtLevel;
  engine::Ref<engine::GameObject> _trsRewardList;
  std::array<engine::Ref<RewardCell>, REWARD_CELLS> _rewardCells;
  engine::Ref<engine::ui::Label> _txtBowCurlevel, _txtBowCurAtk, _txtBowCurAtkRate;
  engine::Ref<engine::ui::Label> _txtBowNewlevel, _txtBowNewAtk, _txtBowNewAtkRate;
  engine::Ref<ButtonBase> _btnContinue;
  float _startDuration = 1.53f;
  bool _newHero = false;

  /// The template registered at "Prefabs/UI/Panel_LevelUp".
  static engine::Prefab Template();

  void Open() override;
  void Open(const Data::UserEXPData& data, const std::vector<Data::RewardItem>& paid) override;
  void Close() override;
  void Reset();
  /// The cell that shows rewards of this type; nullptr for a type without one.
  RewardCell* GetRewardCell(Data::RewardType type) const;

  void OnDisable() override;

 private:
  engine::Routine IEBadge();
  void ShowBowNumbers(int newLevel);
  void ShowNewHero(int heroId);
  void RestartBadge();

  engine::RoutineHandle badge_;
};

}  // namespace Tavrin::UI::Lobby
