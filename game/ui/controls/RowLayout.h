#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace Tavrin::UI {

/// Lines up the active children in centred rows (top row first), each at its
/// own size, so hiding one (a button, a reward cell) re-centres the rest.
class RowLayout : public engine::Component {
 public:
  engine::Vec2 spacing{30, 30};
  int maxPerRow = 0;  // 0: a single row

  /// Places the children now; it also runs every frame before drawing.
  void Arrange();
  void LateUpdate() override { Arrange(); }

 private:
  // Kept between frames, so a settled layout allocates nothing.
  std::vector<engine::ui::RectTransform*> items_;
  std::vector<engine::Vec2> rows_;  // width and height of each row
};

}  // namespace Tavrin::UI
