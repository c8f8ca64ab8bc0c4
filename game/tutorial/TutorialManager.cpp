/*
 * Walks the player through the guided steps: a key comes in from a button or a panel, the matching
 * step is shown as a dialog or as a hand on a button, and its end goes into the player's record.
 * _curTut is the step last shown, while _curKeyInTutorial is the key a newly started button must
 * carry to be shown at once. Finishing a step moves that key on; the next step then opens directly
 * or waits until its button or panel asks.
 */
#include "game/tutorial/TutorialManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/messages/Messenger.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/util/Clock.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::Tutorial {

TutorialManager* TutorialManager::instance = nullptr;

namespace {

Data::UserTutorialData* Record() {
  GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  return dm ? &dm->userTutData : nullptr;
}

// With no data manager there is no record, and then no key counts as done.
bool RecordHas(std::string_view key) {
  const Data::UserTutorialData* record = Record();
  return record && record->IsTutCompleted(key);
}

}  // namespace

TutorialManager* TutorialManager::Create(TutorialData data) {
  // A second call drops its data and leaves the running manager as it is.
  if (instance) return nullptr;
  engine::GameObject* holder = engine::CreateGameObject("TutorialManager");
  engine::DontDestroyOnLoad(holder);
  auto* manager = holder->AddComponent<TutorialManager>();
  // The steps must be in place before ResumeFromRecord, which would take an empty list for a
  // finished tutorial.
  manager->_data = std::move(data);
  instance = manager;
  UI::ITutorialHook::Claim(manager);
  manager->ResumeFromRecord();
  return manager;
}

TutorialData TutorialManager::LoadShippedSteps() {
  const std::optional<std::string> text = engine::Resources::Get().LoadText(STEPS_FILE);
  if (!text) {
    engine::Log::Error("Tutorial: {0} is missing; the tutorial is skipped", STEPS_FILE);
    return {};
  }
  try {
    return TutorialData::FromJson(*text);
  } catch (const std::exception& e) {
    engine::Log::Error("Tutorial: {0} refused ({1}); the tutorial is skipped", STEPS_FILE, e.what());
    return {};
  }
}

void TutorialManager::OnDestroy() {
  UI::ITutorialHook::Release(this);
  if (instance == this) instance = nullptr;
}

// With steps A, B, C and a record of A, B and a battle hint, the search from the newest entry
// skips the hint and finds B, so C becomes the current key. If C is recorded too, the tutorial is
// complete.
void TutorialManager::ResumeFromRecord() {
  const Data::UserTutorialData* record = Record();
  // The test for an empty list also guards the call to front() further down.
  if (_data.steps.empty() || (record && record->isAllDone)) {
    _isAllCompleted = true;
    return;
  }
  // The record also holds keys of hints outside the step list (the battle's skill
  // hint): the player is after the newest entry that is one of the steps.
  const Data::Tutorial* last = nullptr;
  if (record)
    for (auto entry = record->items.rbegin(); entry != record->items.rend() && !last; ++entry)
      if (_data.GetStep(entry->key)) last = &*entry;
  if (!last) {
    _curKeyInTutorial = _data.steps.front().eventKey;
    return;
  }
  const TutorialStep* next = _data.GetNextStep(last->key);
  if (!_data.IsLastStep(last->key) && next) {
    _curKeyInTutorial = next->eventKey;
    return;
  }
  _isAllCompleted = true;
}

bool TutorialManager::IsAllTutorialCompleted() const {
  const Data::UserTutorialData* record = Record();
  return _isAllCompleted || (record && record->isAllDone);
}

void TutorialManager::CheckButtonTutorial(std::string_view key, UI::ButtonBase& btn) {
  if (IsAllTutorialCompleted() || RecordHas(key)) return;
  auto found = _dicButtons.find(key);
  if (found == _dicButtons.end())
    _dicButtons.emplace(std::string(key), engine::Ref<UI::ButtonBase>(&btn));
  else if (!found->second.Get())
    found->second = &btn;  // the first one is gone: the newcomer takes over
  // A button that starts when its step is already due shows it itself; one that starts earlier
  // waits in the map until CheckTutorial looks it up.
  if (key == _curKeyInTutorial) CheckTutorial(key);
}

