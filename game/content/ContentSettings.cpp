/*
 * Gives every caller the same settings object, built on first use, so a change made through it
 * reaches all later readers.
 */
#include "game/content/ContentSettings.h"

namespace Tavrin::Content {

ContentSettings& ContentSettings::Get() {
  static ContentSettings settings;
  return settings;
}

}  // namespace Tavrin::Content
