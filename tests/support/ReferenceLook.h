#pragma once
#include <gtest/gtest.h>

namespace engine {
class HeadlessApp;
}

namespace testsupport {

/// Draws the app's current state twice, the reference way (every shape, stretched
/// and turned sprite drawn afresh, what opaque full-screen panels and the field hide
/// too) and the usual way (from their kept pictures, hidden parts left out), and fails
/// when a pixel differs by more than 48 in a channel, or more than one pixel in
/// 2,000 by more than `tolerance` (the software rasteriser rounds a few edge
/// pixels differently in a texture), or when the usual way still makes
/// pictures once all are cached.
/// With $TAVRIN_SHOTS_DIR set, both pictures are written there.
testing::AssertionResult LooksAsDrawnAfresh(engine::HeadlessApp& app, int tolerance = 8);

}  // namespace testsupport
