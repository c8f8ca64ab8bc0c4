/*
 * Ties the reward and treasure types to their stored numbers and names, and builds, reads and
 * writes reward items. Types go into JSON as integers and come back through a shared engine
 * helper, which is given the matching validity test from here. The item's own JSON functions use
 * these conversions for their type field.
 */
#include "game/data/RewardItem.h"

#include "engine/storage/Json.h"

namespace Tavrin::Data {

// Accepts exactly the numbers that have a case here. A new reward type needs a case both here and
// in RewardTypeName, or its stored number is turned down by this test.
bool IsRewardType(std::int32_t value) {
  switch (static_cast<RewardType>(value)) {
    case RewardType::COIN:
    case RewardType::GEM:
    case RewardType::EXP:
    case RewardType::SPIN_TICKET:
    case RewardType::BRONZE_KEY:
    case RewardType::SILVER_KEY:
    case RewardType::GOLD_KEY:
    case RewardType::EPIC_KEY:
    case RewardType::HERO:
    case RewardType::SUPRISE_BOX:
    case RewardType::GOLDEN_CHEST:
    case RewardType::EPIC_CHEST:
    case RewardType::EPIC_CHEST_X10:
    case RewardType::WEAPON_SCROLL:
    case RewardType::WEAPON:
    case RewardType::HERO_SHARD: return true;
  }
  return false;
}

// Counts on the treasure types being numbered 1 to 4 without a gap, so a fifth one needs a higher
// bound.
bool IsTreasureType(std::int32_t value) { return value >= 1 && value <= 4; }

std::string RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::COIN: return "COIN";
    case RewardType::GEM: return "GEM";
    case RewardType::EXP: return "EXP";
    case RewardType::SPIN_TICKET: return "SPIN_TICKET";
    case RewardType::BRONZE_KEY: return "BRONZE_KEY";
    case RewardType::SILVER_KEY: return "SILVER_KEY";
    case RewardType::GOLD_KEY: return "GOLD_KEY";
    case RewardType::EPIC_KEY: return "EPIC_KEY";
    case RewardType::HERO: return "HERO";
    case RewardType::SUPRISE_BOX: return "SUPRISE_BOX";
    case RewardType::GOLDEN_CHEST: return "GOLDEN_CHEST";
    case RewardType::EPIC_CHEST: return "EPIC_CHEST";
    case RewardType::EPIC_CHEST_X10: return "EPIC_CHEST_X10";
    case RewardType::WEAPON_SCROLL: return "WEAPON_SCROLL";
    case RewardType::WEAPON: return "WEAPON";
    case RewardType::HERO_SHARD: return "HERO_SHARD";
  }
  // A value without a case is named by its number, for example "99", so the text is never empty.
  return std::to_string(static_cast<std::int32_t>(type));
}

// Stored by number, so renumbering the types would change what existing data means, while renaming
// them would not.
void to_json(nlohmann::json& j, RewardType type) { j = static_cast<std::int32_t>(type); }
void from_json(const nlohmann::json& j, RewardType& type) {
  type = engine::EnumFromJson<RewardType>(j, IsRewardType, "RewardType");
}
void to_json(nlohmann::json& j, TreasureType type) { j = static_cast<std::int32_t>(type); }
void from_json(const nlohmann::json& j, TreasureType& type) {
  type = engine::EnumFromJson<TreasureType>(j, IsTreasureType, "TreasureType");
}

// The name is derived from the type, so the two agree at creation. `id` keeps its default.
RewardItem RewardItem::Init(std::string id, RewardType rType, std::int32_t rValue) {
  RewardItem r;
  r.sId = std::move(id);
  r.type = rType;
  r.value = rValue;
  r.name = RewardTypeName(rType);
  return r;
}

TreasureType RewardItem::GetTreasureType() const {
  switch (type) {
    case RewardType::EPIC_CHEST: return TreasureType::EPIC;
    case RewardType::GOLDEN_CHEST: return TreasureType::GOLD;
    // Every type without a case lands here, coins included, so BRONZE does not prove that the
    // reward is a chest.
    default: return TreasureType::BRONZE;
  }
}

void to_json(nlohmann::json& j, const RewardItem& r) {
  // These key names have to match the ones read in from_json; a misspelt one would silently load
  // as the default.
  j = {{"type", r.type}, {"value", r.value}, {"name", r.name}, {"sId", r.sId}, {"id", r.id}};
}

void from_json(const nlohmann::json& j, RewardItem& r) {
  // A fresh item supplies the fallbacks, so a missing key takes the member's own initial value and
  // shorter records still load. A key holding the wrong kind of value throws.
  const RewardItem d;
  r.type = j.value("type", d.type);
  r.value = j.value("value", d.value);
  r.name = j.value("name", d.name);
  r.sId = j.value("sId", d.sId);
  r.id = j.value("id", d.id);
}

}  // namespace Tavrin::Data
