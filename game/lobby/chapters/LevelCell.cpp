/*
 * Builds and drives one level row, from its stars and rewards to the button that starts the
 * battle. SetData copies the level and its saved result into the cell, and three update methods
 * derive the look from those copies, so it has to run before them. Whether the level may start is
 * asked of the current DataManager each time instead of being stored. Play, replay, tutorial and
 * lock buttons share one handler, OnBtnBattleClicked, which either starts the level or explains
 * why not.
 */
#include "game/lobby/chapters/LevelCell.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/LevelRewardCell.h"
#include "game/lobby/shell/TutorialState.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/UIManager.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::UI::Lobby {

using Data::RewardType;

namespace {

constexpr engine::Vec2 CELL_SIZE{940, 250};

void Show(const engine::Ref<ButtonBase>& button, bool show) {
  if (ButtonBase* b = button.Get()) b->gameObject().SetActive(show);
}

// The four buttons are built at one position and size; UpdateLockState decides which of them is
// seen.
void BuildCell(engine::GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->sizeDelta = CELL_SIZE;
  auto* cell = root.AddComponent<LevelCell>();
  cell->_imgFrame = Look::Panel(root, Look::CREAM, 44, 7);
  Look::Shine(root, 36, 0.35f);

  engine::ui::RectTransform* title = Look::Node(root, "Title", {0, 1}, {170, -58}, {300, 80});
  cell->_txtLevel = Look::Text(title->gameObject(), "Text", "", 54, engine::Color::White(), true);
  for (int i = 0; i < 3; ++i) {
    const bool middle = i == 1;  // the middle star sits a little higher and larger
    // The stars' x positions come out as 75, 167 and 259. The middle one is 92 units in size and
    // stands at 82, the outer two are 80 and stand at 70.
    const float size = middle ? 92.0f : 80.0f;
    engine::ui::RectTransform* star =
        Look::Node(root, fmt::format("Star{0}", i), {0, 0},
                   {75.0f + 92.0f * static_cast<float>(i), middle ? 82.0f : 70.0f}, {size, size});
    auto* image = star->gameObject().AddComponent<engine::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    cell->_imgStars.emplace_back(image);
  }

  engine::ui::RectTransform* rewards = Look::Node(root, "Rewards", {0.5f, 0.5f}, {10, -8}, {360, 120});
  cell->_rectRewardPlace = rewards;
  // The places lie at -120, 0 and 120. Each stays hidden until UpdateRewards has something for it,
  // and the order of `_rewardCells` matters, because rewards are matched to places by index.
  for (int i = 0; i < 3; ++i) {
    LevelRewardCell* reward = LevelRewardCell::Create(rewards->gameObject());
    auto* place = reward->gameObject().GetComponent<engine::ui::RectTransform>();
    place->anchoredPosition = {-120.0f + 120.0f * static_cast<float>(i), 0};
    reward->gameObject().SetActive(false);
    cell->_rewardCells.emplace_back(reward);
  }

  const engine::Vec2 buttonAt{-140, 0};
  const engine::Vec2 buttonSize{230, 124};
  // Holds a plain pointer to the cell. The buttons that keep this listener are built under the
  // cell's own object.
  auto play = [cell] { cell->OnBtnBattleClicked(); };
  cell->_btnOK = Look::Button(root, "Play", {1, 0.5f}, buttonAt, buttonSize, Term("PLAY"), Look::GREEN);
  cell->_btnOK->onClick.AddListener(play);
  cell->_btnRetry = Look::Button(root, "Retry", {1, 0.5f}, buttonAt, buttonSize, Term("REPLAY"), Look::ORANGE);
  cell->_btnRetry->onClick.AddListener(play);
  cell->_btnOKTut = Look::Button(root, "PlayTutorial", {1, 0.5f}, buttonAt, buttonSize, Term("PLAY"), Look::GREEN);
  cell->_btnOKTut->onClick.AddListener(play);
  // Every cell's play and replay buttons show at one size, whichever of them a cell shows.
  static const auto sameSize = std::make_shared<engine::ui::TextSizeGroup>();
  // The group is static, so it is shared across cells and not just within one. The lock button is
  // left out, as its title is blank.
  for (ButtonBase* button : {cell->_btnOK.Get(), cell->_btnRetry.Get(), cell->_btnOKTut.Get()})
    button->txtTitle->ShareSize(sameSize);
  cell->_btnLock = Look::Button(root, "Locked", {1, 0.5f}, buttonAt, buttonSize, "", Look::GREY);
  engine::ui::RectTransform* lock = Look::Node(cell->_btnLock->gameObject(), "Icon", {0.5f, 0.5f}, {}, {90, 90});
  lock->gameObject().AddComponent<engine::ui::Image>()->sprite = "lock";
  cell->_btnLock->onClick.AddListener(play);  // says why it cannot start
}

}  // namespace

// One prefab serves every caller, and its address stays valid until the program ends.
const engine::Prefab& LevelCell::Template() {
  static const engine::Prefab prefab{"LevelCell", BuildCell};
  return prefab;
}

