/*
 * Checks text editing at two levels: TextEditBuffer on its own, then an InputField on a canvas fed
 * with SDL events. The buffer tests cover which bytes are kept, how limits count, and how the
 * caret, selection and composition behave. The field tests tap to focus, send text through
 * FieldWorld's helpers, run a frame so the field takes it in, and compare the committed text with
 * what the label shows. Caret and selection positions are byte offsets into UTF-8, so one
 * character can span several of them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "UiTestSupport.h"
#include "engine/app/SdlTextEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextCaret.h"

using namespace uitest;

namespace {

// The text editing itself, with no field or platform around it.

TEST(TextEditBuffer, CleansWhatComesIn) {
  // Bad sequences and control characters are dropped and the text around them stays. The bytes C2
  // 85 encode one control character, so both go. Some literals are split before "b" or "d" because
  // those are hex digits and would otherwise be read as part of the \x escape.
  const struct {
    const char* name;
    std::string in, kept;
  } cases[] = {
      {"Vietnamese kept", "Tiếng Việt", "Tiếng Việt"},
      {"cut-off sequence", "ab\xC3", "ab"},
      // clang-format off
      {"overlong slash", "a\xC0\xAF" "b", "ab"},
      {"surrogate half", "a\xED\xA0\x80" "b", "ab"},
      // clang-format on
      {"stray continuation", "\x80x", "x"},
      {"control characters",
       "a\nb\tc\x07\x7F"
       "d\xC2\x85",
       "abcd"},
      {"outside the basic plane kept", "go \xF0\x9F\x98\x80", "go \xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    TextEditBuffer buffer;
    buffer.Insert(c.in);
    EXPECT_EQ(buffer.text(), c.kept) << c.name;
  }
}

TEST(TextEditBuffer, LimitCountsTheCallersUnitsAndNeverSplitsACharacter) {
  const std::string smile = "\xF0\x9F\x98\x80";  // two 16-bit units
  // "abcd" plus the emoji is 4 + 2 = 6 UTF-16 units but 5 code points, so it passes a limit of 5
  // only when code points are counted. The emoji goes in whole or not at all. In the last row
  // three code points are kept although they take more than three bytes.
  const struct {
    LengthUnit unit;
    std::size_t limit;
    std::string typed, kept;
  } cases[] = {
      {LengthUnit::Utf16, 5, "abcd" + smile, "abcd"},  // the emoji would be the 6th unit
      {LengthUnit::Utf16, 6, "abcd" + smile + "e", "abcd" + smile},
      {LengthUnit::CodePoints, 5, "abcd" + smile + "e", "abcd" + smile},
      {LengthUnit::CodePoints, 3, "Việt", "Việ"},
  };
  for (const auto& c : cases) {
    TextEditBuffer buffer;
    // The limit and its unit are set first because Insert does the cutting.
    buffer.characterLimit = c.limit;
    buffer.lengthUnit = c.unit;
    buffer.Insert(c.typed);
    EXPECT_EQ(buffer.text(), c.kept) << c.typed;
  }

  TextEditBuffer flood;  // a paste of 10,000 characters keeps what fits
  flood.characterLimit = 30;
  flood.lengthUnit = LengthUnit::Utf16;
  flood.Insert(std::string(10000, 'x'));
  EXPECT_EQ(flood.text(), std::string(30, 'x'));
}

TEST(TextEditBuffer, BackspaceAndDeleteTakeWholeCharacters) {
  const struct {
    std::string text, afterBackspace;
  } cases[] = {
      {"Việt", "Việ"},
      {"ca\xF0\x9F\x98\x80", "ca"},
      {"Vie\xCC\x82\xCC\x81", "Vi"},  // e with two combining accents goes as one
  };
  for (const auto& c : cases) {
    TextEditBuffer buffer;
    // SetText leaves the caret at the end, so Backspace takes the last character. In the third
    // case that is the e with both accents, five bytes in one step.
    buffer.SetText(c.text);
    EXPECT_TRUE(buffer.Backspace());
    EXPECT_EQ(buffer.text(), c.afterBackspace) << c.text;
  }

  TextEditBuffer buffer;
  buffer.SetText("ệab");
  // Delete works forward from the caret, so it must first go to the start. The ệ there is several
  // bytes but goes in one call.
  buffer.Home();
  EXPECT_TRUE(buffer.Delete());
  EXPECT_EQ(buffer.text(), "ab");
  EXPECT_FALSE(TextEditBuffer{}.Backspace());  // nothing to take
}

TEST(TextEditBuffer, TypingReplacesTheSelectionAndACancelledCompositionLeavesNothing) {
  TextEditBuffer buffer;
  buffer.SetText("hello world");
  buffer.SetCaret(6, false);
  // Passing true keeps the other end of the selection where it was, so bytes 6 to 11, "world", are
  // selected and the next Insert replaces them.
  buffer.SetCaret(11, true);
  buffer.Insert("bạn");
  EXPECT_EQ(buffer.text(), "hello bạn");

  // Shown() includes the composition at the caret while text() leaves it out, so cancelling needs
  // no undo.
  buffer.SetComposition("Vi", 2);
  EXPECT_EQ(buffer.Shown(), "hello bạnVi");
  EXPECT_EQ(buffer.text(), "hello bạn");
  buffer.SetComposition("", 0);  // cancelled half-way
  EXPECT_EQ(buffer.Shown(), "hello bạn");

  buffer.SetCaret(7, false);  // inside "ạ": onto the start of the character
  EXPECT_EQ(buffer.caret(), 7u);
  // The ạ takes up bytes 7 to 9, so offset 8 is inside it and the caret falls back to 7.
  buffer.SetCaret(8, false);
  EXPECT_EQ(buffer.caret(), 7u);
}

// A field on a canvas, typed into through SDL's own events.
struct FieldWorld : UiWorld {
  InputField* field;
  Label* text;
  std::vector<std::string> changes, submits;

  FieldWorld() {
    // ADD_FAILURE is used because the ASSERT macros return from the function, which a constructor
    // does not allow.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) ADD_FAILURE() << SDL_GetError();
    // SDL's queue is shared by the whole process, so events left by an earlier test would
    // otherwise be typed into this field.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    RectTransform* box = Panel("field", {140, 900, 800, 120});
    field = box->gameObject().AddComponent<InputField>();
    RectTransform* label = Box("text", {20, 0, 760, 120}, &box->gameObject());
    text = label->gameObject().AddComponent<Label>();
    text->verticalAlign = VerticalAlign::Middle;
    text->wrap = false;
    field->textComponent = text;
    RectTransform* caretBox = Box("caret", {0, 0, 760, 120}, &label->gameObject());
    field->caret = caretBox->gameObject().AddComponent<TextCaret>();
    // The link is needed in both directions: the field knows its caret, and the caret knows the
    // field it belongs to.
    field->caret->field = field;
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
  }
  ~FieldWorld() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // The text is cut to the fixed array inside the SDL event, so keep it short. The event only
  // waits in SDL's queue, and tests run a frame before they look at the result.
  void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  // Sends the whole composition so far, not just the new letters; an empty string ends it.
  void Compose(const char* utf8, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    e.edit.start = cursor;
    SDL_PushEvent(&e);
  }
  // Unlike Type and Compose, this skips SDL's queue and hands the event over at once. Run a frame
  // between Type and Key if their order matters.
  void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    FeedTextEvent(e, app.engine().input().text());  // as the window hands its key events on
  }
};

TEST(InputField, TypesThroughSdlTextEventsWithTheCompositionShownUntilCommitted) {
  FieldWorld w;
  w.app.Tap({540, 960});
  ASSERT_TRUE(w.field->isFocused());
  EXPECT_TRUE(w.app.engine().input().text().active());
  EXPECT_EQ(w.app.engine().input().text().area(), (Rect{140, 900, 800, 120}));  // the keyboard keeps clear of it

  w.Type("Xin ");
  w.Compose("cha", 3);
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "Xin ");
  EXPECT_EQ(w.text->text, "Xin cha");  // the composition shows, not yet part of the text
  w.Compose("chà", 3);
  w.app.RunFrames(1);
  EXPECT_EQ(w.text->text, "Xin chà");
  // The committed text takes the place of the composition "chà" instead of following it, so the
  // result is "Xin chào".
  w.Type("chào");
  w.Compose("", 0);
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "Xin chào");
  EXPECT_EQ(w.text->text, "Xin chào");

  w.Compose("bạ", 2);  // a composition cancelled half-way leaves the text as it was
  w.app.RunFrames(1);
  w.Compose("", 0);
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "Xin chào");

  w.Key(SDLK_BACKSPACE);
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "Xin chà");
  w.Key(SDLK_RETURN);
  w.app.RunFrames(1);
  EXPECT_EQ(w.submits, std::vector<std::string>{"Xin chà"});
  EXPECT_FALSE(w.field->isFocused());
  EXPECT_FALSE(w.app.engine().input().text().active());
  // One entry for each change to the committed text: neither the compositions nor the submit add
  // any.
  EXPECT_EQ(w.changes, (std::vector<std::string>{"Xin ", "Xin chào", "Xin chà"}));
}

TEST(InputField, BadTextFromThePlatformNeverReachesTheText) {
  FieldWorld w;
  w.field->characterLimit = 16;
  w.field->lengthUnit = LengthUnit::Utf16;
  w.app.Tap({540, 960});
  w.Type("ab\xFF\xC3");  // broken bytes
  w.Type("c\r\nd\x1B");  // control characters
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "abcd");

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // the clipboard lives with the video driver
  // Four of the 16 units are already used by "abcd", so 12 of the pasted letters fit. The video
  // subsystem stays up until the frame has run, so that the paste can still read the clipboard.
  SDL_SetClipboardText(std::string(10000, 'z').c_str());
  w.Key(SDLK_v, KMOD_LCTRL);  // a paste of 10,000 characters keeps what fits
  w.app.RunFrames(1);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_EQ(w.field->text(), "abcd" + std::string(12, 'z'));
}

TEST(InputField, TypingIsIgnoredUntilFocusedAndAPressElsewhereEndsIt) {
  FieldWorld w;
  // The frame after this uses up the event while nothing has focus. Without it the text could
  // still be waiting in the queue when the tap focuses the field.
  w.Type("lost");
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "");

  w.app.Tap({540, 960});
  w.app.Tap({540, 300});  // outside the field
  EXPECT_FALSE(w.field->isFocused());
  EXPECT_FALSE(w.app.engine().input().text().active());
  w.Type("also lost");
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "");

  w.field->interactable = false;
  w.app.Tap({540, 960});
  EXPECT_FALSE(w.field->isFocused());
}

TEST(InputField, APressPutsTheCaretAndADragSelects) {
  FieldWorld w;
  w.app.EnableRendering();  // the caret learns where the characters were drawn
  w.field->SetText("abcdef");
  w.app.Tap({540, 960});  // the first press takes the whole text
  EXPECT_EQ(w.field->buffer().SelectionStart(), 0u);
  EXPECT_EQ(w.field->buffer().SelectionEnd(), 6u);

  // The text box starts at x 140 + 20 = 160, so this press lands in the left edge of the first
  // letter and the caret goes before it.
  w.app.Tap({161, 960});  // left of the first letter
  EXPECT_FALSE(w.field->buffer().HasSelection());
  EXPECT_EQ(w.field->buffer().caret(), 0u);

  // Ends at x 930, past the text box's right edge at 920 but still on the field, so the selection
  // runs to the last letter.
  w.Drag({161, 960}, {930, 960}, 4);  // across the whole text
  EXPECT_EQ(w.field->buffer().SelectionStart(), 0u);
  EXPECT_EQ(w.field->buffer().SelectionEnd(), 6u);
  w.Type("X");
  w.app.RunFrames(1);
  EXPECT_EQ(w.field->text(), "X");
}

}  // namespace
