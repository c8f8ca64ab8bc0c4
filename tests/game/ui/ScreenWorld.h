/*
 * Gives screen tests a running engine with the UIManager but without the game's start scene, plus
 * helpers to tap objects and read toasts. Several services are shared by the whole process, so the
 * constructor clears or replaces them before it asks for the UIManager, and the destructor puts
 * them back for the next test. Tests step the app themselves after a tap.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataHooks.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/MessagePopup.h"
#include "tests/support/TempFolder.h"

namespace screentest {

using namespace Tavrin;
using engine::Vec2;

/// Analytics events as "name|param=value|...", in the order sent.
class RecordedAnalytics : public Services::IAnalytics {
 public:
  explicit RecordedAnalytics(std::vector<std::string>& lines) : lines_(lines) {}
  // Appends each parameter in the order given, whatever type its value holds: an event "open" with
  // id 7 becomes "open|id=7".
  void LogEvent(std::string_view name, const std::vector<Services::AnalyticsParameter>& parameters) override {
    std::string line(name);
    for (const auto& p : parameters)
      std::visit([&](const auto& v) { line += "|" + p.name + "=" + fmt::format("{0}", v); }, p.value);
    lines_.push_back(line);
  }

 private:
  std::vector<std::string>& lines_;
};

/// A headless engine on a fresh data folder with the UIManager up, analytics
/// recorded, and no tutorial or lobby registered.
struct ScreenWorld {
  testsupport::TempFolder folder;
  engine::HeadlessApp app;
  engine::LogCapture log;
  std::vector<std::string> events;
  UI::UIManager* ui;

  ScreenWorld() {
    engine::SaveStore::SetDataFolder(folder.path());
    Services::Analytics::SetCurrent(std::make_unique<RecordedAnalytics>(events));
    // Releasing whatever is current leaves no hook registered, so nothing from an earlier test
    // answers the screens.
    UI::ITutorialHook::Release(UI::ITutorialHook::Current());
    UI::ILobbyScreens::Release(UI::ILobbyScreens::Current());
    ui = UI::UIManager::Instance();
  }
  ~ScreenWorld() {
    // The recorder refers to the events vector, which is destroyed after this body, so it is
    // removed first.
    Services::Analytics::SetCurrent(nullptr);
    UI::ITutorialHook::Release(UI::ITutorialHook::Current());
    UI::ILobbyScreens::Release(UI::ILobbyScreens::Current());
    // Tests may replace single hooks; assigning a fresh set drops all of them at once.
    GamePlay::DataHooks::Get() = GamePlay::DataHooks{};
    engine::SaveStore::CloseShared();
  }

  static Vec2 CentreOf(const engine::GameObject& object) {
    return object.GetComponent<engine::ui::RectTransform>()->CanvasRect().Center();
  }
  void TapOn(const engine::GameObject& object) { app.Tap(CentreOf(object)); }

  /// The toast host, once a toast has been asked for.
  UI::MessagePopup* Toasts() const { return ui->_messagePopup.Get(); }
  /// The text of the banner of `type` while it shows, else empty.
  std::string ToastText(UI::MessageType type) const {
    const UI::MessagePopup* host = Toasts();
    if (!host || !host->gameObject().activeInHierarchy()) return {};
    // Any type other than the two error kinds falls to the default banner. The chosen pair is a
    // temporary that the reference keeps alive to the end of the function.
    const auto& [banner, label] =
        type == UI::MessageType::ERROR       ? std::pair{host->_errorMessage, host->_txtErrorMessage}
        : type == UI::MessageType::ERROR_TOP ? std::pair{host->_errorMessageTop, host->_txtErrorMessageTop}
                                             : std::pair{host->_defaultMessage, host->_txtDefaultMessage};
    // The label of a hidden banner is not read, so leftover text is not taken for a toast on
    // screen.
    return banner->gameObject().activeInHierarchy() ? label->text : std::string();
  }
};

}  // namespace screentest
