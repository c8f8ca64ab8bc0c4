#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiEvent.h"

namespace Tavrin::Debug {

/// A drop-down list: a button showing the chosen option; pressing it shows
/// the options below it, and picking one chooses it and hides them.
class Dropdown : public engine::Component {
 public:
  std::vector<std::string> options;
  engine::Ref<engine::ui::Label> caption;  // shows the chosen option
  engine::Ref<engine::GameObject> list;    // the options, shown while choosing
  engine::ui::UiEvent<int> onValueChanged;

  int value() const { return value_; }
  /// Chooses an option by index (outside the list: kept as given, shown empty).
  void SetValue(int index);
  void Toggle();

  void Start() override;

 private:
  int value_ = 0;
};

}  // namespace Tavrin::Debug
