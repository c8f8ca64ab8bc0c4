#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Engine;
class Renderer;

/// Base of the components drawn in the world (sprites, lines, trails,
/// particles). The render system draws the enabled ones of its engine by
/// sortingOrder, lowest first; equal orders keep the order they were enabled in.
/// Subclasses that override OnEnable/OnDisable call these ones.
class WorldDrawable : public Component {
 public:
  ~WorldDrawable() override;

  int sortingOrder = 0;

  virtual void Draw(Renderer& renderer, const CameraView& camera) = 0;
  /// The part of the canvas (canvas pixels) this frame's Draw will paint opaquely, known
  /// before anything is drawn: what is drawn before it there is left out.
  virtual std::optional<Rect> OpaqueCover(Renderer&, const CameraView&) { return std::nullopt; }

  void OnEnable() override;
  void OnDisable() override;

  /// The enabled drawables of `engine`, sorted for drawing, into `out`.
  static void Collect(const Engine& engine, std::vector<WorldDrawable*>& out);

 private:
  const Engine* engine_ = nullptr;
  std::uint64_t sequence_ = 0;
  bool registered_ = false;
};

}  // namespace engine