void LevelCell::Awake() {
  // Pressing the cell itself (not one of its buttons) runs its click action.
  if (auto* frame = gameObject().GetComponent<ButtonBase>(); !frame) {
    // Added only when the object has no button yet; one that is already there keeps its own
    // listeners and does not get this one.
    auto* button = gameObject().AddComponent<ButtonBase>();
    button->buttonAnimType = ButtonAnimationtype::None;
    button->onClick.AddListener([this] { OnClicked(); });
  }
}

// `savedData` is copied, so the pointer need only be valid during the call. Null means the level
// was never played: no stars are lit and it counts as not completed.
void LevelCell::SetData(const GamePlay::ChapterLevel& info, const Data::UserChapter* savedData,
                        std::function<void()> onClicked) {
  data = info;
  saveData = savedData ? std::optional<Data::UserChapter>(*savedData) : std::nullopt;
  if (engine::ui::Label* title = _txtLevel.Get()) title->text = TermFormat("STAGE_NAME", info.chapter, info.level);
  _onClickAction = std::move(onClicked);
  // Set before the buttons start, when they register with the tutorial.
  if (ButtonBase* play = _btnOK.Get(); play && info.chapter == 1 && info.level == 1)
    play->tutorialKey = Tutorial::TutorialKeys::PLAY_1_1;
  // Level 1-2 gets its key on the tutorial button, not the ordinary one, because that is the
  // button UpdateLockState shows there until the tutorial is completed.
  if (ButtonBase* play = _btnOKTut.Get(); play && info.chapter == 1 && info.level == 2)
    play->tutorialKey = Tutorial::TutorialKeys::PLAY_1_2;
  UpdateLockState();
  UpdateStars();
  UpdateRewards();
}

// Shows exactly one of the four buttons. A level that cannot start gets the lock. Otherwise level
// 1-2 gets the tutorial button while the tutorial is unfinished, even if already won, and the rest
// get replay after a win or play before it. The frame's colours follow completion alone, not the
// lock.
void LevelCell::UpdateLockState() {
  const bool completed = IsCompleted();
  if (engine::ui::Image* frame = _imgFrame.Get()) {
    const Look::Palette& look = completed ? _sprComplete : _sprUncomplete;
    frame->shape.fill = look.top;
    frame->shape.fillTo = look.bottom;
  }
  // The world map lists every level: one that cannot start yet shows the lock instead of a play button.
  const bool locked = !IsPlayable();
  Show(_btnLock, locked);
  // The tutorial leads a new player to the second level with its own button.
  const bool tutorialLevel = !locked && data.chapter == 1 && data.level == 2 && !IsAllTutorialCompleted();
  Show(_btnOKTut, tutorialLevel);
  Show(_btnOK, !locked && !tutorialLevel && !completed);
  Show(_btnRetry, !locked && !tutorialLevel && completed);
}

void LevelCell::UpdateStars() {
  for (std::size_t i = 0; i < _imgStars.size(); ++i) {
    engine::ui::Image* star = _imgStars[i].Get();
    if (!star) continue;
    // With 2 saved stars, indexes 0 and 1 are lit and index 2 is dark.
    const bool on = saveData && static_cast<int>(i) < saveData->starNormal;
    star->sprite = on ? _sprStarOn : _sprStarOff;
  }
}

void LevelCell::UpdateRewards() {
  for (std::size_t i = 0; i < data.normalRewards.size(); ++i) {
    const Data::RewardItem& reward = data.normalRewards[i];
    // Bronze and silver keys are never shown here; their place keeps what it had.
    if (reward.type == RewardType::BRONZE_KEY || reward.type == RewardType::SILVER_KEY) continue;
    // Reward i goes to place i, so a skipped key leaves a gap and later rewards do not move up.
    // With three places, a fourth reward has nowhere to go and is passed over.
    LevelRewardCell* cell = i < _rewardCells.size() ? _rewardCells[i].Get() : nullptr;
    if (!cell) continue;
    // An amount of 0 or less hides the place instead of showing an empty reward.
    if (reward.value > 0)
      cell->SetData(reward);
    else
      cell->gameObject().SetActive(false);
  }
}

void LevelCell::OnClicked() {
  // The action may be empty: WorldCell passes none, and pressing the row itself then does nothing.
  if (_onClickAction) _onClickAction();
}

void LevelCell::OnBtnBattleClicked() {
  GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  if (!dm) {
    engine::Log::Error("LevelCell: no DataManager, stage {0}-{1} cannot be played", data.chapter, data.level);
    return;
  }
  // The lock button leads here too, so this is where a refused press ends. The message tells apart
  // an open chapter whose level is not reached yet from a chapter that is still closed.
  if (!IsPlayable()) {
    const bool chapterOpen = dm->userChapters.IsChapterUnlocked(data.chapter);
    UIManager::Instance()->ShowLocalizationMessage(MessageType::ERROR,
                                                   chapterOpen ? "WARNING_LEVEL_LOCKED" : "WARNING_CHAPTER_LOCKED");
    return;
  }
  dm->SetCurrentPlay(data.chapter, data.level);
  UIManager::Instance()->GoGamePlay(Game::TabType::NONE);
}

bool LevelCell::IsPlayable() const {
  // With no DataManager the level is not playable, so the cell shows its lock.
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  return dm && dm->userChapters.IsLevelPlayable(data.chapter, data.level);
}

}  // namespace Tavrin::UI::Lobby
