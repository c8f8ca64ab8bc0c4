#pragma once

namespace engine {

class Engine;

/// A small battle built from the engine's own components, for `--sample` runs
/// and screenshots (`tavrin --sample --screenshot sample.png --frames 60`):
/// animated units with puppet motion, sprites, shots with trails, particle
/// bursts, an aim guide, and an interface canvas with filled images (a radial
/// clock, health and level bars) and rich-text labels.
void BuildSampleScene(Engine& engine);

}  // namespace engine
