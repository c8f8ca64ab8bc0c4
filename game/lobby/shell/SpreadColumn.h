#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::UI::Lobby {

class ListLayout;

/// Keeps a column of blocks over a scrolling list reading as full. While the
/// list's content is shorter than the room under the blocks, the list shrinks
/// to it and the room left over is shared out as even gaps: above each block,
/// above the list and under it. Once the content fills its room the column
/// stands exactly as it was built. The blocks hang from the top of the column;
/// the list is stretched across the rest of it.
class SpreadColumn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::RectTransform>> blocks;  // top down
  engine::Ref<engine::ui::RectTransform> list;                 // the scroll view's viewport
  engine::Ref<ListLayout> content;                             // the list's content

  void Arrange();
  void LateUpdate() override { Arrange(); }

 private:
  bool captured_ = false;
  std::vector<float> builtY_;  // each block's place as built
  engine::Vec2 listAt_, listSize_;
};

}  // namespace Tavrin::UI::Lobby
