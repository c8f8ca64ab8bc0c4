/*
 * Runs a one-line text box over an edit buffer, a caret and two labels. A press focuses it and
 * starts the keyboard; while it is focused, Update passes the frame's keyboard edits to
 * ApplyEdits. Each change to the buffer's text is followed by Refresh, which copies it to the
 * label and switches the placeholder. Editing ends through DeactivateInputField, which does
 * nothing when the field is not focused.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/ui/TextCaret.h"

namespace engine::ui {
namespace {

TextInput* Keyboard() { return Engine::HasCurrent() ? &Engine::Current().input().text() : nullptr; }

Rect CanvasRectOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  return rect ? rect->CanvasRect() : Rect{};
}

}  // namespace

void InputField::SetText(std::string_view utf8) {
  // A copy, because the buffer is about to change and the comparison needs the old text.
  const std::string before = buffer_.text();
  SetTextWithoutNotify(utf8);
  if (buffer_.text() != before) onValueChanged.Invoke(buffer_.text());
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
  // The buffer keeps its own limit, so a changed characterLimit or lengthUnit takes effect at the
  // next set or activation.
  buffer_.characterLimit = characterLimit;
  buffer_.lengthUnit = lengthUnit;
  buffer_.SetText(utf8);
  Refresh();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  buffer_.characterLimit = characterLimit;
  buffer_.lengthUnit = lengthUnit;
  if (!focused_) buffer_.SelectAll();  // a first press takes the whole text, as phones do
  focused_ = true;
  if (TextInput* keyboard = Keyboard()) keyboard->Start(CanvasRectOf(gameObject()));
  if (TextCaret* c = caret.Get()) c->RestartBlink();
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the keyboard stops and onEndEdit runs, so a listener that deactivates the field
  // again returns at once and the event is not repeated.
  focused_ = false;
  buffer_.SetComposition({}, 0);  // a composition left half-way is dropped
  buffer_.SetCaret(buffer_.caret(), false);
  if (TextInput* keyboard = Keyboard()) keyboard->Stop();
  Refresh();
  onEndEdit.Invoke(buffer_.text());
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Read before activating: the press that gives focus leaves the whole text selected, and only a
  // later press places the caret.
  const bool wasFocused = focused_;
  ActivateInputField();
  if (wasFocused) PlaceCaret(data.position, false);
}

// Without the threshold, selecting starts with the first movement, however small.
void InputField::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void InputField::OnDrag(PointerEventData& data) {
  if (focused_) PlaceCaret(data.position, true);
}

void InputField::PlaceCaret(Vec2 canvasPoint, bool extend) {
  if (!buffer_.composition().empty()) return;  // the input method owns the caret while it composes
  TextCaret* c = caret.Get();
  if (!c) return;
  if (const std::optional<std::size_t> byte = c->BoundaryAt(canvasPoint)) buffer_.SetCaret(*byte, extend);
  c->RestartBlink();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  const Input& input = Engine::Current().input();
  // A press anywhere else ends the editing (a press on the field comes to OnPointerDown).
  if (input.GetPointerDown() && !CanvasRectOf(gameObject()).Contains(input.PointerPosition())) {
    // The event system hands out presses after the updates, so onEndEdit runs before the control
    // pressed elsewhere hears of its press.
    DeactivateInputField();
    return;
  }
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  ApplyEdits();
}

void InputField::ApplyEdits() {
  const TextInput* keyboard = Keyboard();
  if (!keyboard || keyboard->edits().empty()) return;
  bool changed = false, submitted = false;
  for (const TextEdit& edit : keyboard->edits()) {
    switch (edit.kind) {
      case TextEdit::Kind::Insert:
        buffer_.SetComposition({}, 0);  // committed text replaces the composition it came from
        changed |= buffer_.Insert(edit.text);
        break;
      case TextEdit::Kind::Compose: changed |= buffer_.SetComposition(edit.text, edit.cursor); break;
      case TextEdit::Kind::Backspace: changed |= buffer_.Backspace(); break;
      case TextEdit::Kind::Delete: changed |= buffer_.Delete(); break;
      case TextEdit::Kind::Left: buffer_.MoveLeft(); break;
      case TextEdit::Kind::Right: buffer_.MoveRight(); break;
      case TextEdit::Kind::Home: buffer_.Home(); break;
      case TextEdit::Kind::End: buffer_.End(); break;
      case TextEdit::Kind::SelectAll: buffer_.SelectAll(); break;
      case TextEdit::Kind::Submit: submitted = true; break;
    }
    // Edits queued after a submit are dropped, since the editing ends with it.
    if (submitted) break;
  }
  if (TextCaret* c = caret.Get()) c->RestartBlink();
  // The labels are brought up to date before listeners run; they then hear onValueChanged,
  // onSubmit and onEndEdit in that order.
  Refresh();
  if (changed) onValueChanged.Invoke(buffer_.text());
  if (submitted) {
    onSubmit.Invoke(buffer_.text());
    DeactivateInputField();
  }
}

void InputField::Refresh() {
  const std::string shown = buffer_.Shown();
  if (Label* label = textComponent.Get()) {
    label->richText = false;  // what the player types is shown as typed
    label->text = shown;
  }
  if (Label* hint = placeholder.Get()) hint->gameObject().SetActive(shown.empty());
}

}  // namespace engine::ui
