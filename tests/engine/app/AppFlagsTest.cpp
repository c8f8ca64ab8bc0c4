/*
 * Feeds argument lists to the command line parser and checks the options that come out or the
 * exception that is thrown. Parse builds a new parser and new options for each call, so no value
 * carries over between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/app/AppFlags.h"

using namespace engine;

namespace {

// Takes its own copy of the list, since it is reversed here and the parser may use it up. A
// refused value leaves as a CLI11 exception.
AppOptions Parse(std::vector<std::string> args) {
  CLI::App cli{"test"};
  AppOptions options;
  AddAppFlags(cli, options);
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  cli.parse(args);
  return options;
}

TEST(AppFlags, FillTheOptions) {
  const auto input = std::filesystem::temp_directory_path() / "tavrin_flags_input.txt";
  // The temporary stream closes at the end of this statement, so the file exists before parsing; a
  // missing input file is already refused there.
  std::ofstream(input) << "1 10 10 press\n";
  const AppOptions o = Parse(
      {"--screenshot", "shot.png", "--frames", "30", "--input", input.string(), "--sample", "--window", "600x800"});
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.inputFile, input.string());
  EXPECT_TRUE(o.sample);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.windowWidth, 600);
  EXPECT_EQ(o.windowHeight, 800);
  EXPECT_TRUE(Parse({"--headless"}).headless);
}

TEST(AppFlags, BadValuesAreRefused) {
  // Each row needs a flag and a value, because the failure message reads both.
  const std::vector<std::vector<std::string>> bad = {{"--frames", "-2"},
                                                     {"--input", "/nonexistent/file.txt"},
                                                     {"--window", "600"},
                                                     {"--window", "600x80y"},
                                                     {"--frames", "many"}};
  for (const auto& args : bad) EXPECT_THROW(Parse(args), CLI::ParseError) << args[0] << " " << args[1];
}

TEST(AppFlags, AnEmptyFolderIsRefusedNotTakenAsTheDefault) {
  for (const auto& [value, refused] : {std::pair{"", true}, {"saves", false}}) {
    CLI::App cli{"test"};
    std::string folder;
    cli.add_option("--data-dir", folder)->check(NotEmpty());
    // Already last first, so this list goes to the parser without being reversed.
    std::vector<std::string> args = {value, "--data-dir"};
    if (refused)
      EXPECT_THROW(cli.parse(args), CLI::ValidationError);
    else
      EXPECT_NO_THROW(cli.parse(args));
  }
}

}  // namespace
