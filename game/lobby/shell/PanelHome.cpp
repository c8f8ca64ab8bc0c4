/*
 * Fills the home tab from the player's saved data and keeps it current through messages. Awake
 * wires the buttons; Start and Open both subscribe and redraw, so either may come first.
 * UpdateChapter is the central path: it stores the selected chapter and the latest played level in
 * members, writes texts and progress from them, then has UpdateLevelList build the cells from the
 * same two members. The message handlers only redraw the part their message concerns. Widgets are
 * looked up through references that may be empty, and an absent one is skipped.
 */
#include "game/lobby/shell/PanelHome.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/ChapterSelectionPopup.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/shell/StatusBar.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/UserLevelBar.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

// The star adds the level that has just been opened, and the minimum keeps the count inside the
// chapter. With 10 records, latest level 3 gives 3 without a star and 4 with one; level 10 with a
// star stays at 10.
int PanelHome::VisibleLevelCount(int levelRecords, const Data::UserChapter& latest) {
  return std::min(levelRecords, latest.level + (latest.starNormal >= 1 ? 1 : 0));
}

void PanelHome::Awake() {
  if (!levelPrefab) levelPrefab = &LevelCell::Template();
  // Quests are a screen of their own that comes later.
  if (ButtonBase* quest = _btnQuest.Get())
    quest->onClick.AddListener(
        [] { UIManager::Instance()->ShowLocalizationMessage(MessageType::DEFAULT, "WARNING_COMING_SOON"); });
  // The panel reference is captured by copy and resolved at each press, so a panel that is gone
  // makes the press do nothing. Buttons and panels must be assigned before Awake, because a panel
  // set later does not reach the listener.
  auto opens = [](const engine::Ref<ButtonBase>& button, const engine::Ref<PanelBase>& panel) {
    if (ButtonBase* b = button.Get())
      b->onClick.AddListener([panel] {
        if (PanelBase* p = panel.Get()) p->Open();
      });
  };
  opens(_btnReward, _panelDailyGift);
  opens(_btnDailyReward, _panelDailyReward);
  opens(_btnLuckySpin, _panelLuckySpin);
  opens(_btnMap, _panelStage);
  opens(_btnRanking, _panelRanking);
  opens(_btnBattlePass, _panelBattlePass);
  opens(_btnPatrol, _panelPatrol);
  // Unlike the panels above, the popup is read from the member at press time, so it may be
  // assigned after Awake.
  if (ButtonBase* chapter = _btnChapter.Get())
    chapter->onClick.AddListener([this] {
      if (ChapterSelectionPopup* popup = _chapterPopup.Get()) popup->Open();
    });
  if (ButtonBase* debug = _btnDebug.Get()) debug->onClick.AddListener([] { UIManager::Instance()->ShowDebugPopup(); });
}

void PanelHome::Start() {
  PanelBase::Start();
  if (engine::GameObject* gift = _btnRewardAnim.Get())
    engine::DOScale(gift->transform(), 1.12f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
  Subscribe();
  RefreshLevelBar();
  UpdateChapter();
}

void PanelHome::Open() {
  PanelBase::Open();
  Subscribe();
  if (StatusBar* bar = StatusBar::Current()) bar->ShowSettingButton(true);
  RefreshLevelBar();
  UpdateSpinBadge();
  UpdateChapter();
}

// Start and Open both call this; the flag keeps the second call from registering every handler
// twice, which would repeat each refresh.
void PanelHome::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  engine::Messenger& m = engine::Messenger::Get();
  m.AddListener(GameEvents::UPDATE_EXP, this, &PanelHome::OnLevelBar);
  m.AddListener(GameEvents::UPDATE_USERNAME, this, &PanelHome::OnLevelBar);
  m.AddListener(GameEvents::UPDATE_SPIN_TICKET, this, &PanelHome::OnSpinTicket);
  m.AddListener(GameEvents::HAS_DAILY_REWARD, this, &PanelHome::OnDailyReward);
  m.AddListener(GameEvents::UPDATE_SELECTED_CHAPTER, this, &PanelHome::OnSelectedChapter);
}

// Mirrors the list in Subscribe. A listener added there must be removed here too, or the messenger
// would keep calling a destroyed panel.
void PanelHome::OnDestroy() {
  engine::Messenger& m = engine::Messenger::Get();
  m.RemoveListener(GameEvents::UPDATE_EXP, this, &PanelHome::OnLevelBar);
  m.RemoveListener(GameEvents::UPDATE_USERNAME, this, &PanelHome::OnLevelBar);
  m.RemoveListener(GameEvents::UPDATE_SPIN_TICKET, this, &PanelHome::OnSpinTicket);
  m.RemoveListener(GameEvents::HAS_DAILY_REWARD, this, &PanelHome::OnDailyReward);
  m.RemoveListener(GameEvents::UPDATE_SELECTED_CHAPTER, this, &PanelHome::OnSelectedChapter);
}

void PanelHome::OnLevelBar(const engine::Message&) { RefreshLevelBar(); }
void PanelHome::OnSpinTicket(const engine::Message&) { UpdateSpinBadge(); }
void PanelHome::OnSelectedChapter(const engine::Message&) { UpdateChapter(); }

