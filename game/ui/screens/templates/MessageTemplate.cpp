// The toast host: three banners, each anchored at its own height so toasts of
// different types never cover each other.
#include "engine/ui/RectTransform.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/MessagePopup.h"
#include "game/ui/screens/ScreenTemplates.h"

namespace Tavrin::UI {
namespace {

// The two parts of a finished banner that the popup needs later: the rect to move and the label to
// write into.
struct Banner {
  engine::Ref<engine::ui::RectTransform> rect;
  engine::Ref<engine::ui::Label> label;
};

// Builds one banner as a rounded panel with a round icon on the left and an empty label beside it.
// startY is an offset from the anchor height, not from the screen edge.
Banner MakeBanner(engine::GameObject& root, std::string name, float anchorY, Look::Palette palette,
                  std::string_view mark, engine::Color markColor, float startY) {
  engine::ui::RectTransform* banner = Look::Node(root, std::move(name), {0.5f, anchorY}, {0, startY}, {920, 136});
  Look::Panel(banner->gameObject(), palette, 68, 7)->raycastTarget = false;
  Look::Shine(banner->gameObject(), 50, 0.42f);

  engine::ui::RectTransform* icon = Look::Node(banner->gameObject(), "Icon", {0, 0.5f}, {80, 0}, {96, 96});
  Look::Panel(icon->gameObject(), {engine::Color::White(), {236, 236, 246, 255}}, 48, 5, false)->raycastTarget = false;
  Look::Text(icon->gameObject(), "Mark", mark, 64, markColor, false);

  engine::ui::RectTransform* area = Look::Fill(banner->gameObject(), "Text");
  // Keeps the text clear of the icon: the area is 920 - 200 = 720 wide and shifted right by 60, so
  // it runs from 160 to 880, while the icon ends at 128.
  area->sizeDelta = {-200, -24};
  area->anchoredPosition = {60, 0};
  engine::ui::Label* label = Look::Text(area->gameObject(), "Label", "", 44, engine::Color::White(), true);
  label->minFontSize = 26;
  // Each banner starts hidden on its own, so activating the root does not show all three.
  banner->gameObject().SetActive(false);
  return {banner, label};
}

}  // namespace

void BuildMessagePopup(engine::GameObject& root) {
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* popup = root.AddComponent<MessagePopup>();
  const engine::Color warning{226, 56, 70, 255};
  // The popup component has to exist by now, since its _startYPos places every banner. The closest
  // anchors, 0.42 and 0.5, are 0.08 of the height apart, so banners 136 tall stay clear of each
  // other from a root height of 1700.
  const Banner error = MakeBanner(root, "ErrorMessage", 0.42f, Look::RED, "!", warning, popup->_startYPos);
  const Banner top =
      MakeBanner(root, "ErrorMessageTop", 0.62f, Look::ORANGE, "!", {240, 128, 20, 255}, popup->_startYPos);
  const Banner neutral =
      MakeBanner(root, "DefaultMessage", 0.5f, Look::BLUE, "i", {38, 118, 232, 255}, popup->_startYPos);
  popup->_errorMessage = error.rect, popup->_txtErrorMessage = error.label;
  popup->_errorMessageTop = top.rect, popup->_txtErrorMessageTop = top.label;
  popup->_defaultMessage = neutral.rect, popup->_txtDefaultMessage = neutral.label;
}

}  // namespace Tavrin::UI
