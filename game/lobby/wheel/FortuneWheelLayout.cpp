// The wheel screen's layout: the wheel with its prizes under a fixed pointer,
// the ticket counter, and the two ways to spin.
#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "game/lobby/wheel/FortuneWheelManager.h"
#include "game/lobby/wheel/WheelArt.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/UiSounds.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;
using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr float WHEEL = 860;
constexpr Vec2 WHEEL_AT{0, 110};

// Adds a picture that lets presses through, so an icon on a spin button does not block the button
// under it.
engine::ui::Image* Picture(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& sprite) {
  RectTransform* rt = Look::Node(parent, name, anchor, position, size);
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// Each prize sits on its sector, upright when the sector is at the top.
void BuildPrizes(engine::GameObject& wheel, const std::vector<Data::RewardItem>& rewards) {
  // Sector k holds rewards[k]. RewardIndexForAngle counts the same way, so another order here
  // would show one prize and give a different one.
  for (std::size_t k = 0; k < rewards.size(); ++k) {
    RectTransform* sector = Look::Node(wheel, fmt::format("Sector{0}", k), {0.5f, 0.5f}, {}, {0, 0});
    // The sector node is an empty pivot at the wheel's centre. Its children sit straight above it,
    // the icon at 860 * 0.31 = 266.6 and the amount nearer the hub at 176.3, and turning the pivot
    // carries them round clockwise: sector 2 turns by -90 and lands on the right.
    sector->transform().localRotation = -45.0f * static_cast<float>(k);
    Picture(sector->gameObject(), "Icon", {0.5f, 0.5f}, {0, WHEEL * 0.31f}, {118, 118},
            CommonSpriteHolder::Shared().GetRewardSprite(rewards[k]));
    RectTransform* amount = Look::Node(sector->gameObject(), "Amount", {0.5f, 0.5f}, {0, WHEEL * 0.205f}, {170, 64});
    Look::Text(amount->gameObject(), "Value", fmt::format("x{0}", rewards[k].value), 46, Color::White(), true);
  }
}

/// A big button with an icon left of its caption.
ButtonBase* SpinButton(engine::GameObject& parent, const char* name, Vec2 position, const std::string& caption,
                       const char* icon, Look::Palette palette) {
  ButtonBase* button = Look::Button(parent, name, {0.5f, 0}, position, {430, 170}, caption, palette);
  // Narrows the caption and shifts it right, which frees the left side for the icon.
  if (engine::ui::Label* title = button->txtTitle.Get()) {
    title->rectTransform().sizeDelta = {-150, -20};
    title->rectTransform().anchoredPosition = {50, 0};
  }
  Picture(button->gameObject(), "Icon", {0, 0.5f}, {80, 4}, {110, 110}, icon);
  return button;
}

}  // namespace

PanelBase* FortuneWheelManager::Create(engine::GameObject& parent, const Data::FortuneWheelData& data) {
  RectTransform* root = Look::Fill(parent, "FortuneWheelPanel");
  engine::GameObject& g = root->gameObject();
  Look::Dim(g);
  auto* panel = g.AddComponent<PanelBase>();
  auto* wheel = g.AddComponent<FortuneWheelManager>();
  // The manager pays out from its own copy, while the pictures are built from data; both must keep
  // the same order.
  wheel->rewards = data.rewards;

  RectTransform* body = Look::Node(g, "Body", {0.5f, 0.5f}, {0, -20}, {1000, 1560});
  Look::Panel(body->gameObject(), Look::CREAM, 64, 9);
  engine::GameObject& board = body->gameObject();
  const engine::Localization& terms = engine::Localization::Shared();
  Look::Ribbon(board, {0, 20}, 760, terms.Get("LUCKY_SPIN"), Look::PURPLE);
  RectTransform* note = Look::Node(board, "Note", {0.5f, 1}, {0, -170}, {880, 80});
  Look::Text(note->gameObject(), "Text", terms.Get("LUCKY_SPIN_NOTE"), 42, Look::INK, false);

  RectTransform* circle = Look::Node(board, "Wheel", {0.5f, 0.5f}, WHEEL_AT, {WHEEL, WHEEL});
  circle->gameObject().AddComponent<WheelFace>();
  BuildPrizes(circle->gameObject(), data.rewards);
  // Only this node turns. The hub and pointer are children of the board, so they stay still while
  // the wheel carries its prizes round.
  wheel->Circle = &circle->gameObject();
  auto* sound = circle->gameObject().AddComponent<engine::AudioSource>();
  if (Audio::AudioController* audio = Audio::AudioController::Current()) sound->clip = audio->sounds().wheelSpin;
  wheel->_audioSource = sound;

  RectTransform* hub = Look::Node(board, "Hub", {0.5f, 0.5f}, WHEEL_AT, {170, 170});
  Look::Panel(hub->gameObject(), Look::ORANGE, 85, 8)->raycastTarget = false;
  Look::Shine(hub->gameObject(), 60, 0.45f);
  Picture(hub->gameObject(), "Star", {0.5f, 0.5f}, {}, {100, 100}, "star");
  // The wheel's top edge lies at 110 + 430 = 540. The pointer is centred 10 below it, at 530, and
  // being 120 high it reaches down to 470, over the outer part of the top sector.
  RectTransform* pointer = Look::Node(board, "Pointer", {0.5f, 0.5f}, {0, WHEEL_AT.y + WHEEL / 2 - 10}, {100, 120});
  pointer->gameObject().AddComponent<WheelPointer>();

  RectTransform* tickets = Look::Node(board, "Tickets", {0.5f, 0}, {0, 330}, {300, 100});
  Look::Panel(tickets->gameObject(), {{70, 62, 110, 255}, {46, 40, 78, 255}}, 50, 5, false)->raycastTarget = false;
  Picture(tickets->gameObject(), "Icon", {0, 0.5f}, {55, 0}, {90, 90}, "spin_ticket");
  RectTransform* count = Look::Node(tickets->gameObject(), "Count", {0.5f, 0.5f}, {40, 0}, {180, 80});
  // Left blank here; UpdateSpinTicket writes the count when the manager is enabled.
  wheel->_txtCurTicket = Look::Text(count->gameObject(), "Text", "", 52, Color::White(), true);

  wheel->_btnSpinTicket = SpinButton(board, "SpinTicket", {-235, 140}, terms.Get("SPIN"), "spin_ticket", Look::ORANGE);
  // The listener holds a plain pointer, which relies on the button living no longer than the
  // manager; both belong to this one root.
  wheel->_btnSpinTicket->onClick.AddListener([wheel] { wheel->OnBtnTurnTicketClicked(); });
  wheel->_btnSpinAds = SpinButton(board, "SpinAds", {235, 140}, terms.Get("FREE_SPIN"), "ui_advert", Look::GREEN);
  wheel->_btnSpinAds->onClick.AddListener([wheel] { wheel->OnBtnTurnAdsClicked(); });
  // The manager keeps the close button too, because it is switched off together with the spin
  // buttons during a spin.
  wheel->_btnClose = Look::Button(board, "SpinClose", {1, 1}, {-40, -40}, {110, 110}, "X", Look::RED);
  wheel->_btnClose->onClick.AddListener([panel] { panel->Close(); });
  // Stays hidden until the caller opens the returned panel.
  g.SetActive(false);
  return panel;
}

}  // namespace Tavrin::UI::Lobby
