#pragma once
#include "engine/core/Component.h"

namespace Tavrin::UI::Lobby {

/// Stacks the active children of a scroll view's content from the top down,
/// each at its own height and centred across, and makes the content exactly
/// as tall as the stack so the view scrolls over all of it.
class ListLayout : public engine::Component {
 public:
  float spacing = 24;
  float padding = 20;  // above the first and below the last

  void Arrange();
  void LateUpdate() override { Arrange(); }
};

}  // namespace Tavrin::UI::Lobby
