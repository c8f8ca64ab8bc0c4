#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditing.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class TextCaret;

/// A one-line text box typed into with the platform's keyboard (Input::text()):
/// a press focuses it and asks for the keyboard over its rectangle; the press
/// puts the caret at the nearest character and dragging selects; the input
/// method's composition shows underlined at the caret until it is committed.
/// A press elsewhere, Return or disabling it ends the editing. The text label
/// shows the text as typed (no markup); the placeholder shows while it is empty.
class InputField : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<Label> textComponent;
  Ref<Label> placeholder;
  Ref<TextCaret> caret;            // draws the caret and the selection over the text
  std::size_t characterLimit = 0;  // 0: none
  LengthUnit lengthUnit = LengthUnit::CodePoints;

  UiEvent<const std::string&> onValueChanged;  // every change of the text
  UiEvent<const std::string&> onEndEdit;       // when the editing ends
  UiEvent<const std::string&> onSubmit;        // Return (or the keyboard's done key)

  const std::string& text() const { return buffer_.text(); }
  /// Replaces the text (cleaned and cut to the limit) and runs onValueChanged when it changed.
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);
  const TextEditBuffer& buffer() const { return buffer_; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  void OnDisable() override;
  void Update() override;

 private:
  void ApplyEdits();
  void PlaceCaret(Vec2 canvasPoint, bool extend);
  void Refresh();

  TextEditBuffer buffer_;
  bool focused_ = false;
};

}  // namespace engine::ui
