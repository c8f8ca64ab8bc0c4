// tavrin: the game. Parses the command line, then hands the loop to the engine's app.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppFlags.h"
#include "engine/app/RunApp.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/util/Random.h"
#include "examples/sample/SampleScene.h"
#include "game/content/WorldLoader.h"
#include "game/data/SaveSupport.h"
#include "game/scenes/CrowdBattle.h"
#include "game/scenes/GameStart.h"
#include "game/scenes/HeadlessPlay.h"
#include "game/scenes/simulation/SimulateCommand.h"
#include "game/services/settings/ServiceSettings.h"

namespace {

/// Reads the service addresses from their layers into the settings in force. A
/// problem on the command line stops the start (the caller is there to fix it);
/// any other is logged and the value below it stays.
bool LoadServiceSettings(const std::vector<std::string>& flags) {
  using Tavrin::Services::ServiceSettings;
  std::vector<ServiceSettings::Problem> problems;
  ServiceSettings settings = ServiceSettings::Load(ServiceSettings::GameLayers(flags), problems);
  bool stop = false;
  // The loop runs through to the end, so one start logs all the problems, and a single one from
  // the command line is enough to set `stop`.
  for (const auto& p : problems) {
    engine::Log::Error("{0}", p.text);
    stop = stop || p.source == Tavrin::Services::SettingSource::CommandLine;
  }
  // The settings go in force even when the result is false; it is up to main to end the run then.
  ServiceSettings::SetCurrent(std::move(settings));
  return !stop;
}

}  // namespace

