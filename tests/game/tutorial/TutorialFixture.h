/*
 * Sets up the real game for tutorial tests and lets each test supply its own steps and buttons.
 * The constructor points the saves at a temporary folder, starts the game, waits for the player
 * data and only then swaps in the recording analytics, so events sent before that are not in the
 * list. A test then creates the tutorial, adds buttons, runs frames so that they register, and
 * taps; clicks, events and the saved record show the outcome.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/scenes/GameStart.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"
#include "tests/support/TempFolder.h"

namespace tutorialtest {

using Tavrin::GamePlay::DataManager;
using Tavrin::Tutorial::TutorialData;
using Tavrin::Tutorial::TutorialManager;
using Tavrin::Tutorial::TutorialStep;
using Tavrin::Tutorial::TutorialType;
using Tavrin::UI::ButtonBase;

/// Keeps the names of the analytics events sent.
class RecordedAnalytics : public Tavrin::Services::IAnalytics {
 public:
  // Only a reference is kept, so the vector must outlive this recorder.
  explicit RecordedAnalytics(std::vector<std::string>& sent) : sent_(sent) {}
  void LogEvent(std::string_view name, const std::vector<Tavrin::Services::AnalyticsParameter>&) override {
    sent_.emplace_back(name);
  }

 private:
  std::vector<std::string>& sent_;
};

// Leaves the bubble text unset, so such a step shows the hand alone.
inline TutorialStep Tap(std::string key, bool checkNext = false) {
  TutorialStep step;
  step.type = TutorialType::Tap;
  step.eventKey = std::move(key);
  step.checkNextTut = checkNext;
  return step;
}

// Each line becomes one dialog item with the same speaker. An empty list still gives the step a
// dialog, one with no items, and the delay is in seconds.
inline TutorialStep Talk(std::string key, std::vector<std::string> lines, float delay = 0, bool pause = false) {
  TutorialStep step;
  step.type = TutorialType::Dialog;
  step.eventKey = std::move(key);
  step.delayAppear = delay;
  step.pauseGame = pause;
  Tavrin::Tutorial::DialogData dialog;
  for (std::string& line : lines) dialog.items.push_back({"guide", "Guide", "", std::move(line)});
  step.dialog = std::move(dialog);
  return step;
}

/// The game's managers on a fresh save (the start scene loads the data), with
/// a canvas of test buttons and a tutorial manager on a step list of the test's own.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() {
    engine::SaveStore::SetDataFolder(folder.path());
    Tavrin::RegisterScenesAndStart(app.engine());
    // A fatal assertion returns from its function, which a constructor does not allow, so this one
    // is non-fatal.
    EXPECT_TRUE(app.RunUntil([] { return Data() && Data()->isLoadedData; }, 600)) << "the player data never loaded";
    Tavrin::Services::Analytics::SetCurrent(std::make_unique<RecordedAnalytics>(events));
    canvas = engine::CreateGameObject("TestCanvas");
    Tavrin::UI::Look::SortedCanvas(*canvas, 0);
  }
  ~TutorialTest() override {
    // The recorder refers to the events vector, so it is taken out before the members are
    // destroyed.
    Tavrin::Services::Analytics::SetCurrent(nullptr);
    engine::SaveStore::CloseShared();
  }

  static DataManager* Data() { return DataManager::Current(); }

  // The manager works out its current step from the saved record, so a test that wants other
  // progress changes the record before this call.
  TutorialManager& StartTutorial(std::vector<TutorialStep> steps) {
    TutorialData data;
    data.steps = std::move(steps);
    TutorialManager* manager = TutorialManager::Create(std::move(data));
    EXPECT_NE(manager, nullptr);
    return *manager;
  }

  /// A button with that tutorial key at a spot of the test canvas; it registers on its first frame.
  ButtonBase& AddButton(std::string key, engine::Vec2 position = {0, 0}) {
    // An empty key gives the object the name "Plain" but leaves its tutorial key empty, which
    // makes a button outside the flow. The key is moved from only after this call has used it.
    ButtonBase* button = Tavrin::UI::Look::Button(*canvas, key.empty() ? "Plain" : key, {0.5f, 0.5f}, position,
                                                  {300, 140}, key, Tavrin::UI::Look::GREEN);
    button->tutorialKey = std::move(key);
    // The key is read when the click arrives, so a list entry means the button really answered and
    // was not merely tapped.
    button->onClick.AddListener([this, button] { clicked.push_back(button->tutorialKey); });
    return *button;
  }

  // The five extra frames let the click and the tutorial's reaction to it finish before the test
  // looks.
  void TapOn(const ButtonBase& button) {
    app.Tap(button.gameObject().GetComponent<engine::ui::RectTransform>()->CanvasRect().Center());
    app.RunFrames(5);
  }

  std::vector<std::string> RecordedKeys() {
    std::vector<std::string> keys;
    for (const auto& item : Data()->userTutData.items) keys.push_back(item.key);
    return keys;
  }

  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::HeadlessApp app;
  std::vector<std::string> events;
  std::vector<std::string> clicked;
  engine::GameObject* canvas = nullptr;
};

}  // namespace tutorialtest
