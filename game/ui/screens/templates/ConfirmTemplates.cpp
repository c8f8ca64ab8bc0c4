// The two confirmation dialogs: a cream card with a ribbon, the question, and
// a row of buttons that re-centres when one of them is hidden.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/ConfirmPopupWithImage.h"
#include "game/ui/screens/ScreenTemplates.h"

namespace Tavrin::UI {
namespace {

// Card width in canvas pixels. The question's box is 120 narrower, which keeps the text 60 from
// each side.
constexpr float kWidth = 900;

// Fills in the parts both dialogs share; returns the body.
engine::GameObject& BuildDialog(engine::GameObject& root, ConfirmPopup& popup, float height, float infoY) {
  // PopupBase animates only when both the backdrop and the body are set, so _dim and _content must
  // both be filled in here.
  popup._dim = Look::Dim(root);
  engine::ui::RectTransform* content = Look::Node(root, "Content", {0.5f, 0.5f}, {0, 0}, {kWidth, height});
  Look::Panel(content->gameObject(), Look::CREAM, 56, 9);
  popup._content = &content->gameObject();
  popup._contentStartScale = {0.6f, 0.6f, 1};
  popup._contentInEasing = engine::Ease::OutBack;
  popup._contentOutEasing = engine::Ease::InBack;
  Look::Ribbon(content->gameObject(), {0, 0}, 620, engine::Localization::Shared().Get("NOTICE"), Look::BLUE);

  // infoY is the box's centre above the card's bottom edge. At 362 the box spans 237 to 487, clear
  // of the buttons, which end at 190.
  engine::ui::RectTransform* info =
      Look::Node(content->gameObject(), "Info", {0.5f, 0}, {0, infoY}, {kWidth - 120, 250});
  engine::ui::Label* text = Look::Text(info->gameObject(), "Text", "", 50, Look::INK, false);
  // Text would allow 26 for a size of 50; a question stops shrinking a little earlier.
  text->minFontSize = 28;
  popup._txtInfo = text;

  engine::ui::RectTransform* row = Look::Node(content->gameObject(), "Buttons", {0.5f, 0}, {0, 120}, {kWidth, 140});
  // The row places the buttons, so they are created without an offset. Both together take 330 + 48
  // + 330 = 708 of the 900.
  row->gameObject().AddComponent<RowLayout>()->spacing = {48, 0};
  // The titles are fetched once, while building, so a change of language shows only after the
  // dialog is built again.
  const engine::Localization& terms = engine::Localization::Shared();
  popup._btnCancel =
      Look::Button(row->gameObject(), "Cancel", {0.5f, 0.5f}, {}, {330, 132}, terms.Get("CANCEL"), Look::RED);
  popup._btnConfirm =
      Look::Button(row->gameObject(), "Confirm", {0.5f, 0.5f}, {}, {330, 132}, terms.Get("OK"), Look::GREEN);
  Look::SameTextSize({popup._btnCancel.Get(), popup._btnConfirm.Get()});
  return content->gameObject();
}

}  // namespace

void BuildConfirmPopup(engine::GameObject& root) {
  // Made inactive before anything is added, so the dialog is not seen half built.
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  BuildDialog(root, *root.AddComponent<ConfirmPopup>(), 600, 362);
}

void BuildConfirmPopupWithImage(engine::GameObject& root) {
  root.SetActive(false);
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* popup = root.AddComponent<ConfirmPopupWithImage>();
  // The taller card makes room for the frame: the text ends at 460 and the frame starts at 480
  // above the bottom edge.
  engine::GameObject& content = BuildDialog(root, *popup, 900, 335);

  engine::ui::RectTransform* frame = Look::Node(content, "Frame", {0.5f, 1}, {0, -270}, {340, 300});
  Look::Panel(frame->gameObject(), Look::SKY, 40, 6, false)->raycastTarget = false;
  engine::ui::RectTransform* picture = Look::Node(frame->gameObject(), "Picture", {0.5f, 0.5f}, {}, {280, 250});
  auto* image = picture->gameObject().AddComponent<engine::ui::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  popup->_imgContent = image;

  engine::ui::RectTransform* unit = Look::Node(frame->gameObject(), "Skeleton", {0.5f, 0.5f}, {}, {280, 250});
  auto* unitImage = unit->gameObject().AddComponent<engine::ui::Image>();
  unitImage->preserveAspect = true;
  unitImage->raycastTarget = false;
  auto* skeleton = unit->gameObject().AddComponent<engine::SkeletonAnimation>();
  // Keeps the unit moving while the game is paused, as the dialog itself does.
  skeleton->useRealTime = true;
  popup->_skeleton = skeleton;
  // The unit and the picture fill the same 280 by 250 box, so one has to be off; the picture is
  // the starting state.
  unit->gameObject().SetActive(false);
}

}  // namespace Tavrin::UI
