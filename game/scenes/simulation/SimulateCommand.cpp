/*
 * Plays many seeds of the simulated campaign, each in a forked child process, and turns their
 * records into one report and an exit code. RunSimulation makes a temporary folder, and
 * PlayAllSeeds starts the children, which leave their records there as JSON and tell their outcome
 * by exit status. The parent reads the files back, summarises them per level, writes the report
 * and only then checks the rules. ParseSeeds stands apart and turns seed text into the list of
 * seeds.
 */
#include "game/scenes/simulation/SimulateCommand.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <ostream>

#include "engine/platform/StdCompat.h"
#include "game/scenes/simulation/CampaignReport.h"
#include "game/scenes/simulation/CurveChart.h"

namespace Tavrin::Simulation {
namespace {

namespace fs = std::filesystem;

// Fixed column widths, and "won " padded to the length of "LOST", keep the lines of different
// seeds aligned when they come out interleaved.
std::string ProgressLine(std::uint64_t seed, const LevelRecord& r) {
  return fmt::format(
      "seed {0:>3}  {1}-{2:<2} {3} at attempt {4}  stars {5}  wall {6:>3}%  power {7:>5}  "
      "player level {8:>2}  coins {9:>6}  {10:6.1f} min\n",
      seed, r.chapter, r.level, r.won ? "won " : "LOST", r.attempts, r.stars, r.wallPercent, r.squadPower,
      r.playerLevel, r.coinsHeld, r.minutes);
}

/// The child's whole life: one seed's campaign, its records written to `file`. Never returns.
[[noreturn]] void PlaySeed(const SimulateOptions& options, std::uint64_t seed, const fs::path& file) {
  CampaignOptions campaign = options.campaign;
  campaign.seed = seed;
  const CampaignRun run = PlayCampaign(campaign, [seed](const LevelRecord& r) {
    const std::string line = ProgressLine(seed, r);
    // One write per line, so the lines of parallel seeds do not mix.
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
  });
  int code = 0;
  // A level that was never won is not an error: the records are still written and the code stays
  // 0, so the parent's rules can judge the loss.
  if (!run.error.empty()) {
    std::cerr << fmt::format("seed {0}: {1}\n", seed, run.error);
    code = 2;
  } else {
    std::ofstream(file) << nlohmann::json(run.levels).dump();
  }
  // _Exit neither flushes the streams nor runs destructors. The flushes save pending output, and
  // the child's copy of TempFolder cannot delete the folder the parent still reads from.
  std::cout.flush();
  std::cerr.flush();
  std::_Exit(code);
}

/// Plays the seeds in child processes, at most `jobs` at once; false when one of them failed.
bool PlayAllSeeds(const SimulateOptions& options, const fs::path& folder, std::vector<SeedRun>& runs,
                  std::ostream& out) {
  std::map<pid_t, std::uint64_t> running;
  std::size_t next = 0, done = 0;
  bool ok = true;
  // Text still buffered at a fork would be copied into the child and printed again by its flush.
  std::cout.flush();
  // Fills the free slots, then blocks until one child ends. With three seeds and two jobs, two
  // start at once and the third starts when either ends.
  while (next < options.seeds.size() || !running.empty()) {
    while (next < options.seeds.size() && static_cast<int>(running.size()) < std::max(options.jobs, 1)) {
      const std::uint64_t seed = options.seeds[next++];
      const pid_t pid = fork();
      // The child does not return from PlaySeed, so only the parent goes on with this loop.
      if (pid == 0) PlaySeed(options, seed, folder / fmt::format("seed-{0}.json", seed));
      if (pid < 0) {
        out << "cannot start a process for seed " << seed << '\n';
        return false;
      }
      running[pid] = seed;
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    const auto it = running.find(ended);
    if (it == running.end()) continue;
    const std::uint64_t seed = it->second;
    running.erase(it);
    ++done;
    // Catches an error code from PlaySeed as well as a child killed by a signal. The other seeds
    // play on, and this one is left out of the report.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      out << fmt::format("seed {0} did not finish\n", seed);
      ok = false;
      continue;
    }
    SeedRun run{seed, {}};
    std::ifstream in(folder / fmt::format("seed-{0}.json", seed));
    run.levels = nlohmann::json::parse(in).get<std::vector<LevelRecord>>();
    runs.push_back(std::move(run));
    out << fmt::format("-- seeds done: {0}/{1}\n", done, options.seeds.size()) << std::flush;
  }
  // Children end in no fixed order; sorting by seed keeps the report independent of timing.
  std::sort(runs.begin(), runs.end(), [](const SeedRun& a, const SeedRun& b) { return a.seed < b.seed; });
  return ok;
}

// Owns the folder for the seeds' records and removes it with its contents on leaving scope. An
// empty path means it could not be made.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavrin-simulate-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string, and the path is kept only
    // on success.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

bool WriteReport(const SimulateOptions& options, const std::vector<SeedRun>& runs,
                 const std::vector<LevelSummary>& levels, std::ostream& out) {
  std::error_code ec;
  // The error code is not looked at: if the folder is missing, the streams fail to open and the
  // result is false.
  fs::create_directories(options.reportDir, ec);
  std::ofstream csv(options.reportDir / "campaign.csv");
  WriteCsv(levels, csv);
  std::ofstream json(options.reportDir / "campaign.json");
  WriteJson(runs, levels, json);
  // Minutes are cumulative, so the last level's value is the length of the whole campaign: 150
  // minutes give 2.5 hours.
  const double hours = levels.empty() ? 0 : levels.back().minutes / 60;
  const std::string caption =
      fmt::format("{0} seeds, {1} levels, {2:.1f} hours of game time on median", runs.size(), levels.size(), hours);
  const bool chart = DrawCurveChart(levels, caption, options.reportDir / "campaign.png");
  out << fmt::format("report: {0}/campaign.csv, campaign.json{1}\n", options.reportDir.string(),
                     chart ? ", campaign.png" : " (the chart could not be drawn)");
  return csv.good() && json.good() && chart;
}

}  // namespace

int RunSimulation(const SimulateOptions& options, std::ostream& out) {
  const TempFolder folder;
  if (folder.path().empty()) {
    out << "cannot make a folder for the seeds' records\n";
    return 2;
  }
  std::vector<SeedRun> runs;
  const bool played = PlayAllSeeds(options, folder.path(), runs, out);
  const std::vector<LevelSummary> levels = Summarise(runs);
  // WriteReport stands first, so the seeds that did finish are reported even when another one
  // failed.
  if (!WriteReport(options, runs, levels, out) || !played) return 2;

  std::vector<std::string> broken = CheckFirstMinutesAndWinnable(runs);
  if (options.campaign.lastChapter == 0) {
    const std::vector<std::string> curve = CheckCurve(levels);
    broken.insert(broken.end(), curve.begin(), curve.end());
  }
  for (const std::string& rule : broken) out << "broken: " << rule << '\n';
  if (broken.empty()) out << "every rule of the curve holds\n";
  return broken.empty() ? 0 : 1;
}

bool ParseSeeds(std::string_view text, std::vector<std::uint64_t>& seeds) {
  seeds.clear();
  const auto number = [](std::string_view part, std::uint64_t& value) {
    const auto [end, ec] = engine::FromChars(part.data(), part.data() + part.size(), value);
    return ec == std::errc{} && end == part.data() + part.size();
  };
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t dash = item.find('-');
    std::uint64_t first = 0, last = 0;
    // Without a dash, substr takes the whole item, and last stays equal to first. For "1-3,9" the
    // first item adds 1, 2 and 3, the second adds 9; "5-3" is refused. On false, the list may
    // already hold earlier items.
    if (!number(item.substr(0, dash), first)) return false;
    last = first;
    if (dash != std::string_view::npos && (!number(item.substr(dash + 1), last) || last < first)) return false;
    for (std::uint64_t s = first; s <= last; ++s) seeds.push_back(s);
  }
  return !seeds.empty();
}

}  // namespace Tavrin::Simulation
