#pragma once
#include <string_view>

namespace Tavrin::UI {

/// Names of the game's broadcast messages (engine::Messenger). The data each
/// one carries is noted beside it; "none" means receivers read current values.
struct GameEvents {
  static constexpr std::string_view REMOTE_CONFIG_UPDATED = "REMOTE_CONFIG_UPDATED";          // none
  static constexpr std::string_view GET_DATA_AT_STARTING_DONE = "GET_DATA_AT_STARTING_DONE";  // none, sent 0.5 s late
  static constexpr std::string_view UPDATE_USERNAME = "UPDATE_USERNAME";                      // none
  static constexpr std::string_view UPDATE_CURRENCY_COIN = "UPDATE_CURRENCY_COIN";  // int: coins before the change
  static constexpr std::string_view UPDATE_CURRENCY_GEM = "UPDATE_CURRENCY_GEM";    // int: gems before the change
  static constexpr std::string_view UPDATE_EXP = "UPDATE_EXP";                      // none
  static constexpr std::string_view UPDATE_HERO = "UPDATE_HERO";                    // none; nobody listens
  static constexpr std::string_view UPDATE_TREASURE_KEY = "UPDATE_TREASURE_KEY";    // none
  static constexpr std::string_view UPDATE_SPIN_TICKET = "UPDATE_SPIN_TICKET";      // none
  static constexpr std::string_view UPDATE_WEAPON_SCROLL = "UPDATE_WEAPON_SCROLL";  // none
  static constexpr std::string_view UPDATE_SELECTED_CHAPTER = "UPDATE_SELECTED_CHAPTER";  // none
  static constexpr std::string_view SQUAD_ADD_HERO = "SQUAD_ADD_HERO";              // int: hero id, sent 0.5 s late
  static constexpr std::string_view HAS_DAILY_REWARD = "HAS_DAILY_REWARD";          // bool: a reward can be claimed
  static constexpr std::string_view TUTORIAL_COMPLETED = "TUTORIAL_COMPLETED";      // none: the last step is done
  static constexpr std::string_view SELECT_HERO_CELL_KEY = "SELECT_HERO_CELL_KEY";  // the selected hero cell
  static constexpr std::string_view EQUIP_EQUIPMENT = "EQUIP_EQUIPMENT";            // the equipment item record
  static constexpr std::string_view UNEQUIP_EQUIPMENT = "UNEQUIP_EQUIPMENT";        // the equipment item record
  // Sent as "UPDATE_EQUIPMENT", unlike its name: always go through the constant.
  static constexpr std::string_view UPGRADE_EQUIPMENT = "UPDATE_EQUIPMENT";             // the equipment item record
  static constexpr std::string_view SHOW_EQUIPMENT = "SHOW_EQUIPMENT";                  // none
  static constexpr std::string_view EQUIPMENT_CHANGED_INFO = "EQUIPMENT_CHANGED_INFO";  // none
  static constexpr std::string_view ADD_EQUIPMENT = "ADD_EQUIPMENT";                    // never sent
  static constexpr std::string_view REMOVE_EQUIPMENT = "REMOVE_EQUIPMENT";              // never sent
};

}  // namespace Tavrin::UI
