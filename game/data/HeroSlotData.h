#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Saveable.h"

namespace Tavrin::Data {

struct UserHeroData;

/// One squad place; a heroId of 0 or less is empty.
struct HeroSlot {
  std::int32_t heroId = -1;
  std::int32_t slot = -1;
  bool IsEmpty() const { return heroId <= 0; }
};

/// The four squad places. The list never grows or shrinks.
struct HeroSlotData : engine::Saveable<HeroSlotData> {
  static constexpr std::string_view SAVE_KEY = "HeroSlotData";
  static constexpr int SLOT_COUNT = 4;
  std::vector<HeroSlot> slots;

  /// Slots 0-3, all empty.
  static HeroSlotData CreateDefault();

  /// The squad; with `isTutorial`, the tutorial squad (heroes 1, 2, 3 and an empty place).
  std::vector<HeroSlot> GetAllSlot(bool isTutorial) const;
  /// Puts `hero` in slot number `slot`; a hero already in the squad swaps places
  /// with the slot's former hero. False (nothing saved) when there is no such slot.
  bool SetSlot(std::int32_t slot, std::int32_t hero);
  HeroSlot* GetSlot(std::int32_t hero);
  const HeroSlot* IsHeroExistedInSlot(std::int32_t hero) const;
  HeroSlot* GetEmptySlot();
  /// No hero in the squad.
  bool IsEmptySlot() const;
  /// Every place filled.
  bool IsAllSlotsExisted() const;
  /// The squad for analytics: "1_3_5,2_1_2,3_-1_?" (position, hero id, owned level or "?").
  std::string GetAnalyticEvent(const UserHeroData& roster) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroSlot, heroId, slot)
void to_json(nlohmann::json& j, const HeroSlotData& d);
/// A stored squad that does not hold exactly four places is damaged.
void from_json(const nlohmann::json& j, HeroSlotData& d);

}  // namespace Tavrin::Data
