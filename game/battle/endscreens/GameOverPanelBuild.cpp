// The defeat screen: a broken heart under a red ribbon; first the revive
// offer (its countdown in a badge, a gem and an advert button), then either
// the home offer or the revive countdown. Home, retry and the heroes screen
// sit at the bottom of the card.
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/endscreens/EndScreenLook.h"
#include "game/battle/endscreens/EndScreens.h"
#include "game/battle/endscreens/GameOverPanel.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::GamePlay {
namespace {

namespace Look = UI::Look;
using engine::Vec2;

// Parts anchored at {0.5f, 1} measure down from the card's top and those at {0.5f, 0} up from its
// bottom, so a new height moves the bottom button row relative to the titles and offers.
constexpr Vec2 CARD{900, 1200};
constexpr float FADE = 0.25f;
constexpr engine::Color HINT{108, 100, 140, 255};

/// The parts each state of the screen shows or hides.
struct DefeatParts {
  // Each animator state keeps its own copy of these references. One left empty is skipped by Show.
  engine::Ref<engine::GameObject> reviveOffer, homeOffer, reviving, badge, leave;
};

// Fades in only parts that carry a CanvasGroup; others, such as the badge, just switch. Showing a
// part that is already visible restarts its fade from 0, while hiding is immediate. The fade runs
// on real time, so it still plays while the battle stands still.
void Show(const engine::Ref<engine::GameObject>& part, bool on) {
  engine::GameObject* object = part.Get();
  if (!object) return;
  object->SetActive(on);
  if (!on) return;
  if (auto* group = object->GetComponent<engine::ui::CanvasGroup>()) {
    group->alpha = 0;
    engine::ui::DOFade(*group, 1, FADE).SetUpdate(true);
  }
}

// A full-size layer over the card that starts inactive and carries the CanvasGroup Show needs for
// its fade. Without that group the part would appear at once.
engine::GameObject& Group(engine::GameObject& parent, std::string name) {
  engine::GameObject& group = Look::Fill(parent, std::move(name))->gameObject();
  group.AddComponent<engine::ui::CanvasGroup>();
  group.SetActive(false);
  return group;
}

engine::GameObject& BuildReviveOffer(engine::GameObject& card, GameOverPanel& panel) {
  engine::GameObject& offer = Group(card, "ReviveOffer");
  EndScreenLook::Caption(offer, "Title", UI::Term("REVIVE_QUESTION"), {0.5f, 1}, {0, -450}, {700, 90}, 72, Look::INK,
                         false);
  // The title starts empty, and its label goes to the panel as _txtRevive to be filled in later.
  // The two buttons are 380 wide with centres at -205 and 205, which leaves 30 between them.
  UI::ButtonBase* gems = Look::Button(offer, "GemRevive", {0.5f, 1}, {-205, -830}, {380, 150}, "", Look::GREEN);
  panel._btnGemRevive = gems;
  panel._txtRevive = gems->txtTitle;
  panel._btnAdsRevive = Look::Button(offer, "AdsRevive", {0.5f, 1}, {205, -830}, {380, 150},
                                     EndScreenLook::WithIcon("ui_advert", UI::Term("FREE")), Look::ORANGE);
  Look::SameTextSize({gems, panel._btnAdsRevive.Get()});
  EndScreenLook::Caption(offer, "Hint", UI::Term("REVIVE_HINT"), {0.5f, 1}, {0, -945}, {800, 56}, 34, HINT, false);
  return offer;
}

engine::GameObject& BuildHomeOffer(engine::GameObject& card) {
  engine::GameObject& offer = Group(card, "HomeOffer");
  EndScreenLook::Caption(offer, "Title", UI::Term("WALL_FALLEN"), {0.5f, 1}, {0, -470}, {800, 90}, 64, Look::INK,
                         false);
  EndScreenLook::Caption(offer, "Hint", UI::Term("DEFEAT_HINT"), {0.5f, 1}, {0, -580}, {800, 70}, 42, HINT, false);
  EndScreenLook::Icon(offer, "Heroes", "char_1_small", {0.5f, 1}, {-120, -760}, {170, 170});
  EndScreenLook::Icon(offer, "Upgrade", "ui_upgrade", {0.5f, 1}, {90, -760}, {150, 150});
  return offer;
}

// Built from a plain node, not Group, because it belongs to no single offer: it hangs on the card
// and keeps its state when the offers swap. The animator states only ever hide it; showing it goes
// through the panel's _timerBadge. The 105 passed to Look::Panel is half the 210 side, so change
// both together.
engine::GameObject& BuildTimerBadge(engine::GameObject& card, GameOverPanel& panel) {
  engine::GameObject& badge = Look::Node(card, "TimerBadge", {0.5f, 1}, {0, -625}, {210, 210})->gameObject();
  Look::Panel(badge, {{255, 255, 255, 255}, {226, 228, 242, 255}}, 105, 9);
  engine::ui::Label& timer = *Look::Text(badge, "Timer", "", 130, engine::Color::White(), true);
  timer.outlineWidth = 6;
  panel._txtTimer = &timer;
  panel._timerBadge = &badge;
  badge.SetActive(false);
  return badge;
}

engine::GameObject& BuildLeave(engine::GameObject& card, GameOverPanel& panel) {
  engine::GameObject& row = Group(card, "Leave");
  // Centres 290 apart and widths of 260 leave gaps of 30. The row spans 840 of the card's 900, so
  // a wider button or a fourth one needs a new layout.
  panel._btnUpgrade = Look::Button(row, "Heroes", {0.5f, 0}, {-290, 115}, {260, 140},
                                   EndScreenLook::WithIcon("ui_upgrade", UI::Term("HEROES")), Look::PURPLE);
  panel._btnReplay = Look::Button(row, "Replay", {0.5f, 0}, {0, 115}, {260, 140},
                                  EndScreenLook::WithIcon("ui_replay", UI::Term("RETRY")), Look::BLUE);
  panel._btnHome = Look::Button(row, "Home", {0.5f, 0}, {290, 115}, {260, 140},
                                EndScreenLook::WithIcon("ui_home", UI::Term("HOME")), Look::GREEN);
  Look::SameTextSize({panel._btnUpgrade.Get(), panel._btnReplay.Get(), panel._btnHome.Get()});
  return row;
}

// Each of the panel's three trigger strings names both a state and the trigger that enters it. The
// strings are read once here, so changing them on the panel afterwards would leave the animator
// with the old names.
void BuildAnimator(engine::GameObject& root, GameOverPanel& panel, const DefeatParts& parts) {
  auto* animator = root.AddComponent<engine::Animator>();
  animator->useRealTime = true;
  // The callbacks hold a reference they check on each run instead of a bare pointer, so a state
  // entered after the panel is gone does nothing.
  const engine::Ref<GameOverPanel> self(&panel);
  animator->AddState({"Hidden"});
  // Stays for 0.3 s and then moves on to "ReviveOffer", which starts the countdown. FADE is 0.25
  // s, so the offer is fully visible before time begins to run; keep the fade the shorter of the
  // two.
  animator->AddState({panel._showReviveTrigger, 0.3f, "ReviveOffer", [parts] {
                        Show(parts.reviveOffer, true);
                        Show(parts.homeOffer, false);
                        Show(parts.reviving, false);
                        Show(parts.leave, true);
                      }});
  // The offer's countdown starts once the offer has come in.
  animator->AddState({"ReviveOffer", 0, "", [self] {
                        if (GameOverPanel* p = self.Get()) p->StartCoolDownForHome();
                      }});
  animator->AddState({panel._showHomeTrigger, 0, "", [parts] {
                        Show(parts.reviveOffer, false);
                        Show(parts.reviving, false);
                        // The badge is a child of the card, not of the revive offer, so hiding the
                        // offer does not hide it.
                        Show(parts.badge, false);
                        Show(parts.homeOffer, true);
                        Show(parts.leave, true);
                      }});
  animator->AddState({panel._showReviveCountTrigger, 0, "", [parts, self] {
                        Show(parts.reviveOffer, false);
                        // Heroes, retry and home go away so the player can't leave in the middle
                        // of the count. The badge is not touched here.
                        Show(parts.leave, false);
                        Show(parts.homeOffer, false);
                        Show(parts.reviving, true);
                        // Runs last, once the parts have been switched over.
                        if (GameOverPanel* p = self.Get()) p->StartRevivingCount();
                      }});
  // The empty source name lets each trigger fire from whichever state is current, so the screen
  // can go from the offer to home or to the count, and back to the offer at another defeat.
  for (const std::string* trigger :
       {&panel._showReviveTrigger, &panel._showHomeTrigger, &panel._showReviveCountTrigger})
    animator->AddTransition("", *trigger, *trigger);
  panel._anim = animator;
}

}  // namespace

