#pragma once
#include <string_view>

namespace Tavrin::Tutorial {

/// The tutorial keys the lobby's buttons and the battle carry; the shipped step list
/// (Resources/Tutorial/Steps.json) refers to the same keys.
struct TutorialKeys {
  static constexpr std::string_view WELCOME = "STEP_WELCOME";
  static constexpr std::string_view PLAY_1_1 = "STEP_PLAY_1_1";
  // The battle's own steps: a tap that strikes an enemy and a finger held for the bow (1-1), a skill
  // button dragged onto the field and let go (1-2).
  static constexpr std::string_view TAP_ENEMY = "STEP_TAP_ENEMY";
  static constexpr std::string_view HOLD_BOW = "STEP_HOLD_BOW";
  static constexpr std::string_view HEROES_TAB = "STEP_HEROES_TAB";
  static constexpr std::string_view SELECT_HERO = "STEP_SELECT_HERO";
  static constexpr std::string_view RECRUIT_HERO = "STEP_RECRUIT_HERO";
  static constexpr std::string_view ADD_TO_SQUAD = "STEP_ADD_TO_SQUAD";
  static constexpr std::string_view HOME_TAB = "STEP_HOME_TAB";
  static constexpr std::string_view PLAY_1_2 = "STEP_PLAY_1_2";
  static constexpr std::string_view CAST_SKILL = "STEP_CAST_SKILL";
  static constexpr std::string_view DAILY_REWARD = "STEP_DAILY_REWARD";
};

}  // namespace Tavrin::Tutorial
