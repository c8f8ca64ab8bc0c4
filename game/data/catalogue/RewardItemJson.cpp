/*
 * Writes a reward member by member, since ContentJson keeps insertion order, with the type stored
 * as its number.
 */
#include "game/data/catalogue/RewardItemJson.h"

namespace Tavrin::Data {

void to_json(ContentJson& j, const RewardItem& reward) {
  j = ContentJson::object();
  j["type"] = static_cast<std::int32_t>(reward.type);
  j["value"] = reward.value;
  j["name"] = reward.name;
  j["sId"] = reward.sId;
  j["id"] = reward.id;
}

}  // namespace Tavrin::Data
