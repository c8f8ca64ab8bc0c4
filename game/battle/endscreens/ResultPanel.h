#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/battle/endscreens/GamePanel.h"
#include "game/battle/endscreens/StarDisplay.h"
#include "game/data/RewardItem.h"
#include "game/data/catalogue/ChapterLevel.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/screens/RewardCell.h"

namespace Tavrin::GamePlay {

/// The victory screen: records the result, pays the level's rewards (all of
/// them on the first clear, only coins, gems and EXP on a replay), shows the
/// stars, and offers to double the coins and gems for a rewarded advert, the
/// next level, the heroes screen or home.
class ResultPanel : public GamePanel {
 public:
  static constexpr std::size_t REWARD_CELLS = UI::REWARD_CELL_KINDS;

  engine::Ref<engine::Animator> anim;  // plays the star display on "Show_{stars}"
  engine::Ref<StarDisplay> _stars;     // the level-up screen waits until they have filled
  std::string triggerAnimPrefix = "Show_";
  engine::Ref<engine::ui::Label> _txtStage;
  engine::Ref<UI::ButtonBase> _btnX2Reward;
  engine::Ref<UI::ButtonBase> _btnNextLevel;
  engine::Ref<UI::ButtonBase> _btnHome;
  engine::Ref<UI::ButtonBase> _btnUpgrade;
  engine::Ref<engine::GameObject> _txtUnlockChapter;
  engine::Ref<UI::Lobby::UserLevelBar> _levelBar;
  /// By reward type: gem, coin, EXP, key, hero, spin ticket, weapon, weapon scroll.
  std::array<engine::Ref<UI::RewardCell>, REWARD_CELLS> _rewardCells;
  engine::Ref<engine::GameObject> _rewardRow;  // the cells' parent, laid out in rows
  int _cellsPerRow = 5;                        // more rewards than this shrink to two rows
  ChapterLevel _chapter;

  using GamePanel::Show;
  void Show(const ChapterLevel& level, int stars, bool isEndChapter);
  /// Asks for the "doublereward" advert; its completion pays coins and gems again.
  void OnRewardAdsClicked();
  /// The stars have filled: a level-up the win brought may show now.
  void OnStarsFilled();
  /// A card put away before its stars have filled lets the level-up come too.
  void OnDisable() override { OnStarsFilled(); }

  /// The cell index of a reward type, or none for a type no cell shows.

  void Start() override;

 private:
  void GrantRewards(bool replay);
  void FitRewardRow();
  void ShowNewChapterPopup(int chapter);
  void ClaimAgain();
  UI::RewardCell* CellFor(Data::RewardType type) const;
};

}  // namespace Tavrin::GamePlay
