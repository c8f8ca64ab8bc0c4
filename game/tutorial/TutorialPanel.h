#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/PanelBase.h"
#include "game/ui/tutorial/TutorialData.h"

namespace Tavrin::UI {
class ButtonBase;
}

namespace Tavrin::Tutorial {

/// The speech dialog of a dialog step: the speaker's name and face, and the
/// line typed out letter by letter. A tap while a line is typing shows it
/// whole; a tap on a whole line goes on to the next one, and after the last
/// line reports the step done. A dialog of n lines that are left to finish
/// typing takes n taps.
class TutorialPanel : public UI::PanelBase {
 public:
  static constexpr float LETTERS_PER_SECOND = 45;  // real time, so it types on a paused game
  static constexpr int UI_ORDER = 95;              // over the hand and its cover, under the loading screen

  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::GameObject> _trsDialog;
  engine::Ref<engine::ui::Label> _txtSpeakerName;
  engine::Ref<engine::ui::Label> _txtDialogContent;
  engine::Ref<engine::ui::Image> _imgSpeakerAvatar;
  engine::Ref<engine::GameObject> _nextHint;  // the little arrow once a line is whole
  engine::Ref<UI::ButtonBase> _btnNext;
  const TutorialStep* _curStep = nullptr;
  std::size_t _curDialogIndex = 0;
  bool _isTypeDone = false;

  /// The tutorial's copy of its template, built in code.
  static void BuildTemplate(engine::GameObject& root);

  /// Shows a step: its first line, pausing the game when the step asks.
  void Open(const TutorialStep& step);
  void Open() override;
  void Close() override;
  void OnBtnNextClicked();
  /// Puts the speaker and the line on the labels and starts typing it.
  void SetDialog(const Dialog& line);
  /// The line as typed so far, whole once typing is done.
  const std::string& FullLine() const { return fullLine_; }

  void Start() override;
  void Update() override;

 private:
  void ShowTyped();

  std::string fullLine_;
  std::size_t shownBytes_ = 0;
  float typedLetters_ = 0;
};

}  // namespace Tavrin::Tutorial
