#pragma once
#include <vector>

#include "engine/messages/Messenger.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/UserChapterData.h"
#include "game/data/catalogue/Chapter.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class ChapterSelectionPopup;
class LevelCell;
class UserLevelBar;

/// The home tab (FIGHT): the player level bar, the selected chapter with its
/// progress, and its levels, newest first; with the daily, spin, quest and map buttons.
class PanelHome : public PanelBase {
 public:
  engine::Ref<UserLevelBar> _levelBar;
  engine::Ref<engine::ui::Label> _txtChapterName;
  engine::Ref<engine::ui::Image> _imgChapter;
  engine::Ref<engine::ui::Label> _txtChapterStage;
  engine::Ref<engine::ui::Label> _txtProgression;
  engine::Ref<engine::ui::Slider> _sliderProgress;
  engine::Ref<engine::ui::RectTransform> _levelScrollViewContent;
  const engine::Prefab* levelPrefab = nullptr;
  Content::Chapter curChapter;
  std::vector<engine::Ref<LevelCell>> _chapterLevelcells;
  engine::Ref<ButtonBase> _btnReward, _btnQuest, _btnDailyReward, _btnLuckySpin, _btnDebug;
  engine::Ref<engine::GameObject> _btnRewardAnim;  // bobs to invite a tap
  Data::UserChapter _lastestChapter;
  // The chapter banner opens the chapter popup; the side buttons open the map and the side panels.
  engine::Ref<ButtonBase> _btnChapter, _btnMap, _btnRanking, _btnBattlePass, _btnPatrol;
  engine::Ref<ChapterSelectionPopup> _chapterPopup;
  engine::Ref<PanelBase> _panelStage, _panelRanking, _panelBattlePass, _panelPatrol;
  // The gifts, daily and spin buttons open the gift list, the login calendar and the fortune wheel.
  engine::Ref<PanelBase> _panelDailyGift, _panelDailyReward, _panelLuckySpin;

  /// How many level cells the list shows: the chapter's levels up to the
  /// latest one played, and one more once that one has a star. The last of
  /// them is the stage the home card reports as the top stage.
  static int VisibleLevelCount(int levelRecords, const Data::UserChapter& latest);

  void Open() override;
  /// Re-reads the selected chapter: texts, progress and the level list.
  void UpdateChapter();
  void UpdateSpinBadge();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void OnLevelBar(const engine::Message& message);
  void OnSpinTicket(const engine::Message& message);
  void OnDailyReward(const engine::Message& message);
  void OnSelectedChapter(const engine::Message& message);
  void UpdateLevelList();
  void RefreshLevelBar();

  bool subscribed_ = false;
};

}  // namespace Tavrin::UI::Lobby
