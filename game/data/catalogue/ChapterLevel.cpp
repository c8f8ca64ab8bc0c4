/*
 * Builds the level title from its numbers: chapter 2, level 5 gives "Stage 2-5".
 */
#include "game/data/catalogue/ChapterLevel.h"

#include <fmt/format.h>

namespace Tavrin::GamePlay {

std::string ChapterLevel::GetName() const { return fmt::format("Stage {0}-{1}", chapter, level); }

}  // namespace Tavrin::GamePlay
