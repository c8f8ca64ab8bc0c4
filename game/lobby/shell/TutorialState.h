#pragma once
#include "game/ui/ScreenLinks.h"

namespace Tavrin::UI::Lobby {

/// Whether the guided tutorial is over; with no tutorial running, nothing waits for it.
inline bool IsAllTutorialCompleted() {
  const ITutorialHook* tutorial = ITutorialHook::Current();
  return !tutorial || tutorial->IsAllTutorialCompleted();
}

}  // namespace Tavrin::UI::Lobby
