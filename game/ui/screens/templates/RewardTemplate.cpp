// The reward summary: a glowing card of reward cells under a ribbon, and a
// claim button that plays the close animation.
#include "engine/anim/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/RewardPanel.h"
#include "game/ui/screens/ScreenTemplates.h"

namespace Tavrin::UI {
namespace {

// Two full rows at the layout's four cells per row.
constexpr int kCellCount = 8;
constexpr float kCloseSeconds = 0.15f;

// Cells pop in one after another.
void PopCells(RewardPanel& panel) {
  // The first cell waits 0.1 seconds and each further active one 0.07 more, so with eight active
  // cells the last starts at 0.59 and ends at 0.89.
  float delay = 0.1f;
  for (const engine::Ref<RewardCell>& ref : panel._rewardCells) {
    RewardCell* cell = ref.Get();
    // A skipped cell does not add to the delay, so hidden cells leave no pause in the sequence.
    if (!cell || !cell->gameObject().activeSelf()) continue;
    engine::Transform& t = cell->transform();
    // Ends a pop still running from an earlier showing, which would otherwise go on changing the
    // same scale.
    engine::DOKill(t);
    t.localScale = {0.2f, 0.2f, 1};
    engine::DOScale(t, 1.0f, 0.3f).SetDelay(delay).SetEase(engine::Ease::OutBack).SetUpdate(true);
    delay += 0.07f;
  }
}

// Sparkles and stars around the card, each twinkling on its own beat.
void AddSparkles(engine::GameObject& root) {
  // All of these lie above or below the card: its half height is 430, and the nearest sparkle edge
  // is at 560 - 60 = 500.
  const struct {
    const char* sprite;
    engine::Vec2 position;
    float size;
  } bits[] = {{"exp", {-400, 560}, 120}, {"star", {380, 600}, 100}, {"star", {-400, -540}, 80},
              {"exp", {410, -570}, 110}, {"star", {-150, 640}, 60}, {"exp", {120, -650}, 80}};
  // The beats run from 0.5 to 1.15 seconds in steps of 0.13, so the six do not pulse together.
  float beat = 0.5f;
  for (const auto& bit : bits) {
    engine::ui::RectTransform* rt = Look::Node(root, "Sparkle", {0.5f, 0.5f}, bit.position, {bit.size, bit.size});
    auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
    image->sprite = bit.sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    engine::DOScale(rt->transform(), 0.7f, beat)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetStepRate(Look::IDLE_STEPS_PER_SECOND);
    beat += 0.13f;
  }
}

}  // namespace

void BuildRewardPanel(engine::GameObject& root) {
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* panel = root.AddComponent<RewardPanel>();
  Look::Dim(root);

  engine::ui::RectTransform* body = Look::Node(root, "Body", {0.5f, 0.5f}, {0, 0}, {960, 860});
  Look::Panel(body->gameObject(), Look::CREAM, 60, 9);
  const engine::Localization& terms = engine::Localization::Shared();
  Look::Ribbon(body->gameObject(), {0, 0}, 680, terms.Get("REWARDS"), Look::ORANGE);

  engine::ui::RectTransform* cells = Look::Node(body->gameObject(), "Cells", {0.5f, 0.5f}, {0, 40}, {900, 500});
  auto* layout = cells->gameObject().AddComponent<RowLayout>();
  layout->spacing = {22, 26};
  layout->maxPerRow = 4;
  panel->_groupLayout = layout;
  // The list keeps the order of creation, and PopCells walks it in that order.
  for (int i = 0; i < kCellCount; ++i) panel->_rewardCells.emplace_back(RewardCell::Create(cells->gameObject()));

  AddSparkles(root);

  ButtonBase* claim =
      Look::Button(body->gameObject(), "Claim", {0.5f, 0}, {0, 120}, {400, 140}, terms.Get("OK"), Look::GREEN);
  // The callbacks below hold this reference instead of the raw pointer and check it on each call,
  // so one that fires after the panel is gone does nothing.
  engine::Ref<RewardPanel> self(panel);
  claim->onClick.AddListener([self] {
    if (RewardPanel* p = self.Get()) p->SetCloseAnim();
  });

  auto* anim = root.AddComponent<engine::Animator>();
  // Real time lets the timed closing state run out even while the game is paused.
  anim->useRealTime = true;
  anim->AddState({"Idle"});
  anim->AddState({"Showing", 0, "", [self] {
                    if (RewardPanel* p = self.Get()) PopCells(*p);
                  }});
  anim->AddState({"Closing", kCloseSeconds, "Idle", [self] {
                    if (RewardPanel* p = self.Get()) p->Close();
                  }});
  // An empty source means any state, so the panel can be shown again even while it is closing.
  // Close is accepted only from Showing, so a second trigger during the closing is dropped.
  anim->AddTransition("", "Show", "Showing");
  anim->AddTransition("Showing", "Close", "Closing");
  panel->_anim = anim;
  // These names must match the transitions above. The animator only logs a warning for a trigger
  // it does not know, so a mismatch would leave the panel without its animation.
  panel->_triggerShow = "Show";
  panel->_triggerClose = "Close";
}

}  // namespace Tavrin::UI
