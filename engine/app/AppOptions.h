#pragma once
#include <string>

namespace engine {

/// How the application runs; filled from the command line (AppFlags.h).
struct AppOptions {
  bool headless = false;           // no window: fixed frame steps, nothing drawn unless a screenshot is asked for
  std::string screenshot;          // PNG written from frame `frames`, drawn off-screen (implies headless)
  int frames = 0;                  // frames to run before quitting; 0 runs until the game quits
  std::string inputFile;           // timed pointer events to replay (InputScript.h)
  bool dumpUi = false;             // print the controls on screen at frame `frames` as JSON (implies headless)
  bool sample = false;             // the program starts its sample scene (examples/sample) instead of the game
  float frameStep = 1.0f / 60.0f;  // seconds per headless frame
  int fastFrames = 1;              // window: frames of a fixed step run per shown frame (tests that play fast)
  int windowWidth = 540;           // window size in screen points (portrait)
  int windowHeight = 960;
  std::string title = "Tavrin";
};

}  // namespace engine
