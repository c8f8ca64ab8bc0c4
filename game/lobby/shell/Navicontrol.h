#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagingView.h"

namespace Tavrin::UI::Lobby {

/// The page dots under a paging view; moving the dots moves the view too.
class Navicontrol : public engine::Component {
 public:
  int page = 0;
  std::vector<engine::Ref<engine::ui::Image>> dots;
  engine::Ref<engine::ui::PagingView> view;

  void Next() { SetNavi(page + 1); }
  /// Lights dot `p` (clamped to the dots there are) and shows that page.
  void SetNavi(int p);
};

}  // namespace Tavrin::UI::Lobby