// Handles the run in stages: parse, set up the log, save folder and services, answer the commands
// that print or reset and exit, then start one mode. The first mode that matches wins, in the
// order simulate, play, crowd battle, sample, game, so `--simulate` together with `--play`
// simulates. Arguments refused after parsing return 2, and a content folder that can't be used
// returns 1.
int main(int argc, char** argv) {
  CLI::App cli{"Tavrin: defend the wall against waves of enemies"};
  engine::AppOptions options;
  engine::AddAppFlags(cli, options);

  // Optional, so that `--seed 0` is a real seed and differs from giving none, which leaves the
  // random source as it is.
  std::optional<std::uint64_t> seed;
  std::string dataDir, contentDir, play;
  std::vector<std::string> services;
  bool dumpSave = false, resetSave = false, yes = false, verbose = false, showConfig = false;
  cli.add_flag("--verbose", verbose, "Print the debug log's plain lines too, not only warnings and errors");
  cli.add_option("--seed", seed, "Seed the game's random source so a run repeats exactly");
  cli.add_option("--data-dir", dataDir, "Keep the save in this folder")->check(engine::NotEmpty());
  cli.add_option("--content", contentDir, "Play the content set in this folder (laid out like MapCache)")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--play", play, "With --headless: play level CHAPTER-LEVEL with the saved squad and print the result");
  cli.add_option("--service", services, "Set a service address, NAME=URL (repeat; see --show-config for the names)");
  cli.add_flag("--show-config", showConfig, "Print the service addresses in force and where each came from, then exit");
  cli.add_flag("--dump-save", dumpSave, "Print every stored record as JSON and exit");
  cli.add_flag("--reset-save", resetSave, "Start a new player (asks first unless --yes)");
  cli.add_flag("--yes", yes, "Answer yes to --reset-save's question");
  bool simulate = false;
  std::string seeds = "1", policy;
  Tavrin::Simulation::SimulateOptions sim;
  // Set before parsing, because `--report` writes into this same field and replaces the default
  // only when it is given.
  sim.reportDir = "simulation";
  cli.add_flag("--simulate", simulate, "Play the campaign from a new save as a simulated player and report the curve");
  cli.add_option("--seeds", seeds, "With --simulate: the seeds to play, as 1-20 or 3,5,8 (default 1)");
  cli.add_option("--policy", policy, "With --simulate: a JSON file of the simulated player's policy")
      ->check(CLI::ExistingFile);
  cli.add_option("--attempts", sim.campaign.attemptCap,
                 "With --simulate: a level not won in this many attempts ends "
                 "the run (default 10)");
  cli.add_option("--chapters", sim.campaign.lastChapter, "With --simulate: play chapters 1 to N only (default all)");
  cli.add_option("--jobs", sim.jobs, "With --simulate: seeds played at once (default 1)");
  cli.add_option("--report", sim.reportDir, "With --simulate: the folder of the report (default ./simulation)");
  // Zero means no crowd battle. The range check refuses an explicit 0, so `crowd > 0` further down
  // means the option was given.
  int crowd = 0;
  cli.add_option("--crowd-battle", crowd,
                 "Start on a battle against N enemies that never fall instead of the game, to measure frames")
      ->check(CLI::Range(1, 2000));
  // Returns from main on a parse error or `--help`, so nothing below, the choice of save folder
  // included, happens in those cases.
  CLI11_PARSE(cli, argc, argv);

  // A run without a window makes no sound either (and needs no sound device).
  if (options.headless || !options.screenshot.empty() || options.dumpUi || !play.empty() || simulate)
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Log::SetConsoleLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  // The folder is chosen before the dump, the reset and the modes that use the save. An explicit
  // `--data-dir` wins, for a crowd battle too.
  if (!dataDir.empty())
    engine::SaveStore::SetDataFolder(dataDir);
  else if (crowd > 0)  // its made-up squad stays away from the player's save
    engine::SaveStore::SetDataFolder(std::filesystem::temp_directory_path() / "tavrin-crowd-battle");
  // Loaded before `--show-config` is answered, so that it prints what is really in force. A bad
  // `--service` value ends the run here with 2 and prints no table.
  if (!LoadServiceSettings(services)) return 2;
  if (showConfig) {
    std::cout << Tavrin::Services::ServiceSettings::Current().Describe();
    return 0;
  }
  // Tested before the reset: with both flags the save is printed and left as it was.
  if (dumpSave) return Tavrin::Data::SaveSupport::DumpSave(std::cout);
  if (resetSave) return Tavrin::Data::SaveSupport::ResetSave(yes);
  // A crowd battle seeds everything again with 3 when it is built, so this seed has no effect
  // there. The simulation works from its own `--seeds` list.
  if (seed) engine::Random::SeedAll(*seed);

  if (simulate) {
    std::string error;
    // An empty `error` means all is well. The policy is loaded only once the seeds have parsed, so
    // at most one of the two problems is reported. The default "1" goes through the same parser.
    if (!Tavrin::Simulation::ParseSeeds(seeds, sim.seeds)) error = "--seeds takes 1-20 or 3,5,8";
    if (error.empty() && !policy.empty()) Tavrin::Simulation::SpendingPolicy::Load(policy, sim.campaign.policy, error);
    if (!error.empty()) {
      std::cerr << error << '\n';
      return 2;
    }
    sim.campaign.contentDir = contentDir;
    return Tavrin::Simulation::RunSimulation(sim, std::cout);
  }

  if (!play.empty()) {
    Tavrin::GamePlay::HeadlessPlayOptions run;
    // ParsePlayTarget also fills the chapter and level: `2-5` means chapter 2, level 5. Without
    // `--headless` the target isn't even parsed.
    if (!options.headless || !Tavrin::GamePlay::ParsePlayTarget(play, run.chapter, run.level)) {
      std::cerr << "--play takes CHAPTER-LEVEL (for example 1-3) and goes with --headless\n";
      return 2;
    }
    run.seed = seed;
    run.contentDir = contentDir;
    run.dataDir = dataDir;
    return Tavrin::GamePlay::RunHeadlessPlay(run, std::cout);
  }

  // The simulation and the headless play were handed the folder and have returned by now. For the
  // other modes it must be in use before RunApp, since a crowd battle, for one, reads the shared
  // tables as it is built.
  if (!contentDir.empty() && !Tavrin::Content::UseContentFolder(contentDir)) return 1;
  if (crowd > 0)
    return engine::RunApp(options, [crowd](engine::Engine& e) { Tavrin::GamePlay::StartCrowdBattle(e, crowd); });
  if (options.sample) return engine::RunApp(options, engine::BuildSampleScene);
  return engine::RunApp(options, Tavrin::RegisterScenesAndStart);
}