void TutorialManager::CheckTutorial(std::string_view key) {
  if (IsAllTutorialCompleted() || RecordHas(key)) return;
  // Assigned before the test, so an unknown key also leaves no current step.
  _curTut = _data.GetStep(key);
  if (!_curTut) {
    engine::Log::Error("_curTut is null");
    return;
  }
  const std::string& stepKey = _curTut->eventKey;
  switch (_curTut->type) {
    case TutorialType::Dialog: PresentDialog(*_curTut); break;
    case TutorialType::Tap: {
      const auto found = _dicButtons.find(stepKey);
      // A button that registered and was destroyed since counts as missing, just like one that
      // never registered.
      UI::ButtonBase* button = found == _dicButtons.end() ? nullptr : found->second.Get();
      if (button)
        PresentTap(*_curTut, *button);
      else
        engine::Log::Error("{0} not found in dictionary!", stepKey);
      break;
    }
    case TutorialType::Drag:
      // No tab button registers for drag steps, so there is nothing to present.
      engine::Log::Info("{0} not found in dictionary!", stepKey);
      break;
  }
}

void TutorialManager::PresentDialog(const TutorialStep& step) {
  IsShowingTut = true;
  TutorialPanel* panel = Panel();
  if (!panel) return;
  // Close switched the object off, so it comes on again here; a closed panel's canvas stays off
  // until Open, so nothing shows during a delay.
  panel->gameObject().SetActive(true);
  if (step.delayAppear > 0)
    StartCoroutine(OpenPanelLater(&step, step.delayAppear));
  else
    panel->Open(step);
}

// The wait counts real time, so a time scale of 0 does not hold it up. It runs on the manager, out
// of reach of the StopAllCoroutines in the panel's Close.
engine::Routine TutorialManager::OpenPanelLater(const TutorialStep* step, double seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  // A step finished meanwhile (or another shown) is not opened late.
  if (_curTut != step) co_return;
  if (TutorialPanel* panel = _tutPanel.Get()) panel->Open(*step);
}

void TutorialManager::PresentTap(const TutorialStep& step, UI::ButtonBase& button) {
  IsShowingTut = true;
  button.ShowTutHand(step);
  // Takes away a dialog left open, whose full-screen button would lie over the hand.
  ClosePanel();
}

// A key other than the current step's changes nothing. With no current step the error is logged,
// but the key is still recorded and the tutorial moves on.
void TutorialManager::OnCurTutorialDone(std::string_view key) {
  if (!_curTut) {
    engine::Log::Error("_curTut => null");
  } else if (_curTut->eventKey != key) {
    engine::Log::Error("OnCurTutorialDone => wrong key | {0} != {1}", key, _curTut->eventKey);
    return;
  }
  Data::UserTutorialData* record = Record();
  const bool pause = _curTut && _curTut->pauseGame;
  const bool checkNext = _curTut && _curTut->checkNextTut;
  IsShowingTut = false;
  if (_data.IsLastStep(key)) {
    if (record) {
      record->SaveToturial(key, engine::Clock::Now(), false);
      record->SetAllTutorialDone(key);
    }
    // Set before the broadcast, so a listener that asks IsAllTutorialCompleted already gets true.
    _isAllCompleted = true;
    engine::Messenger::Get().Broadcast(UI::GameEvents::TUTORIAL_COMPLETED);
    Services::AnalyticsManager::LogEvent(Services::AnalyticsManager::TUTORIAL_COMPLETED);
    return;
  }
  if (record) record->SaveToturial(key, engine::Clock::Now(), true);
  const TutorialStep* next = _data.GetNextStep(key);
  // Moved on before the next step is shown, so buttons that start from now on are compared with
  // the new key.
  _curKeyInTutorial = next ? next->eventKey : std::string();
  // Closing and restoring the time scale come before CheckTutorial: the next step may open this
  // same panel and pause again, and doing them afterwards would undo both.
  ClosePanel();
  if (pause) engine::Time::SetTimeScale(1);
  if (checkNext && next) CheckTutorial(next->eventKey);
}

TutorialPanel* TutorialManager::Panel() {
  if (TutorialPanel* panel = _tutPanel.Get()) return panel;
  const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(PANEL_TUTORIAL);
  if (!prefab) return nullptr;  // logged once by Resources
  // Made on first need as a child of the manager's persistent object, then reused for later
  // dialogs.
  engine::GameObject* object = engine::Instantiate(*prefab, {}, 0, &gameObject());
  _tutPanel = object->GetComponentInChildren<TutorialPanel>(true);
  if (!_tutPanel) engine::Log::Error("Template \"{0}\" has no TutorialPanel", PANEL_TUTORIAL);
  return _tutPanel.Get();
}

void TutorialManager::ClosePanel() {
  if (TutorialPanel* panel = _tutPanel.Get()) panel->Close();
}

}  // namespace Tavrin::Tutorial
