#include "game/services/analytics/AnalyticsManager.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/services/analytics/Analytics.h"

namespace Tavrin::Services {

using GamePlay::DataManager;

namespace {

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
  if (!dm) return {};
  return {{std::string(AnalyticsManager::USER_NAME), dm->userBasicData.name},
          {std::string(AnalyticsManager::USER_LEVEL), std::int64_t{dm->userBasicData.curLevel}},
          {std::string(AnalyticsManager::HERO_FORMATION), dm->userHeroSlots.GetAnalyticEvent(dm->userHeroes)}};
}

void SendLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type, std::optional<AnalyticsParameter> extra,
               std::string_view debugWarning) {
  const std::string name = AnalyticsManager::LevelEventName(chapter, stage, type);
  if (AnalyticsManager::isDebugBuild) {
    engine::Log::Warning("{0}", debugWarning);
    return;
  }
  std::vector<AnalyticsParameter> parameters = PlayerParameters();
  if (extra && !parameters.empty()) parameters.push_back(std::move(*extra));
  Analytics::Current().LogEvent(name, parameters);
  engine::Log::Info("Analytics: {0}", name);
}

constexpr std::string_view NOT_IN_EDITOR = "Analytics are not sent while developing";

}  // namespace

std::string AnalyticsManager::LevelEventName(std::int32_t chapter, std::int32_t stage, LevelEventType type) {
  return fmt::format("level_{0}_{1}{2}", chapter, stage, Suffix(type));
}

void AnalyticsManager::LogEvent(std::string_view eventName) { Analytics::Current().LogEvent(eventName, {}); }

void AnalyticsManager::LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type) {
  SendLevel(chapter, stage, type, std::nullopt, NOT_IN_EDITOR);
}

void AnalyticsManager::LogChapterLevel(std::int32_t chapter, std::int32_t stage, LevelEventType type,
                                       std::int32_t star) {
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
  const std::string_view name = UpgradeEventName(type);
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  const bool weapon = type == UpgradeEventType::UPGRADE_WEAPON_SUCCESS || type == UpgradeEventType::UPGRADE_WEAPON_FAIL;
  Analytics::Current().LogEvent(name, {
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

void AnalyticsManager::LogChangedFormation() {
  if (!DataManager::Current()) return;
  Analytics::Current().LogEvent("changed_hero_formation", PlayerParameters());
}

}  // namespace Tavrin::Services
