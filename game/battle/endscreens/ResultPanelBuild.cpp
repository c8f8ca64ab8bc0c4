// The victory screen: a cream card under a green ribbon, the three stars, the
// stage line, the rewards strip, the player's level bar and the double-reward
// offer; the way on (heroes, next level, home) sits under the card.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/endscreens/EndScreenLook.h"
#include "game/battle/endscreens/EndScreens.h"
#include "game/battle/endscreens/ResultPanel.h"
#include "game/battle/endscreens/StarDisplay.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::GamePlay {
namespace {

namespace Look = UI::Look;
using engine::Vec2;

constexpr Vec2 CARD{940, 1240};
constexpr std::size_t SPARKLES_PER_STAR = 8;

// Stacks three layers in each slot: the dark star that always shows, the lit star above it and the
// sparkles. The lit stars and sparkles start inactive, and StarDisplay turns them on as they are
// earned.
StarDisplay& BuildStars(engine::GameObject& card) {
  engine::GameObject& row = Look::Node(card, "Stars", {0.5f, 1}, {0, -250}, {780, 300})->gameObject();
  auto* display = row.AddComponent<StarDisplay>();
  const struct {
    Vec2 at;
    // The middle star is larger and sits 50 higher than its neighbours, which lean by 14 degrees
    // in opposite directions.
    float size, turn;
  } slots[StarDisplay::STARS] = {{{-235, -35}, 200, 14}, {{0, 15}, 260, 0}, {{235, -35}, 200, -14}};
  for (std::size_t i = 0; i < StarDisplay::STARS; ++i) {
    engine::GameObject& slot =
        Look::Node(row, "Slot", {0.5f, 0.5f}, slots[i].at, {slots[i].size, slots[i].size})->gameObject();
    // The turn sits on the slot, so the dark star, lit star and sparkles share it, and StarDisplay
    // can scale the lit star without disturbing it.
    slot.transform().localRotation = slots[i].turn;
    EndScreenLook::Icon(slot, "Empty", "star", {0.5f, 0.5f}, {}, {slots[i].size, slots[i].size}).color = {86, 74, 128,
                                                                                                          255};
    engine::ui::Image& lit = EndScreenLook::Icon(slot, "Lit", "star", {0.5f, 0.5f}, {}, {slots[i].size, slots[i].size});
    lit.gameObject().SetActive(false);
    display->litStars[i] = &lit;
    // Even ones are white stars, odd ones pale yellow dots. StarDisplay spreads them round a
    // circle in list order, so the two kinds alternate around the ring.
    for (std::size_t k = 0; k < SPARKLES_PER_STAR; ++k) {
      engine::ui::Image& bit = EndScreenLook::Icon(slot, "Sparkle", k % 2 ? "dot" : "star", {0.5f, 0.5f}, {}, {44, 44});
      bit.color = k % 2 ? engine::Color{255, 240, 160, 255} : engine::Color::White();
      bit.gameObject().SetActive(false);
      display->sparkles[i].emplace_back(&bit);
    }
  }
  return *display;
}

/// "Show_0" .. "Show_3" play the star display from wherever it stands.
engine::Animator& BuildStarAnimator(engine::GameObject& root, ResultPanel& panel, StarDisplay& display) {
  auto* animator = root.AddComponent<engine::Animator>();
  // Real time, like the star tweens, so the display starts even while the battle stands still.
  animator->useRealTime = true;
  animator->AddState({"Hidden"});
  // The upper bound is included: three stars need four states, as a win with none must also reach
  // Play to report the display as filled.
  for (int stars = 0; stars <= static_cast<int>(StarDisplay::STARS); ++stars) {
    // Takes the prefix as it is now. ResultPanel::Show builds the same string when it fires the
    // trigger, so the prefix must not change after this.
    const std::string state = panel.triggerAnimPrefix + std::to_string(stars);
    animator->AddState({state, 0, "", [d = engine::Ref<StarDisplay>(&display), stars] {
                          if (StarDisplay* s = d.Get()) s->Play(stars);
                        }});
    animator->AddTransition("", state, state);
  }
  return *animator;
}

// The sizes fit the strip: five cells of 158 with four gaps of 14 take 846 of its 880 width. Two
// rows take 2 * 186 + 16 = 388, which at FitRewardRow's scale of 0.75 is 291 of its 300 height.
// Check both sums when changing a cell, a gap or the strip.
void BuildRewards(engine::GameObject& card, ResultPanel& panel) {
  engine::GameObject& strip = Look::Node(card, "Rewards", {0.5f, 1}, {0, -760}, {880, 300})->gameObject();
  Look::Panel(strip, {{244, 232, 210, 255}, {232, 214, 186, 255}}, 44, 0, false)->raycastTarget = false;
  engine::GameObject& cells = Look::Fill(strip, "Cells")->gameObject();
  auto* layout = cells.AddComponent<UI::RowLayout>();
  layout->spacing = {14, 16};
  // The same number decides when FitRewardRow shrinks the cells, so wrapping and shrinking begin
  // together at the sixth reward. It is copied here, so a later change to the panel's field would
  // not reach the layout.
  layout->maxPerRow = panel._cellsPerRow;
  panel._rewardRow = &cells;
  for (std::size_t i = 0; i < ResultPanel::REWARD_CELLS; ++i) {
    UI::RewardCell* cell = UI::RewardCell::Create(cells, {158, 186});
    cell->SetNull();  // shown as the rewards are paid
    // The index is the slot that UI::RewardCellSlot gives for a reward type, which is how CellFor
    // finds the cell. The order on screen is set later, as rewards are paid.
    panel._rewardCells[i] = cell;
  }
}

// The double-reward button belongs to the card, while the other three hang on the root so that
// they sit below it. With half widths of 130 and 170 and centres 320 apart, the gaps in that row
// are 20.
void BuildButtons(engine::GameObject& root, engine::GameObject& card, ResultPanel& panel) {
  panel._btnX2Reward = Look::Button(card, "DoubleReward", {0.5f, 0}, {0, 100}, {600, 124},
                                    EndScreenLook::WithIcon("ui_advert", UI::Term("CLAIM_X2")), Look::ORANGE);
  panel._btnUpgrade = Look::Button(root, "Heroes", {0.5f, 0}, {-320, 270}, {260, 150},
                                   EndScreenLook::WithIcon("ui_upgrade", UI::Term("HEROES")), Look::PURPLE);
  panel._btnNextLevel = Look::Button(root, "NextLevel", {0.5f, 0}, {0, 270}, {340, 150},
                                     EndScreenLook::WithIcon("ui_next", UI::Term("NEXT")), Look::GREEN);
  panel._btnHome = Look::Button(root, "Home", {0.5f, 0}, {320, 270}, {260, 150},
                                EndScreenLook::WithIcon("ui_home", UI::Term("HOME")), Look::BLUE);
  Look::SameTextSize({panel._btnUpgrade.Get(), panel._btnNextLevel.Get(), panel._btnHome.Get()});
}

}  // namespace

