#pragma once
#include "engine/input/TextInput.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class CanvasViewport;

/// Hands SDL's text events to the text input: typed text (SDL_TEXTINPUT), the
/// input method's composition (SDL_TEXTEDITING and its long form), and, while a
/// field is editing, the editing keys with their repeats, paste (Ctrl+V, from the
/// clipboard) and select-all (Ctrl+A). True when the event was one of these.
bool FeedTextEvent(const SDL_Event& event, TextInput& text);

/// Runs without a window: feeds the text events waiting in SDL's queue (put
/// there with SDL_PushEvent) and leaves every other event queued. Nothing when
/// SDL's event queue is not running.
void FeedQueuedTextEvents(TextInput& text);

/// Starts and stops the platform's text input (the on-screen keyboard of a
/// phone) when a field asks, keeping the keyboard clear of the field.
class TextInputRequests {
 public:
  void Apply(const TextInput& text, SDL_Window* window, const CanvasViewport& viewport);

 private:
  unsigned seen_ = 0;
};

}  // namespace engine
