#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Tavrin::UI {
class ButtonBase;
}

namespace Tavrin::Tutorial {

class TutorialPanel;

/// The guided first play. It does not poll: buttons with a tutorial key
/// register when they start, panels that allow the tutorial ask when they have
/// opened, and the step shown is finished by its own key only. Each finished
/// step goes into the player's tutorial record at once. One instance lives
/// across scene changes; it reads the loaded record when created, so it is
/// created after the start-up load.
///
/// Where a start of the lobby (a restart, or the way back from a battle) puts
/// the player: on the first step of the list that is not done, where a step with
/// a goal (`doneWhen`: a level won, a hero owned or in the squad) is done when
/// its goal is met, whatever the record says, one marked `doneByStart` is done
/// by the start itself, and any other step is done when recorded. When that step
/// names `resumeAt` (its button only shows on the way to it), the player goes
/// back to that earlier step instead. So a battle left in its middle is played
/// again from its play button, and nothing waits for a button that cannot show.
/// While playing, a step whose goal is met already when the flow reaches it is
/// done on the spot and the step after it is tried at once. The battle's steps
/// (a tap on an enemy, a hold, a skill drag) have no button: the battle asks
/// whether one is awaited, shows it when its moment comes and reports it done.
class TutorialManager : public engine::Component, public UI::ITutorialHook {
 public:
  static constexpr std::string_view PANEL_TUTORIAL = "Prefabs/UI/Panel_Tutorial";
  static constexpr std::string_view STEPS_FILE = "Tutorial/Steps.json";

  static TutorialManager* instance;

  TutorialData _data;
  const TutorialStep* _curTut = nullptr;
  engine::Ref<TutorialPanel> _tutPanel;
  bool _isAllCompleted = false;
  std::map<std::string, engine::Ref<UI::ButtonBase>, std::less<>> _dicButtons;
  std::string _curKeyInTutorial;
  bool IsShowingTut = false;

  /// The manager on a persistent object with the step list `data`; nullptr
  /// (and nothing made) when one exists already.
  static TutorialManager* Create(TutorialData data);
  /// The step list shipped in Resources; empty (logged) when it is missing or broken.
  static TutorialData LoadShippedSteps();

  bool IsAllTutorialCompleted() const override;
  void CheckButtonTutorial(std::string_view key, UI::ButtonBase& btn) override;
  void CheckTutorial(std::string_view key) override;
  void OnCurTutorialDone(std::string_view key) override;

  void OnDestroy() override;

  /// The step `key` when it is the one the player is on, else nullptr. The battle's own steps (a tap on an
  /// enemy, a hold, a skill cast) have no button to register: the battle asks when their moment comes.
  const TutorialStep* AwaitedStep(std::string_view key) const;
  /// The battle shows the awaited step `key` from now on, and reports it done with OnCurTutorialDone;
  /// nullptr, and nothing changed, when the step is not awaited.
  const TutorialStep* BeginBattleStep(std::string_view key);

  /// Puts the player where a start of the lobby finds them (above); the lobby
  /// calls it each time it is built, before its buttons start.
  void Resume();
  /// Whether the step has a goal and the player's progress meets it.
  static bool GoalMet(const TutorialStep& step);

 private:
  static bool DoneAtStart(const TutorialStep& step);
  /// Records `key` as done and moves to the next step, passing over the steps
  /// whose goals are met; tries the step reached when `tryNext` (or when one was
  /// passed over); `paused`: the finished step had stopped the game.
  void Advance(std::string_view key, bool tryNext, bool paused);
  void PresentDialog(const TutorialStep& step);
  void PresentTap(const TutorialStep& step, UI::ButtonBase& button);
  engine::Routine OpenPanelLater(const TutorialStep* step, double seconds);
  TutorialPanel* Panel();
  void ClosePanel();
};

}  // namespace Tavrin::Tutorial
