// The pause screen: a cream card under a blue ribbon with the music and sound
// sliders and three big buttons: continue, restart, give up.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/endscreens/EndScreenLook.h"
#include "game/battle/endscreens/EndScreens.h"
#include "game/battle/endscreens/PausePanel.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::GamePlay {
namespace {

namespace Look = UI::Look;
using engine::Vec2;

constexpr Vec2 CARD{860, 1160};
constexpr Vec2 TRACK{540, 56};
// Wider than the track is high, so the knob stands out by (92 - 56) / 2 = 18 above and below it.
constexpr float KNOB = 92;

// Builds one icon, title and slider row, with y measured from the card's top. It sets neither a
// value nor a listener on the slider; the caller only keeps the reference.
engine::ui::Slider& BuildVolume(engine::GameObject& card, std::string name, std::string icon, std::string_view title,
                                float y) {
  engine::GameObject& row = Look::Node(card, std::move(name), {0.5f, 1}, {0, y}, {760, 150})->gameObject();
  EndScreenLook::Icon(row, "Icon", std::move(icon), {0, 0.5f}, {70, 0}, {110, 110});
  EndScreenLook::Caption(row, "Title", title, {0, 1}, {430, -22}, {540, 44}, 34, {108, 100, 140, 255}, false);

  // Anchored to the row's right edge: -540 / 2 - 20 = -290 puts the centre there, so the track
  // ends 20 short of the edge whatever its width.
  engine::GameObject& track = Look::Node(row, "Slider", {1, 0.5f}, {-TRACK.x * 0.5f - 20, -14}, TRACK)->gameObject();
  Look::Panel(track, {{92, 82, 130, 255}, {120, 110, 160, 255}}, TRACK.y * 0.5f, 6, false);
  auto* slider = track.AddComponent<engine::ui::Slider>();

  engine::ui::RectTransform* fill = Look::Node(track, "Fill", {0, 0}, {}, {});
  // Pinned to the track's left end over its full height, with the pivot on the left, so the fill
  // grows rightwards from the empty end.
  fill->SetAnchors({0, 0}, {0, 1});
  fill->pivot = {0, 0.5f};
  // The fill takes no touches, so it can't come between the finger and the track below it.
  Look::Panel(fill->gameObject(), Look::ORANGE, TRACK.y * 0.5f, 6, false)->raycastTarget = false;

  engine::ui::RectTransform* knob = Look::Node(track, "Handle", {0, 0.5f}, {}, {KNOB, KNOB});
  Look::Panel(knob->gameObject(), {{255, 255, 255, 255}, {222, 226, 240, 255}}, KNOB * 0.5f, 7);
  Look::Shine(knob->gameObject(), KNOB * 0.4f, 0.45f);

  slider->fillRect = fill;
  slider->handleRect = knob;
  slider->targetGraphic = knob->gameObject().GetComponent<engine::ui::Image>();
  return *slider;
}

}  // namespace

PausePanel& BuildPausePanel(engine::GameObject& parent) {
  engine::GameObject& root = EndScreenLook::Root(parent, "PausePanel", {16, 12, 44, 190});
  auto* panel = root.AddComponent<PausePanel>();
  engine::GameObject& card = EndScreenLook::Card(root, CARD, 40, Look::CREAM);
  Look::Ribbon(card, {0, 20}, 640, UI::Term("PAUSED"), Look::BLUE);

  // The rows are 150 high and 170 apart, which leaves 20 between them. The buttons below are as
  // high but 180 apart, leaving 30.
  panel->sliderMusic = &BuildVolume(card, "Music", "ui_music", UI::Term("MUSIC"), -230);
  panel->sliderSfx = &BuildVolume(card, "Sound", "ui_sound", UI::Term("SOUND"), -400);

  panel->_btnContinue = Look::Button(card, "Continue", {0.5f, 1}, {0, -620}, {600, 150},
                                     EndScreenLook::WithIcon("ui_play", UI::Term("CONTINUE")), Look::GREEN);
  panel->_btnRestart = Look::Button(card, "Restart", {0.5f, 1}, {0, -800}, {600, 150},
                                    EndScreenLook::WithIcon("ui_replay", UI::Term("RESTART")), Look::BLUE);
  panel->_btnGiveUp = Look::Button(card, "GiveUp", {0.5f, 1}, {0, -980}, {600, 150},
                                   EndScreenLook::WithIcon("ui_give_up", UI::Term("GIVE_UP")), Look::RED);
  Look::SameTextSize({panel->_btnContinue.Get(), panel->_btnRestart.Get(), panel->_btnGiveUp.Get()});
  return *panel;
}

}  // namespace Tavrin::GamePlay
