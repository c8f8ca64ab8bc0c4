#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Tavrin::GamePlay {

/// The victory screen's three stars: the earned ones drop in one after the
/// other with a burst of sparkles; the rest stay as dark outlines. Real time.
class StarDisplay : public engine::Component {
 public:
  static constexpr std::size_t STARS = 3;
  static constexpr float FIRST_DELAY = 0.3f;  // seconds after the screen opens
  static constexpr float STAR_INTERVAL = 0.35f;

  std::array<engine::Ref<engine::ui::Image>, STARS> litStars;
  /// Per star, the sparkles that fly out when it lands.
  std::array<std::vector<engine::Ref<engine::ui::Image>>, STARS> sparkles;

  /// Runs once the earned stars of the last Play have landed and their sparkles have flown (at once for none).
  engine::ui::UiEvent<> onFilled;

  /// Shows `stars` (0..3) earned stars.
  void Play(int stars);
  /// Whether the last Play has filled its stars (false before any).
  bool filled() const { return filled_; }

 private:
  /// `play`: the Play whose last star this is, which fills when the sparkles have flown; 0 for another star.
  void Sparkle(std::size_t star, int play);
  void Fill(int play);

  int plays_ = 0;  // a later Play outdates the callbacks of the one before
  bool filled_ = false;
};

}  // namespace Tavrin::GamePlay
