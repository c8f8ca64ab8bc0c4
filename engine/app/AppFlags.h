#pragma once
#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/app/AppOptions.h"

namespace engine {

/// Refuses an empty value: a folder flag given "" must not fall back to the
/// default folder (for the save, the player's real one).
inline CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](const std::string& value) {
        return value.empty() ? std::string("an empty value names no folder; leave the flag out for the default")
                             : std::string();
      },
      "NOT EMPTY");
}

/// Adds the engine's flags to the game's command line:
///   --headless, --screenshot FILE, --frames N, --input FILE, --dump-ui, --sample, --window WxH
inline void AddAppFlags(CLI::App& cli, AppOptions& options) {
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--screenshot", options.screenshot, "Write frame --frames as a PNG (drawn off-screen)");
  cli.add_option("--frames", options.frames, "Frames to run, then quit (0: until the game quits)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--input", options.inputFile,
                 "Replay pointer events: lines \"frame x y press|release|move\" or \"frame tap PATH\"")
      ->check(CLI::ExistingFile);
  cli.add_flag("--dump-ui", options.dumpUi,
               "At frame --frames, print every control a tap can reach as JSON (headless)");
  cli.add_option("--fast", options.fastFrames, "In a window, run N frames of a fixed step per frame shown (tests)")
      ->check(CLI::Range(1, 64));
  cli.add_flag("--sample", options.sample, "Show the sample scene built on the engine alone");
  cli.add_option_function<std::string>(
      "--window",
      [&options](const std::string& size) {
        int w = 0, h = 0;
        char separator = 0, rest = 0;
        if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &separator, &h, &rest) != 3 || separator != 'x' || w <= 0 ||
            h <= 0)
          throw CLI::ValidationError("--window", "expected WIDTHxHEIGHT, e.g. 540x960, not \"" + size + "\"");
        options.windowWidth = w;
        options.windowHeight = h;
      },
      "Window size in points, e.g. 540x960");
}

}  // namespace engine
