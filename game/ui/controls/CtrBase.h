#pragma once
#include "engine/core/Component.h"

namespace Tavrin::UI {

/// Marks a screen controller: when created it becomes UIManager's CurrentCtr.
class CtrBase : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Tavrin::UI