void PanelHome::OnDailyReward(const engine::Message& message) {
  // A message without a bool payload counts as no reward and clears the badge.
  const bool* has = message.Data<bool>();
  if (ButtonBase* daily = _btnDailyReward.Get()) daily->ShowBadge(has && *has ? 1 : 0);
}

void PanelHome::RefreshLevelBar() {
  if (UserLevelBar* bar = _levelBar.Get()) bar->UpdateUI();
}

void PanelHome::UpdateSpinBadge() {
  const DataManager* dm = DataManager::Current();
  if (ButtonBase* spin = _btnLuckySpin.Get(); spin && dm) spin->ShowBadge(dm->GetSpinTicket());
}

void PanelHome::UpdateChapter() {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  // The lookup throws when the saved selection is not in the catalogue. The assignment then never
  // happens, so the panel keeps the chapter and texts it had, and the error is logged.
  try {
    curChapter = dm->GetSelectedChapter();
  } catch (const std::out_of_range&) {
    engine::Log::Once(engine::LogLevel::Error,
                      fmt::format("PanelHome: chapter {0} is not in the catalogue ({1} chapters); nothing to show",
                                  dm->userChapters.selectedChapter, dm->chapters.size()));
    return;
  }
  // Must be set before the stage count below and before UpdateLevelList, which both read it.
  _lastestChapter = dm->userChapters.GetLastestChapterLevel();
  const Content::ChapBasicInfo& basic = curChapter.basic;
  // The stage the player stands at: a won level opens the next one.
  const int topStage = VisibleLevelCount(basic.levelAmount, _lastestChapter);
  if (engine::ui::Label* name = _txtChapterName.Get()) name->text = fmt::format("{0}.{1}", basic.id, basic.Name());
  if (engine::ui::Label* stage = _txtChapterStage.Get())
    stage->text = TermFormat("TOP_STAGE", topStage, basic.levelAmount, dm->userChapters.GetTotalStar(basic.id));
  if (engine::ui::Image* image = _imgChapter.Get())
    image->sprite = CommonSpriteHolder::Shared().GetChapterIcon(basic.bannerName);

  if (engine::ui::Label* progress = _txtProgression.Get())
    progress->text = TermFormat("CHAPTER_PROGRESS", basic.Name(), topStage, basic.levelAmount);
  if (engine::ui::Slider* slider = _sliderProgress.Get()) {
    // The cast avoids integer division, and the guard covers a chapter with no levels. Stage 4 of
    // 10 fills the bar to 0.4.
    const float ratio =
        basic.levelAmount > 0 ? static_cast<float>(topStage) / static_cast<float>(basic.levelAmount) : 0;
    // A refresh can arrive within the half second of the last animation. The old tween is stopped
    // first, found by the target set below, so that two tweens do not pull the slider to different
    // values.
    engine::Tweens::Kill(slider);
    engine::Tweens::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValueWithoutNotify(v); },
                       ratio, 0.5f)
        .SetTarget(slider);
  }
  UpdateLevelList();
}

// Cells are reused by index: cell i shows level i of the current chapter, and a new one is made
// only when a visible level has none. With 10 levels and 4 visible, indices 0 to 3 are bound and
// shown, while existing cells at 4 to 9 are hidden.
void PanelHome::UpdateLevelList() {
  engine::ui::RectTransform* content = _levelScrollViewContent.Get();
  const int visible = VisibleLevelCount(static_cast<int>(curChapter.levels.size()), _lastestChapter);
  const DataManager* dm = DataManager::Current();
  for (std::size_t i = 0; i < curChapter.levels.size(); ++i) {
    const GamePlay::ChapterLevel& level = curChapter.levels[i];
    LevelCell* cell = i < _chapterLevelcells.size() ? _chapterLevelcells[i].Get() : nullptr;
    if (static_cast<int>(i) >= visible) {
      if (cell) cell->gameObject().SetActive(false);
      continue;
    }
    if (!cell) {
      // Checked only when a cell has to be made, so a list whose cells already exist still
      // refreshes without a template.
      if (!content || !levelPrefab) {
        engine::Log::Once(engine::LogLevel::Error, "PanelHome has no level list or level template");
        return;
      }
      engine::GameObject* object = engine::Instantiate(*levelPrefab, {}, 0, &content->gameObject());
      object->name = fmt::format("Level{0}", level.level);
      // Levels are walked in ascending index, so putting each new cell in front leaves the highest
      // one on top.
      object->SetSiblingIndex(0);  // the newest level stands first
      cell = object->GetComponent<LevelCell>();
      _chapterLevelcells.emplace_back(cell);
    }
    // Reused cells are bound again on every pass, since the chapter or its saved stars may have
    // changed. Without a data manager the saved level is passed as null.
    cell->SetData(level, dm ? curChapter.GetSavedLevel(dm->userChapters, level.level) : nullptr, {});
    cell->gameObject().SetActive(true);
  }
}

}  // namespace Tavrin::UI::Lobby
