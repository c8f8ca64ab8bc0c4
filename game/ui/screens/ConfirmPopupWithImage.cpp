/*
 * Fills the picture area of a confirmation, then hands the text, titles and callbacks on to
 * ConfirmPopup::Show as the last step. A still picture goes to _imgContent, while an animated unit
 * uses _skeleton together with an Image on the same object. Either reference may be null: its step
 * is then skipped and the question is still passed on.
 */
#include "game/ui/screens/ConfirmPopupWithImage.h"

#include "engine/core/GameObject.h"

namespace Tavrin::UI {

// Replaces the base opening without calling it, so the backdrop fade and the body's start scale do
// not apply here.
void ConfirmPopupWithImage::Open() { gameObject().SetActive(true); }

void ConfirmPopupWithImage::Close() { gameObject().SetActive(false); }

void ConfirmPopupWithImage::ShowPicture(const std::string& sprite) {
  if (engine::ui::Image* image = _imgContent.Get()) {
    image->sprite = sprite;
    image->preserveAspect = true;  // the picture at its own proportions inside its box
    // Needed after an animated call, which leaves the image disabled.
    image->SetEnabled(true);
  }
}

void ConfirmPopupWithImage::Show(const std::string& content, const std::string& sprite, std::function<void()> confirm,
                                 std::function<void()> cancel) {
  ShowPicture(sprite);
  // The qualifier is required, because the overloads declared in this class hide the base ones.
  ConfirmPopup::Show(content, std::move(confirm), std::move(cancel));
}

void ConfirmPopupWithImage::Show(const std::string& content, const std::string& sprite, const std::string& yesString,
                                 const std::string& noString, std::function<void()> confirm,
                                 std::function<void()> cancel) {
  ShowPicture(sprite);
  // Clears away a unit that an earlier animated call left active.
  if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) skeleton->gameObject().SetActive(false);
  ConfirmPopup::Show(content, yesString, noString, std::move(confirm), std::move(cancel));
}

void ConfirmPopupWithImage::Show(const std::string& content, std::shared_ptr<const engine::SkeletonData> asset,
                                 const std::string& anim, const std::string& yesString, const std::string& noString,
                                 std::function<void()> confirm, std::function<void()> cancel) {
  if (engine::ui::Image* image = _imgContent.Get()) image->SetEnabled(false);
  if (engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
    skeleton->gameObject().SetActive(true);
    skeleton->SetSkeletonData(std::move(asset));
    skeleton->SetAnimation(0, anim, true);
    // The view shows the skin's picture; the puppet motion moves it.
    auto* picture = skeleton->gameObject().GetComponent<engine::ui::Image>();
    // Read back from the skeleton, since asset was moved from above.
    const engine::SkeletonData* data = skeleton->skeletonData();
    // Without skins the image keeps the sprite it had.
    if (picture && data && !data->skins().empty()) picture->sprite = data->skins().front().picture;
  }
  ConfirmPopup::Show(content, yesString, noString, std::move(confirm), std::move(cancel));
}

}  // namespace Tavrin::UI
