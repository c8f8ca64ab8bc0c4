/*
 * Assembles a text box from nested parts: a panel with the input field, an inset area inside it,
 * the hint and the typed text in that area, and the caret inside the text. The field is linked to
 * them last, once they all exist.
 */
#include "game/ui/look/InputBoxLook.h"

#include "engine/ui/TextCaret.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Look {

engine::ui::InputField* InputBox(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size, std::string_view placeholder) {
  engine::ui::RectTransform* box = Node(parent, std::move(name), anchor, position, size);
  Panel(box->gameObject(), {{255, 255, 255, 255}, {236, 240, 250, 255}}, size.y * 0.3f, 6, false);
  auto* field = box->gameObject().AddComponent<engine::ui::InputField>();
  field->colors.pressed = {235, 235, 245, 255};
  field->colors.disabled = {200, 200, 210, 255};

  const float fontSize = size.y * 0.42f;
  engine::ui::RectTransform* area = Fill(box->gameObject(), "TextArea");
  // The side inset grows with the height: a box 100 high keeps 25 free at the left and right, and
  // 6 above and below.
  area->sizeDelta = {-size.y * 0.5f, -12};
  engine::ui::Label* hint = Text(area->gameObject(), "Placeholder", placeholder, fontSize, {150, 148, 172, 255}, false);
  hint->horizontalAlign = engine::ui::HorizontalAlign::Left;
  hint->bold = false;
  engine::ui::Label* text = Text(area->gameObject(), "Text", "", fontSize, INK, false);
  text->horizontalAlign = engine::ui::HorizontalAlign::Left;
  // Input stays on one line and is shown as typed, without markup being read as formatting.
  text->wrap = false;
  text->richText = false;
  auto* caret = Fill(text->gameObject(), "Caret")->gameObject().AddComponent<engine::ui::TextCaret>();
  caret->field = field;
  caret->caretColor = INK;
  field->textComponent = text;
  field->placeholder = hint;
  field->caret = caret;
  return field;
}

}  // namespace Tavrin::UI::Look
