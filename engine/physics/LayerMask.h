#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// Physics layers are the objects' `layer` numbers, 0..31; a mask has one bit per layer.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

/// The mask of one layer; 0 for a number outside 0..31.
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

/// Which layers touch which: every pair collides until told otherwise. Symmetric.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(kAllLayers); }

  /// Both layers must be valid (0..31).
  bool Collide(int a, int b) const { return (rows_[a] & LayerBit(b)) != 0; }
  void Set(int a, int b, bool collide) {
    if (collide) {
      rows_[a] |= LayerBit(b);
      rows_[b] |= LayerBit(a);
    } else {
      rows_[a] &= ~LayerBit(b);
      rows_[b] &= ~LayerBit(a);
    }
  }

 private:
  std::array<LayerMask, kLayerCount> rows_{};
};

}  // namespace engine
