#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Tavrin::UI {

/// A row of pulsing dots: each dot in turn pops to full size and shrinks
/// back, on real time. `Loading` destroys itself when hidden;
/// `LoadingAnimation` starts whenever it is shown and stops when hidden.
class LoadingDots : public engine::Component {
 public:
  static constexpr float SMALL = 0.2f;

  std::vector<engine::Ref<engine::GameObject>> loadingDot;
  int _loadingCount = 0;  // the dot animated next
  float dotAnimTime = 1;
  float dotAnimDistanceTime = 0.2f;

  void Show();

 protected:
  void StopDots();

 private:
  engine::Routine IEAnimateDots();
  engine::RoutineHandle routine_;
};

class Loading : public LoadingDots {
 public:
  void Hide();
};

class LoadingAnimation : public LoadingDots {
 public:
  void OnEnable() override { Show(); }
  void OnDisable() override { StopDots(); }
};

}  // namespace Tavrin::UI
