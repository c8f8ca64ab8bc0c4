/*
 * Points the hooks that the player data and the battle call at the lobby, the UI manager, the
 * sound and the analytics, and has the content and the screens install their own. The lambdas
 * capture nothing and look up their screen at the moment of the call, so the wiring can run before
 * any screen exists. The address rule for fetches is set ahead of the hooks, so it is in place
 * before a hook can run.
 */
#include "game/scenes/GameHooks.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/audio/AudioController.h"
#include "game/battle/BattleHooks.h"
#include "game/content/ContentHooks.h"
#include "game/data/DataHooks.h"
#include "game/lobby/shell/LobbyUIManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/settings/ServiceAddress.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/UIManager.h"

namespace Tavrin {
namespace {

void InstallDataHooks() {
  GamePlay::DataHooks& hooks = GamePlay::DataHooks::Get();
  hooks.showShop = [] {
    // Without a current lobby the request to show the shop is dropped.
    if (UI::Lobby::LobbyUIManager* lobby = UI::Lobby::LobbyUIManager::Current()) lobby->ShowShop();
  };
  hooks.playSound = Audio::AudioController::PlayDataSound;
  hooks.logAnalyticsEvent = [](std::string_view event, const std::vector<GamePlay::AnalyticsParameter>& parameters) {
    Services::AnalyticsManager::LogEvent(event, parameters);
  };
}

void InstallBattleHooks() {
  GamePlay::BattleHooks& battle = GamePlay::BattleHooks::Get();
  battle.goGamePlay = [](GamePlay::TabType tab) { UI::UIManager::Instance()->GoGamePlay(tab); };
  battle.goLobby = [](GamePlay::TabType tab) { UI::UIManager::Instance()->GoLobby(tab); };
  battle.showConfirmPopup = [](std::string text, std::string yes, std::string no, std::function<void()> onYes,
                               std::function<void()> onNo) {
    // The two callbacks are this lambda's own copies, so they are moved on rather than copied
    // again.
    UI::UIManager::Instance()->ShowConfirmPopup(text, yes, no, std::move(onYes), std::move(onNo));
  };
  battle.showConfirmImagePopup = [](std::string text, std::string sprite, std::string yes, std::string no,
                                    std::function<void()> onYes, std::function<void()> onNo) {
    UI::UIManager::Instance()->ShowConfirmImagePopup(text, sprite, yes, no, std::move(onYes), std::move(onNo));
  };
  battle.logChapterLevel = [](int chapter, int level, GamePlay::LevelEventType type, int stars,
                              std::string_view detail) {
    using Services::AnalyticsManager;
    using Services::LevelEventType;
    // Which extra value is logged depends on the event: COMPLETE passes the stars and drops the
    // detail, FAIL passes the detail and drops the stars, and the other types pass neither. A
    // COMPLETE of level 2-5 with 3 stars logs 2, 5, the type and 3.
    if (type == LevelEventType::COMPLETE)
      AnalyticsManager::LogChapterLevel(chapter, level, type, stars);
    else if (type == LevelEventType::FAIL)
      AnalyticsManager::LogChapterLevel(chapter, level, type, detail);
    else
      AnalyticsManager::LogChapterLevel(chapter, level, type);
  };
  // The battle's toasts take the top banner: the middle one would cover the end screens' titles.
  battle.showErrorMessage = [](std::string_view key) {
    UI::UIManager::Instance()->ShowLocalizationMessage(UI::MessageType::ERROR_TOP, key);
  };
}

}  // namespace

void InstallGameHooks() {
  // Every fetch of the game, content links and redirects included, takes only the addresses a setting may name.
  engine::net::HttpClient::SetAddressRule(
      [](std::string_view url) { return Services::RefuseServiceAddress("address", url); });
  Content::InstallContentHooks();
  UI::InstallScreenHooks();
  InstallDataHooks();
  InstallBattleHooks();
}

}  // namespace Tavrin
