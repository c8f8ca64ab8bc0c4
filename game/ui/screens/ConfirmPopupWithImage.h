#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/ConfirmPopup.h"

namespace Tavrin::UI {

/// A confirmation with a picture or an animated unit above the text. It just
/// shows and hides: no animation and no sound.
class ConfirmPopupWithImage : public ConfirmPopup {
 public:
  engine::Ref<engine::ui::Image> _imgContent;
  engine::Ref<engine::SkeletonAnimation> _skeleton;

  /// Keeps the button titles; shows the cancel button only with a cancel callback.
  void Show(const std::string& content, const std::string& sprite, std::function<void()> confirm,
            std::function<void()> cancel);
  void Show(const std::string& content, const std::string& sprite, const std::string& yesString,
            const std::string& noString, std::function<void()> confirm, std::function<void()> cancel);
  /// The animated variant: `anim` of `asset` plays, looping, where the picture would be.
  void Show(const std::string& content, std::shared_ptr<const engine::SkeletonData> asset, const std::string& anim,
            const std::string& yesString, const std::string& noString, std::function<void()> confirm,
            std::function<void()> cancel);

  void Open() override;
  void Close() override;

 private:
  void ShowPicture(const std::string& sprite);
};

}  // namespace Tavrin::UI
