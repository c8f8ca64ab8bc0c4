#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HeadlessApp;
}

namespace Tavrin::GamePlay {

class DataManager;
class GameplayManager;

/// A level played by the squad alone, for level designers' balancing runs.
struct HeadlessPlayOptions {
  int chapter = 1;
  int level = 1;
  std::optional<std::uint64_t> seed;  // the same seed plays the same battle
  std::filesystem::path contentDir;   // --content: a designer's content set instead of the shipped one
  std::filesystem::path dataDir;      // --data-dir: whose save (copied first; the save itself is never changed)
  double maxGameSeconds = 3600;       // a battle still going after this is cut off
};

struct HeadlessPlayResult {
  std::string result;  // "victory", "defeat", "timeout" or "error: <why>"
  int stars = 0;
  int wallHp = 0;
  int wallMaxHp = 0;
  int wavesReached = 0;
  int waveCount = 0;
  int enemiesKilled = 0;
  int coinsPickedUp = 0;
  double battleSeconds = 0;  // game time

  /// "victory stars=3 wall=980/1025 waves=5/5 killed=37 coins=37 time=152.3s"
  std::string ToLine() const;
};

/// A headless game on a copy of the chosen save (a new player without --data-dir): the engine, the quiet
/// screens and the loaded player's records. Battles played in it keep what they earn in the copy, so a run
/// of several levels plays them as one player would, one after another.
class HeadlessSession {
 public:
  explicit HeadlessSession(const HeadlessPlayOptions& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  /// Empty when the session is ready; otherwise why it is not.
  const std::string& error() const { return error_; }
  engine::HeadlessApp& app();
  DataManager& data();

  /// Plays one level to its end (or `maxGameSeconds` of battle). `eachFrame`, when set, runs before every
  /// frame of the battle while it plays: a stand-in for the player's finger.
  HeadlessPlayResult Play(int chapter, int level, double maxGameSeconds,
                          const std::function<void(GameplayManager&)>& eachFrame);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  std::string error_;
};

/// Plays the level with the saved squad (bow and heroes fight on their own: no
/// taps, no skills) at full simulation speed, headless, and reports how it went.
HeadlessPlayResult PlayLevelHeadless(const HeadlessPlayOptions& options);

struct ChapterSize {
  int chapter = 0;
  int levels = 0;
};

/// The chapters the run would find (the shipped set, or --content's) with their numbers of levels, in
/// index order; empty with `error` set when the player's records or the content do not load.
std::vector<ChapterSize> ListLevels(const HeadlessPlayOptions& options, std::string& error);

/// PlayLevelHeadless with its one result line written to `out`. The exit code:
/// 0 victory, 1 defeat, 2 timeout or error.
int RunHeadlessPlay(const HeadlessPlayOptions& options, std::ostream& out);

/// "2-5" -> chapter 2, level 5; false for anything else.
bool ParsePlayTarget(std::string_view text, int& chapter, int& level);

}  // namespace Tavrin::GamePlay
