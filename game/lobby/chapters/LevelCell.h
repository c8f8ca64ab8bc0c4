#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/level/ChapterLevel.h"
#include "game/data/UserChapterData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

class LevelRewardCell;

/// One level of the home tab's list: its name, the stars of its latest win,
/// its rewards, and the button that plays it (or plays it again).
class LevelCell : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _imgFrame;
  Look::Palette _sprComplete = Look::GREEN;
  Look::Palette _sprUncomplete = Look::CREAM;
  engine::Ref<engine::ui::Label> _txtLevel;
  std::vector<engine::Ref<engine::ui::Image>> _imgStars;
  engine::Ref<engine::ui::RectTransform> _rectRewardPlace;
  std::vector<engine::Ref<LevelRewardCell>> _rewardCells;
  engine::Ref<ButtonBase> _btnOK;     // play
  engine::Ref<ButtonBase> _btnRetry;  // play again
  engine::Ref<ButtonBase> _btnLock;
  engine::Ref<ButtonBase> _btnOKTut;  // the play button the tutorial points at
  std::string _sprStarOn = "star";
  std::string _sprStarOff = "star_off";
  std::function<void()> _onClickAction;
  GamePlay::ChapterLevel data;
  std::optional<Data::UserChapter> saveData;  // none: never played

  /// The template of a cell ("levelPrefab"), with three stars and three reward places.
  static const engine::Prefab& Template();

  void SetData(const GamePlay::ChapterLevel& info, const Data::UserChapter* savedData, std::function<void()> onClicked);
  void UpdateLockState();
  void UpdateStars();
  void UpdateRewards();
  void OnClicked();
  /// Plays this level: it becomes the current play, then the battle loads.
  void OnBtnBattleClicked();

  void Awake() override;

 private:
  bool IsCompleted() const { return saveData && saveData->starNormal > 0; }
  bool IsPlayable() const;
};

}  // namespace Tavrin::UI::Lobby