ResultPanel& BuildResultPanel(engine::GameObject& parent) {
  engine::GameObject& root = EndScreenLook::Root(parent, "ResultPanel", {16, 12, 44, 200});
  auto* panel = root.AddComponent<ResultPanel>();
  engine::GameObject& card = EndScreenLook::Card(root, CARD, 70, Look::CREAM);
  EndScreenLook::Icon(card, "PartyLeft", "ui_party", {0, 1}, {40, -40}, {170, 170}).transform().localRotation = 20;
  // A scale of -1 across mirrors the same picture for the right corner.
  EndScreenLook::Icon(card, "PartyRight", "ui_party", {1, 1}, {-40, -40}, {170, 170}).transform().localScale = {-1, 1,
                                                                                                                1};
  Look::Ribbon(card, {0, 20}, 720, UI::Term("VICTORY"), Look::GREEN);

  StarDisplay& stars = BuildStars(card);
  // The stars must be built first, because each animator state holds a reference to their display.
  panel->anim = &BuildStarAnimator(root, *panel, stars);
  panel->_stars = &stars;
  // Passes the end of the star show on to the panel, which then lets a held level-up appear.
  stars.onFilled.AddListener([p = engine::Ref<ResultPanel>(panel)] {
    if (ResultPanel* result = p.Get()) result->OnStarsFilled();
  });
  panel->_txtStage = &EndScreenLook::Caption(card, "Stage", "", {0.5f, 1}, {0, -455}, {860, 90}, 62, Look::INK, false);

  engine::GameObject& unlock = Look::Node(card, "UnlockChapter", {0.5f, 1}, {0, -525}, {640, 62})->gameObject();
  Look::Panel(unlock, Look::ORANGE, 31, 5, false)->raycastTarget = false;
  Look::Text(unlock, "Text", UI::Term("NOTICE_NEWCHAPTER_UNLOCKED"), 36, engine::Color::White(), true);
  // Stays hidden until Show finds that the win opened a new chapter.
  unlock.SetActive(false);
  panel->_txtUnlockChapter = &unlock;

  BuildRewards(card, *panel);
  panel->_levelBar = UI::Lobby::UserLevelBar::Create(card, {0, -375}, {740, 130});
  BuildButtons(root, card, *panel);
  return *panel;
}

}  // namespace Tavrin::GamePlay
