#pragma once
#include <nlohmann/json.hpp>

#include "game/data/RewardItem.h"
#include "game/data/catalogue/RecordJson.h"

namespace Tavrin::Data {

// Content files are written as ContentJson (and read as nlohmann::json, with
// RewardItem's own mapping); this writes its members "type", "value", "name",
// "sId", "id" in that order.
void to_json(ContentJson& j, const RewardItem& reward);

}  // namespace Tavrin::Data
