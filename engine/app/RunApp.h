#pragma once
#include <functional>

// On phones SDL supplies the program's entry point and calls the game's main
// under another name; this header arranges that, so the game's main stays the same.
#include <SDL_main.h>

#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"

namespace engine {

/// Runs the application: a window (SdlApp), or headless with optional
/// screenshot and input replay. `startGame` builds the game on the engine
/// (registers and loads its first scene) before the first frame; the app owns
/// the loop. Returns the process exit code.
int RunApp(const AppOptions& options, const std::function<void(Engine&)>& startGame);

/// Ends the run after the current frame (the game's quit button, the last frame).
void RequestQuit();
bool QuitRequested();

}  // namespace engine
