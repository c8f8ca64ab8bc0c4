#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavrin::Services {

/// The splash screen's bar for a content release downloading at start-up: shown
/// while the download runs, filled with the bytes received of the manifest's total.
class DownloadProgressBar : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> _bar;  // the whole bar, hidden when nothing downloads
  engine::Ref<engine::ui::Image> _imgFill;
  engine::Ref<engine::ui::Label> _txtBytes;

  /// "45 KB of 118 KB", "1.2 MB of 3.4 MB".
  static std::string BytesText(std::uint64_t received, std::uint64_t total);

  void Update() override;
};

}  // namespace Tavrin::Services
