#pragma once
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteMap.h"

namespace engine {

class Renderer;

/// The pictures the engine draws itself for sprite names that have no art
/// file: "rect", "circle", "gradient", "landscape", "wall", "arrow", "chest",
/// "frame", "coin", "shell".
/// Each fills `box` (canvas pixels) using the entry's colours in order; a
/// missing colour takes the shape's default.
namespace shapes {

bool IsKnown(std::string_view shape);
/// Draws the shape; false for an unknown shape name.
bool Draw(Renderer& renderer, const SpriteSource& source, const Rect& box);

}  // namespace shapes
}  // namespace engine
