/*
 * Builds the names and parameters of the game's analytics events and passes them to the client
 * behind Analytics::Current(). Level events go through SendLevel, which joins the name with the
 * player's fields and is the only place that obeys isDebugBuild; the other events are sent in
 * debug builds too. Player data comes from DataManager::Current(), which may be null: level and
 * advert events then go out with less, while upgrade and formation events are dropped.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/data/DataManager.h"

namespace Tavrin::Services {

using GamePlay::DataManager;

namespace {

// The suffix carries its own leading underscore, so LevelEventName puts no separator between the
// stage number and it.
std::string_view Suffix(LevelEventType type) {
  switch (type) {
    case LevelEventType::START: return "_start";
    case LevelEventType::COMPLETE: return "_complete";
    case LevelEventType::FAIL: return "_fail";
    case LevelEventType::REVIVE_BY_ADS: return "_adsrevive";
    case LevelEventType::REVIVE_BY_GEM: return "_gemrevive";
    case LevelEventType::REPLAY: return "_replay";
    case LevelEventType::REPLAY_FROM_GAMEOVER: return "_replaygameover";
    case LevelEventType::REPLAY_FROM_RESULT: return "_replayresult";
  }
  // The number goes into the message because a value without an enumerator has no name to show: 99
  // gives "LevelEventType 99".
  throw std::out_of_range(fmt::format("LevelEventType {0}", static_cast<std::int32_t>(type)));
}

std::string_view UpgradeEventName(UpgradeEventType type) {
  switch (type) {
    case UpgradeEventType::UPGRADE_HERO_SUCCESS: return "upgrade_hero_success";
    case UpgradeEventType::UPGRADE_HERO_FAIL: return "upgrade_hero_fail";
    case UpgradeEventType::UPGRADE_WEAPON_SUCCESS: return "upgrade_weapon_success";
    case UpgradeEventType::UPGRADE_WEAPON_FAIL: return "upgrade_weapon_fail";
  }
  throw std::out_of_range(fmt::format("UpgradeEventType {0}", static_cast<std::int32_t>(type)));
}

/// The player's name, level and squad; none without the player data.
std::vector<AnalyticsParameter> PlayerParameters() {
  const DataManager* dm = DataManager::Current();
  // An empty list doubles as the sign that there is no player data; SendLevel tests for it before
  // adding its extra field.
  if (!dm) return {};
  return {{std::string(AnalyticsManager::USER_NAME), dm->userBasicData.name},
          {std::string(AnalyticsManager::USER_LEVEL), std::int64_t{dm->userBasicData.curLevel}},
          {std::string(AnalyticsManager::HERO_FORMATION), dm->userHeroSlots.GetAnalyticEvent(dm->userHeroes)}};
}

// Shared path of the three LogChapterLevel overloads. The extra parameter is the star count or the
// failed wave, and debugWarning is the text logged in place of sending when isDebugBuild is set.
void SendLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type, std::optional<AnalyticsParameter> extra,
               std::string_view debugWarning) {
  // Built before the debug check, so a type outside the list throws in debug builds as well.
  const std::string name = AnalyticsManager::LevelEventName(chapter, stage, type);
  if (AnalyticsManager::isDebugBuild) {
    engine::Log::Warning("{0}", debugWarning);
    return;
  }
  std::vector<AnalyticsParameter> parameters = PlayerParameters();
  // The extra field travels only together with the player's fields; without player data the level
  // event is sent with no parameters at all.
  if (extra && !parameters.empty()) parameters.push_back(std::move(*extra));
  Analytics::Current().LogEvent(name, parameters);
  engine::Log::Info("Analytics: {0}", name);
}

constexpr std::string_view NOT_IN_EDITOR = "Analytics are not sent while developing";

}  // namespace

std::string AnalyticsManager::LevelEventName(std::int32_t chapter, std::int32_t stage, LevelEventType type) {
  // Chapter 2, stage 5 and COMPLETE give "level_2_5" followed by "_complete".
  return fmt::format("level_{0}_{1}{2}", chapter, stage, Suffix(type));
}

std::string_view AnalyticsManager::AdsEventName(AdsEventType type) {
  switch (type) {
    case AdsEventType::AD_REWARD_CALL: return "ad_videoreward";
    case AdsEventType::AD_REWARD_CLICKED: return "ad_videoreward_click";
    case AdsEventType::AD_REWARD_FAIL: return "ad_videoreward_fail";
    case AdsEventType::AD_REWARD_LOADED: return "ad_videoreward_load";
    case AdsEventType::AD_REWARD_NOT_AVAILABLE: return "ad_videoreward_notavailable";
    case AdsEventType::AD_REWARD_NO_INTERNET: return "ad_videoreward_notinternet";
    case AdsEventType::AD_REWARD_OFFER: return "ad_videoreward_offer";
    case AdsEventType::AD_REWARD_SHOW: return "ad_videoreward_show";
    case AdsEventType::AD_REWARD_SUCCESS: return "ad_videoreward_success";
  }
  throw std::out_of_range(fmt::format("AdsEventType {0}", static_cast<std::int32_t>(type)));
}

std::string_view AnalyticsManager::LuckySpinEventName(LuckySpinEventType type) {
  switch (type) {
    case LuckySpinEventType::LUCKY_SPIN_START: return "lucky_spin_start";
    case LuckySpinEventType::LUCKY_SPIN_COMPLETED: return "lucky_spin_completed";
    case LuckySpinEventType::LUCKY_SPIN_FAIL: return "lucky_spin_fail";
  }
  throw std::out_of_range(fmt::format("LuckySpinEventType {0}", static_cast<std::int32_t>(type)));
}

std::string AnalyticsManager::LuckySpinTime(engine::Clock::TimePoint when) {
  const engine::LocalDateTime l = engine::Clock::ToLocal(when);
  // Hours 0 and 12 both leave remainder 0 and must read 12 on a 12-hour clock; 17 gives 5, and the
  // AM or PM mark is taken from the 24-hour value.
  const int hour12 = l.hour % 12 == 0 ? 12 : l.hour % 12;
  // Whole hours only, with the minutes cut off: 420 gives 7 and 330 gives 5.
  const int offset = engine::Clock::UtcOffsetMinutes() / 60;
  // The sign is printed apart from the absolute offset so that the hours keep two digits on either
  // side of zero: 7 gives "+07" and -5 gives "-05".
  return fmt::format("{0:04}-{1:02}-{2:02} {3}:{4:02}:{5:02} {6} {7}{8:02}", l.year, l.month, l.day, hour12, l.minute,
                     l.second, l.hour < 12 ? "AM" : "PM", offset < 0 ? '-' : '+', std::abs(offset));
}

void AnalyticsManager::LogEvent(std::string_view eventName) { Analytics::Current().LogEvent(eventName, {}); }

void AnalyticsManager::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
  Analytics::Current().LogEvent(eventName, parameters);
}

void AnalyticsManager::LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type) {
  SendLevel(chapter, stage, type, std::nullopt, NOT_IN_EDITOR);
}

void AnalyticsManager::LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type,
                                       std::int32_t star) {
  // An integer fourth argument selects this overload and is sent as a number; text selects the
  // failed-wave overload and is sent as a string.
  SendLevel(chapter, stage, type, AnalyticsParameter{std::string(LEVEL_STAR), std::int64_t{star}}, NOT_IN_EDITOR);
}

void AnalyticsManager::LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type,
                                       std::string_view failedWave) {
  SendLevel(chapter, stage, type, AnalyticsParameter{std::string(WAVE_FAIL), std::string(failedWave)},
            "Analytics will not send if this is debug build");
}

void AnalyticsManager::LogUpgradeReward(UpgradeEventType type, std::string_view reason, std::string_view id,
                                        std::int32_t curLevel, std::int32_t neededGem, std::int32_t neededGold,
                                        std::int32_t neededMaterial) {
  // Resolved before the player data is checked, so an unknown type throws even when nothing would
  // be sent.
  const std::string_view name = UpgradeEventName(type);
  const DataManager* dm = DataManager::Current();
  // The event reports the player's balances, so without player data it is left out altogether.
  if (!dm) return;
  // Decides what current_material means: weapon attempts report the player's weapon scrolls, hero
  // attempts report 0.
  const bool weapon = type == UpgradeEventType::UPGRADE_WEAPON_SUCCESS || type == UpgradeEventType::UPGRADE_WEAPON_FAIL;
  // The balances are read at the moment of this call, so whether they include the upgrade's cost
  // depends on whether the caller logs before or after paying.
  Analytics::Current().LogEvent(name,
                                {
                                    {"reason", std::string(reason)},
                                    {"id", std::string(id)},
                                    {"current_level", std::int64_t{curLevel}},
                                    {"required_gem", std::int64_t{neededGem}},
                                    {"required_gold", std::int64_t{neededGold}},
                                    {"required_material", std::int64_t{neededMaterial}},
                                    {"current_gem", std::int64_t{dm->GetGem()}},
                                    {"current_gold", std::int64_t{dm->GetCoin()}},
                                    {"current_material", std::int64_t{weapon ? dm->userBasicData.weaponScroll : 0}},
                                });
}

void AnalyticsManager::LogAdsReward(AdsEventType type, std::string_view from) {
  // An unknown type throws here, before a counter is touched or an event is sent.
  const std::string_view name = AdsEventName(type);
  IAnalytics& analytics = Analytics::Current();
  // The counters live in the player's analytics record; without the data layer there is nothing to count.
  if (DataManager* data = DataManager::Current()) {
    Data::UserAnalyticData& record = data->userAnalyticData;
    if (type == AdsEventType::AD_REWARD_CALL) {
      // The counter must rise before the name is formatted so that the number includes this
      // request: from 2 it becomes 3 and the event is "ad_videoreward_3".
      record.AddRewardVideoCalled();
      analytics.LogEvent(fmt::format("{0}_{1}", name, record.rewardVideoCalled), {});
    } else if (type == AdsEventType::AD_REWARD_SHOW) {
      record.AddRewardVideoShowed();
      analytics.LogEvent(fmt::format("{0}_{1}", name, record.rewardVideoShowed), {});
    }
  }
  // Sent for every listed stage, with or without player data, so a call or a show normally yields
  // two events: the numbered one without parameters, then this one.
  analytics.LogEvent(name, {{"from", std::string(from)}});
}

void AnalyticsManager::LogChangedFormation() {
  // PlayerParameters would return an empty list here, and a formation event without the formation
  // would say nothing.
  if (!DataManager::Current()) return;
  // The squad is read now, so the caller must have stored the new formation before logging.
  Analytics::Current().LogEvent("changed_hero_formation", PlayerParameters());
}

void AnalyticsManager::LogLuckySpin(LuckySpinEventType type, bool usingTicket, std::string_view reward) {
  const std::string_view name = LuckySpinEventName(type);
  // The time is taken when the event is logged and sent as text; the reward is passed on
  // unchanged, empty or not.
  Analytics::Current().LogEvent(name, {{"spin_with", std::string(usingTicket ? "gem" : "ads")},
                                       {"time", LuckySpinTime(engine::Clock::Now())},
                                       {"reward", std::string(reward)}});
}

void AnalyticsManager::LogDailyLogin(std::int32_t day, std::string_view reward) {
  // The day is sent as a number and the reward as text, for example 3 and "coins500"; no player
  // data is needed.
  Analytics::Current().LogEvent("daily_login_claimed", {{"day", std::int64_t{day}}, {"reward", std::string(reward)}});
}

}  // namespace Tavrin::Services
