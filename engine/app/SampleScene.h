#pragma once

namespace engine {

class Engine;

/// A scene that shows what the renderer draws (world sprites, fills, lines,
/// trails, particles, interface shapes and text), for `--sample` runs and
/// screenshots: `tavrin --sample --screenshot sample.png --frames 30`.
void BuildSampleScene(Engine& engine);

}  // namespace engine
