#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class InputField;

/// Draws an input field's caret (blinking on real time), its selection and
/// the underline of the composition, over the field's text label; it sits on
/// a child of the label that covers it. It also keeps where each character
/// boundary was drawn, so a press can find the nearest one.
class TextCaret : public Graphic {
 public:
  TextCaret() { raycastTarget = false; }

  Ref<InputField> field;
  Color caretColor{46, 40, 78, 255};
  Color selectionColor{120, 170, 255, 140};
  float caretWidth = 4;
  float blinkSeconds = 0.5f;  // on, then off, for as long each

  /// The byte offset of the shown text's character boundary nearest the canvas
  /// point, or none before the text has been drawn once.
  std::optional<std::size_t> BoundaryAt(Vec2 canvasPoint) const;
  /// Shows the caret at once (after a key or a press), restarting the blink.
  void RestartBlink();

  void Draw(Renderer& renderer, const GraphicContext& context) override;

 private:
  struct Boundary {
    std::size_t byte;
    float x;  // in the label's own space
  };
  std::vector<Boundary> boundaries_;  // measured again only when the text or its place changes
  std::string measuredText_;
  FontStyle measuredFont_;
  float measuredStart_ = 0;
  Affine toCanvas_;
  double blinkFrom_ = 0;
};

}  // namespace engine::ui
