#pragma once
#include <string_view>

namespace Tavrin::Tutorial {

/// The tutorial keys the lobby's buttons carry; the shipped step list
/// (Resources/Tutorial/Steps.json) refers to the same keys.
struct TutorialKeys {
  static constexpr std::string_view WELCOME = "STEP_WELCOME";
  static constexpr std::string_view PLAY_1_1 = "STEP_PLAY_1_1";
  static constexpr std::string_view HEROES_TAB = "STEP_HEROES_TAB";
  static constexpr std::string_view SELECT_HERO = "STEP_SELECT_HERO";
  static constexpr std::string_view RECRUIT_HERO = "STEP_RECRUIT_HERO";
  static constexpr std::string_view ADD_TO_SQUAD = "STEP_ADD_TO_SQUAD";
  static constexpr std::string_view HOME_TAB = "STEP_HOME_TAB";
  static constexpr std::string_view PLAY_1_2 = "STEP_PLAY_1_2";
  static constexpr std::string_view DAILY_REWARD = "STEP_DAILY_REWARD";
};

}  // namespace Tavrin::Tutorial