GameOverPanel& BuildGameOverPanel(engine::GameObject& parent) {
  engine::GameObject& root = EndScreenLook::Root(parent, "GameOverPanel", {44, 8, 20, 205});
  // The component has to exist before the builders run, because they store their buttons and
  // labels in it.
  auto* panel = root.AddComponent<GameOverPanel>();
  engine::GameObject& card = EndScreenLook::Card(root, CARD, 60, Look::SKY);
  Look::Ribbon(card, {0, 20}, 700, UI::Term("DEFEAT"), Look::RED);
  // A little low and small, so a toast in the top banner never covers it.
  EndScreenLook::Icon(card, "BrokenHeart", "ui_broken_heart", {0.5f, 1}, {0, -270}, {220, 220});

  DefeatParts parts;
  parts.reviveOffer = &BuildReviveOffer(card, *panel);
  parts.homeOffer = &BuildHomeOffer(card);
  engine::GameObject& reviving = Group(card, "Reviving");
  EndScreenLook::Caption(reviving, "Title", UI::Term("REVIVING"), {0.5f, 1}, {0, -450}, {700, 90}, 72,
                         {52, 170, 62, 255}, false);
  parts.reviving = &reviving;
  parts.badge = &BuildTimerBadge(card, *panel);
  parts.leave = &BuildLeave(card, *panel);
  // Comes last because the states copy parts by value: a part assigned after this call would stay
  // empty in them and never be shown or hidden.
  BuildAnimator(root, *panel, parts);
  return *panel;
}

}  // namespace Tavrin::GamePlay
