/*
 * Types out the lines of a dialog step and moves through them by taps, then tells TutorialManager
 * that the step is done. Open with a step puts up the first line, Update lets it grow, and
 * SetDialog starts each further line afresh. _curDialogIndex is the line to show next, not the one
 * on screen. BuildTemplate makes the object tree and fills the references that the other methods
 * test before use.
 */
#include "game/tutorial/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::Tutorial {

namespace Look = UI::Look;

namespace {

/// The byte length of the first `letters` letters of UTF-8 text.
std::size_t BytesOfLetters(const std::string& text, std::size_t letters) {
  // Bytes of the form 10xxxxxx continue a letter. For "éa" (C3 A9 61) and one letter, i steps over
  // C3, then over A9 because A9 & C0 is 80, and stops at 61: the result is 2, so a cut there does
  // not split the é. Asking for more letters than there are gives the whole size.
  std::size_t i = 0;
  for (; i < text.size() && letters > 0; --letters) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

}  // namespace

void TutorialPanel::Start() {
  PanelBase::Start();
  if (UI::ButtonBase* next = _btnNext.Get()) next->onClick.AddListener([this] { OnBtnNextClicked(); });
}

void TutorialPanel::Open(const TutorialStep& step) {
  // Only the address is kept and later taps read through it, so the step must outlive its dialog.
  _curStep = &step;
  if (step.type == TutorialType::Dialog) {
    // Without lines it returns before the time scale is touched, so the game is not paused behind
    // an empty dialog.
    if (!step.dialog || step.dialog->items.empty()) return;
    _curDialogIndex = 0;
    if (engine::GameObject* box = _trsDialog.Get()) box->SetActive(true);
    SetDialog(step.dialog->items[0]);
    _curDialogIndex = 1;
    Open();
  }
  if (step.pauseGame) engine::Time::SetTimeScale(0);
}

void TutorialPanel::Open() {
  gameObject().SetActive(true);
  if (engine::ui::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
}

void TutorialPanel::Close() {
  StopAllCoroutines();
  if (engine::ui::Label* content = _txtDialogContent.Get()) content->text.clear();
  // An empty line makes Update return at once, so no old text is typed when the object is switched
  // on again ahead of a delayed Open.
  fullLine_.clear();
  if (engine::GameObject* box = _trsDialog.Get()) box->SetActive(false);
  if (engine::ui::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  gameObject().SetActive(false);  // nothing of it stays to be tapped
}

void TutorialPanel::SetDialog(const Dialog& line) {
  const engine::Localization& terms = engine::Localization::Shared();
  if (engine::ui::Label* name = _txtSpeakerName.Get()) name->text = terms.Get(line.speakerName);
  if (engine::ui::Image* avatar = _imgSpeakerAvatar.Get()) avatar->sprite = line.speakerAvatar;
  fullLine_ = terms.Get(line.content);
  shownBytes_ = 0;
  typedLetters_ = 0;
  // An empty line counts as typed from the start, since Update would never finish it.
  _isTypeDone = fullLine_.empty();
  ShowTyped();
}

void TutorialPanel::Update() {
  if (_isTypeDone || fullLine_.empty()) return;
  // The sum keeps its fraction: a frame of 0.1 s adds 4.5, which shows 4 letters, and a second one
  // makes 9. Rounding each frame by itself would slow the typing.
  typedLetters_ += LETTERS_PER_SECOND * engine::Time::UnscaledDeltaTime();
  shownBytes_ = BytesOfLetters(fullLine_, static_cast<std::size_t>(typedLetters_));
  _isTypeDone = shownBytes_ >= fullLine_.size();
  ShowTyped();
}

// Text and arrow are set together from _isTypeDone, so the arrow is on just when the line is
// whole.
void TutorialPanel::ShowTyped() {
  if (engine::ui::Label* content = _txtDialogContent.Get())
    content->text = _isTypeDone ? fullLine_ : fullLine_.substr(0, shownBytes_);
  if (engine::GameObject* hint = _nextHint.Get()) hint->SetActive(_isTypeDone);
}

void TutorialPanel::OnBtnNextClicked() {
  if (!_curStep || !_curStep->dialog) return;
  if (!_isTypeDone) {
    _isTypeDone = true;  // the first tap shows the whole line
    ShowTyped();
    return;
  }
  const std::vector<Dialog>& lines = _curStep->dialog->items;
  // With two lines the index is 1 while the first is on screen. The tap after it shows lines[1]
  // and makes the index 2, and the tap after that finds 2 >= 2 and ends the step.
  if (_curDialogIndex >= lines.size()) {
    // The resets come before OnCurTutorialDone, because the manager may open the next dialog in
    // this same panel during that call; done afterwards, they would overwrite its index of 1.
    _curDialogIndex = 0;
    StopAllCoroutines();
    _isTypeDone = false;
    const std::string key = _curStep->eventKey;
    if (TutorialManager* manager = TutorialManager::instance) manager->OnCurTutorialDone(key);
    return;
  }
  SetDialog(lines[_curDialogIndex]);
  ++_curDialogIndex;
}

void TutorialPanel::BuildTemplate(engine::GameObject& root) {
  root.name = "Panel_Tutorial";
  root.AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* panel = root.AddComponent<TutorialPanel>();
  panel->_canvas = Look::SortedCanvas(root, UI_ORDER);
  panel->_usingAnimation = false;

  Look::Dim(root)->shape = engine::ShapeStyle::Solid({18, 14, 40, 120});

  engine::ui::RectTransform* box = Look::Node(root, "Dialog", {0.5f, 0}, {0, 330}, {1000, 420});
  // The drawn parts of the box take no presses, which leaves them to the full-screen button added
  // last.
  Look::Panel(box->gameObject(), Look::CREAM, 48, 8)->raycastTarget = false;
  Look::Shine(box->gameObject(), 40, 0.3f);
  panel->_trsDialog = &box->gameObject();

  engine::ui::RectTransform* face = Look::Node(box->gameObject(), "Avatar", {0, 1}, {150, 10}, {230, 230});
  Look::Panel(face->gameObject(), Look::SKY, 115, 8)->raycastTarget = false;
  engine::ui::RectTransform* picture = Look::Fill(face->gameObject(), "Picture");
  picture->sizeDelta = {-50, -50};
  auto* avatar = picture->gameObject().AddComponent<engine::ui::Image>();
  avatar->preserveAspect = true;
  avatar->raycastTarget = false;
  panel->_imgSpeakerAvatar = avatar;

  engine::ui::RectTransform* plate = Look::Node(box->gameObject(), "Speaker", {0, 1}, {470, 0}, {380, 96});
  Look::Panel(plate->gameObject(), Look::BLUE, 40, 7)->raycastTarget = false;
  panel->_txtSpeakerName = Look::Text(plate->gameObject(), "Name", "", 50, engine::Color::White(), true);

  engine::ui::RectTransform* area = Look::Fill(box->gameObject(), "Text");
  area->sizeDelta = {-90, -150};
  area->anchoredPosition = {0, -40};
  engine::ui::Label* content = Look::Text(area->gameObject(), "Content", "", 46, Look::INK, false);
  content->horizontalAlign = engine::ui::HorizontalAlign::Left;
  content->verticalAlign = engine::ui::VerticalAlign::Top;
  content->bold = false;
  panel->_txtDialogContent = content;

  engine::ui::RectTransform* hint = Look::Node(box->gameObject(), "NextHint", {1, 0}, {-70, 55}, {80, 60});
  auto* arrow = Look::Fill(hint->gameObject(), "Arrow")->gameObject().AddComponent<engine::ui::Image>();
  arrow->sprite = "ui_play";
  arrow->preserveAspect = true;
  arrow->raycastTarget = false;
  panel->_nextHint = &hint->gameObject();

  // The whole screen is the "next" control: tap anywhere to go on.
  engine::ui::RectTransform* next = Look::Fill(root, "DialogNext");
  // The clear image draws nothing but gives the button an area that can be pressed.
  next->gameObject().AddComponent<engine::ui::Image>()->color = engine::Color::Clear();
  auto* button = next->gameObject().AddComponent<UI::ButtonBase>();
  button->checkTutorial = false;
  button->buttonAnimType = UI::ButtonAnimationtype::None;
  button->target = &box->gameObject();
  panel->_btnNext = button;

  // The template starts with box and canvas off; opening a step turns on the box first and then
  // the canvas.
  box->gameObject().SetActive(false);
  panel->_canvas->SetEnabled(false);
}

}  // namespace Tavrin::Tutorial
