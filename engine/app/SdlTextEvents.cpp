/*
 * Carries text both ways between SDL and the game's TextInput. Inward, typed text, unfinished
 * compositions and editing keys become Insert, Compose and Key calls, and a true result tells the
 * caller that the event is used up. Outward, TextInputRequests::Apply starts or stops SDL's text
 * input once the field's request count has changed.
 */
#include "engine/app/SdlTextEvents.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

#include "engine/render/Viewport.h"

namespace engine {
namespace {

// SDL's fixed text buffers are meant to end in a zero; an event that does not is read to its end only.
std::string_view FixedText(const char* text, std::size_t capacity) { return {text, strnlen(text, capacity)}; }

// False leaves the key to the caller, so a plain A or V is not taken here; its letter comes
// separately as SDL_TEXTINPUT.
bool FeedEditKey(const SDL_KeyboardEvent& key, TextInput& text) {
  const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: text.Key(TextEdit::Kind::Backspace); return true;
    case SDLK_DELETE: text.Key(TextEdit::Kind::Delete); return true;
    case SDLK_LEFT: text.Key(TextEdit::Kind::Left); return true;
    case SDLK_RIGHT: text.Key(TextEdit::Kind::Right); return true;
    case SDLK_HOME: text.Key(TextEdit::Kind::Home); return true;
    case SDLK_END: text.Key(TextEdit::Kind::End); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: text.Key(TextEdit::Kind::Submit); return true;
    case SDLK_a:
      if (!command) return false;
      text.Key(TextEdit::Kind::SelectAll);
      return true;
    case SDLK_v: {
      if (!command) return false;
      // SDL allocates this copy, so it is freed once inserted.
      if (char* clip = SDL_GetClipboardText()) {
        text.Insert(clip);
        SDL_free(clip);
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace

bool FeedTextEvent(const SDL_Event& event, TextInput& text) {
  switch (event.type) {
    case SDL_TEXTINPUT: text.Insert(FixedText(event.text.text, sizeof event.text.text)); return true;
    case SDL_TEXTEDITING:
      text.Compose(FixedText(event.edit.text, sizeof event.edit.text), event.edit.start);
      return true;
    case SDL_TEXTEDITING_EXT:
      text.Compose(event.editExt.text ? std::string_view(event.editExt.text) : std::string_view{}, event.editExt.start);
      SDL_free(event.editExt.text);  // this form hands its text over to whoever takes the event
      return true;
    // With no field being edited, key presses stay with the game.
    case SDL_KEYDOWN: return text.active() && FeedEditKey(event.key, text);
    default: return false;
  }
}

void FeedQueuedTextEvents(TextInput& text) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_TEXTEDITING, SDL_TEXTINPUT) == 1) FeedTextEvent(event, text);
  // A separate pass, because SDL numbers another event type between SDL_TEXTINPUT and this one,
  // and a single range would take that off the queue too.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_TEXTEDITING_EXT, SDL_TEXTEDITING_EXT) == 1)
    FeedTextEvent(event, text);
}

void TextInputRequests::Apply(const TextInput& text, SDL_Window* window, const CanvasViewport& viewport) {
  // Called after each frame, this goes on to SDL only when the count differs from the last one
  // seen.
  if (text.requests() == seen_) return;
  seen_ = text.requests();
  if (!text.active()) {
    SDL_StopTextInput();
    return;
  }
  // The field's rectangle in window points (the viewport works in drawable pixels).
  int points = 0, pixels = 0, unused = 0;
  SDL_GetWindowSize(window, &points, &unused);
  SDL_GetWindowSizeInPixels(window, &pixels, &unused);
  // With 540 points across 1080 pixels this is 0.5, so pixel 200 becomes point 100.
  const float toPoints = pixels > 0 ? static_cast<float>(points) / static_cast<float>(pixels) : 1;
  const Rect& area = text.area();
  // Canvas y grows upwards and output y downwards, so yMax gives the top edge.
  const Vec2 topLeft = viewport.CanvasToOutput({area.x, area.yMax()});
  const Vec2 bottomRight = viewport.CanvasToOutput({area.xMax(), area.y});
  SDL_Rect rect{static_cast<int>(topLeft.x * toPoints), static_cast<int>(topLeft.y * toPoints),
                static_cast<int>((bottomRight.x - topLeft.x) * toPoints),
                static_cast<int>((bottomRight.y - topLeft.y) * toPoints)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace engine
