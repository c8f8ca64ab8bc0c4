#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::Tutorial {

/// How a step is presented: a speech dialog, or the hand on a button to tap (or a skill button to drag onto
/// the field), on an enemy to tap, or on the field to hold. The battle shows the last three itself when their
/// moment comes, and reports them done when the player has struck, aimed or cast.
enum class TutorialType : std::int32_t { Dialog = 0, Tap = 1, Drag = 2, TapEnemy = 3, Hold = 4 };

/// Whether the battle shows the step (it has no button of its own in the lobby).
constexpr bool ShownInBattle(TutorialType type) {
  return type == TutorialType::Drag || type == TutorialType::TapEnemy || type == TutorialType::Hold;
}

/// The type of a stored number or name ("Tap"); throws std::out_of_range for anything else.
TutorialType TutorialTypeFrom(std::int64_t value);
TutorialType TutorialTypeFrom(std::string_view name);

/// One speech line. Names and lines are localisation terms, looked up when shown.
struct Dialog {
  std::string speakerId;
  std::string speakerName;
  std::string speakerAvatar;  // a sprite name
  std::string content;
};

struct DialogData {
  std::vector<Dialog> items;
};

/// What a step is for, as the player's progress shows it: a step whose goal is
/// met counts as done whether or not its tap was recorded (a level won another
/// way, a hero already owned), and one whose goal is not met is not done even if
/// its tap was (a level left in the middle of its battle).
struct TutorialGoal {
  enum class Kind : std::int32_t { WonLevel, OwnsHero, HeroInSquad };
  Kind kind = Kind::WonLevel;
  std::int32_t chapter = 0;  // WonLevel
  std::int32_t level = 0;    // WonLevel
  std::int32_t hero = 0;     // OwnsHero, HeroInSquad
};

struct TutorialStep {
  std::string content;  // the author's note; never shown
  bool enable = true;   // authoring flag; the flow does not read it
  TutorialType type = TutorialType::Dialog;
  std::string tutorialtext;  // the bubble beside the hand (a term); no bubble when empty
  std::string eventKey = "STEP_";
  std::optional<DialogData> dialog;
  bool checkNextTut = false;  // when done, try the next step at once
  bool pauseGame = false;     // time stands still while the step shows
  float delayAppear = 0;      // dialog steps: real seconds before the dialog shows
  /// The step's goal; without one, the step is done once it is recorded.
  std::optional<TutorialGoal> doneWhen;
  /// The key of an earlier step a start goes back to when this step is the first
  /// not done: this step's button only appears on the way (a hero on the heroes tab).
  std::string resumeAt;
  /// A start of the lobby does what this step asks (it opens on the home tab), so
  /// a start counts it as done.
  bool doneByStart = false;
};

/// The authored step list, in tutorial order.
struct TutorialData {
  std::string version;
  std::vector<TutorialStep> steps;

  /// The first step with that key, or nullptr.
  const TutorialStep* GetStep(std::string_view key) const;
  /// The step after the first one with that key; nullptr when the key is unknown or last.
  const TutorialStep* GetNextStep(std::string_view curKey) const;
  bool IsLastStep(std::string_view key) const;

  /// The step's place in the list, or -1.
  int IndexOf(std::string_view key) const;

  /// Reads the JSON step list; throws std::invalid_argument (or std::out_of_range for a bad type) with the reason.
  static TutorialData FromJson(std::string_view text);
};

}  // namespace Tavrin::Tutorial
