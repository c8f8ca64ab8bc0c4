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
  if (instance) return nullptr;
  engine::GameObject* holder = engine::CreateGameObject("TutorialManager");
  engine::DontDestroyOnLoad(holder);
  auto* manager = holder->AddComponent<TutorialManager>();
  manager->_data = std::move(data);
  instance = manager;
  UI::ITutorialHook::Claim(manager);
  manager->Resume();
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

bool TutorialManager::GoalMet(const TutorialStep& step) {
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  if (!step.doneWhen || !dm) return false;
  const TutorialGoal& goal = *step.doneWhen;
  switch (goal.kind) {
    case TutorialGoal::Kind::WonLevel:
      return dm->userChapters.GetLevelState(goal.chapter, goal.level) == Data::LevelState::COMPLETED;
    case TutorialGoal::Kind::OwnsHero: return dm->userHeroes.HeroExisted(goal.hero);
    case TutorialGoal::Kind::HeroInSquad: return dm->userHeroSlots.IsHeroExistedInSlot(goal.hero) != nullptr;
  }
  return false;
}

bool TutorialManager::DoneAtStart(const TutorialStep& step) {
  if (step.doneByStart) return true;
  return step.doneWhen ? GoalMet(step) : RecordHas(step.eventKey);
}

void TutorialManager::Resume() {
  // Whatever was on show belonged to the screens just gone.
  _curTut = nullptr;
  IsShowingTut = false;
  ClosePanel();
  std::erase_if(_dicButtons, [](const auto& entry) { return !entry.second.Get(); });
  Data::UserTutorialData* record = Record();
  if (_isAllCompleted || _data.steps.empty() || (record && record->isAllDone)) {
    _isAllCompleted = true;
    return;
  }
  // The first step not done, in list order. The newest entry of the record is no
  // guide: a tap is recorded when the battle it starts has only begun, and the
  // record holds keys of hints outside the list (the battle's skill hint).
  std::size_t first = 0;
  while (first < _data.steps.size() && DoneAtStart(_data.steps[first])) ++first;
  // The steps found done are stored as done, so the record says where the player is.
  bool added = false;
  if (record)
    for (std::size_t i = 0; i < first; ++i)
      if (!record->IsTutCompleted(_data.steps[i].eventKey)) {
        record->SaveToturial(_data.steps[i].eventKey, engine::Clock::Now(), false);
        added = true;
      }
  if (first == _data.steps.size()) {
    if (record) record->SetAllTutorialDone(_data.steps.back().eventKey);
    _isAllCompleted = true;
    return;
  }
  if (added) record->Save();
  // A step whose button only shows on the way to it starts over from the step that leads there.
  const TutorialStep& step = _data.steps[first];
  _curKeyInTutorial = step.resumeAt.empty() ? step.eventKey : step.resumeAt;
}

bool TutorialManager::IsAllTutorialCompleted() const {
  const Data::UserTutorialData* record = Record();
  return _isAllCompleted || (record && record->isAllDone);
}

void TutorialManager::CheckButtonTutorial(std::string_view key, UI::ButtonBase& btn) {
  if (IsAllTutorialCompleted()) return;
  // Every key is registered, a finished one too: a start may go back to its step.
  auto found = _dicButtons.find(key);
  if (found == _dicButtons.end())
    _dicButtons.emplace(std::string(key), engine::Ref<UI::ButtonBase>(&btn));
  else if (!found->second.Get())
    found->second = &btn;  // the first one is gone: the newcomer takes over
  if (key == _curKeyInTutorial) CheckTutorial(key);
}

void TutorialManager::CheckTutorial(std::string_view key) {
  if (IsAllTutorialCompleted()) return;
  // A finished step does not come back, except the one the player is on (a start went back to it).
  if (key != _curKeyInTutorial && RecordHas(key)) return;
  _curTut = _data.GetStep(key);
  if (!_curTut) {
    engine::Log::Error("_curTut is null");
    return;
  }
  const std::string& stepKey = _curTut->eventKey;
  if (key == _curKeyInTutorial && GoalMet(*_curTut)) {
    Advance(stepKey, true, false);  // nothing to show: its goal is met already
    return;
  }
  switch (_curTut->type) {
    case TutorialType::Dialog: PresentDialog(*_curTut); break;
    case TutorialType::Tap: {
      const auto found = _dicButtons.find(stepKey);
      UI::ButtonBase* button = found == _dicButtons.end() ? nullptr : found->second.Get();
      if (button)
        PresentTap(*_curTut, *button);
      else
        engine::Log::Error("{0} not found in dictionary!", stepKey);
      break;
    }
    case TutorialType::Drag:
    case TutorialType::TapEnemy:
    case TutorialType::Hold:
      // The battle shows these itself when their moment comes (BeginBattleStep).
      break;
  }
}

const TutorialStep* TutorialManager::AwaitedStep(std::string_view key) const {
  if (IsAllTutorialCompleted() || key.empty() || key != _curKeyInTutorial) return nullptr;
  return _data.GetStep(key);
}

const TutorialStep* TutorialManager::BeginBattleStep(std::string_view key) {
  const TutorialStep* step = AwaitedStep(key);
  if (!step) return nullptr;
  _curTut = step;
  IsShowingTut = true;
  ClosePanel();
  return step;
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

void TutorialManager::OnCurTutorialDone(std::string_view key) {
  if (!_curTut) {
    engine::Log::Error("_curTut => null");
  } else if (_curTut->eventKey != key) {
    engine::Log::Error("OnCurTutorialDone => wrong key | {0} != {1}", key, _curTut->eventKey);
    return;
  }
  const bool pause = _curTut && _curTut->pauseGame;
  const bool checkNext = _curTut && _curTut->checkNextTut;
  Advance(key, checkNext, pause);
}

void TutorialManager::Advance(std::string_view key, bool tryNext, bool paused) {
  Data::UserTutorialData* record = Record();
  IsShowingTut = false;
  std::string done(key);
  const TutorialStep* next = nullptr;
  for (;;) {
    if (_data.IsLastStep(done)) {
      if (done != key) {  // reached by steps whose goals were met: the step shown is over
        ClosePanel();
        if (paused) engine::Time::SetTimeScale(1);
      }
      if (record) {
        record->SaveToturial(done, engine::Clock::Now(), false);
        record->SetAllTutorialDone(done);
      }
      _isAllCompleted = true;
      engine::Messenger::Get().Broadcast(UI::GameEvents::TUTORIAL_COMPLETED);
      Services::AnalyticsManager::LogEvent(Services::AnalyticsManager::TUTORIAL_COMPLETED);
      return;
    }
    if (record) record->SaveToturial(done, engine::Clock::Now(), true);
    next = _data.GetNextStep(done);
    if (!next || !GoalMet(*next)) break;
    // The next step's goal is met already (the level won through NEXT, the hero
    // owned): it is done as well, and the step after it is tried at once.
    done = next->eventKey;
    tryNext = true;
  }
  _curKeyInTutorial = next ? next->eventKey : std::string();
  ClosePanel();
  if (paused) engine::Time::SetTimeScale(1);
  if (tryNext && next) CheckTutorial(next->eventKey);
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
