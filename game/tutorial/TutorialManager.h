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
/// step goes into the player's tutorial record, so a restart resumes where the
/// player left off. One instance lives across scene changes; it reads the
/// loaded record when created, so it is created after the start-up load.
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

 private:
  /// Where the record says the player is: the step after its newest entry.
  void ResumeFromRecord();
  void PresentDialog(const TutorialStep& step);
  void PresentTap(const TutorialStep& step, UI::ButtonBase& button);
  engine::Routine OpenPanelLater(const TutorialStep* step, double seconds);
  TutorialPanel* Panel();
  void ClosePanel();
};

}  // namespace Tavrin::Tutorial
