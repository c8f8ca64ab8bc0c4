/*
 * Turns the world clock's JSON reply into a plain record, all or nothing: an exception raised by a
 * bad document or a wrongly typed field ends as an empty result plus its message.
 */
#include "game/services/nettime/CloudClockResult.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/StoredCheck.h"

namespace Tavrin::Services {

std::optional<CloudClockResult> CloudClockResult::Parse(std::string_view body, std::string* error) {
  try {
    const nlohmann::json j = engine::stored::ParseOutside(body);
    // A discarded value carries no reason, so the depth is measured again to tell too deep from
    // not JSON.
    if (j.is_discarded())
      throw std::runtime_error(engine::stored::NestingDepth(body) > engine::stored::MAX_DEPTH
                                   ? fmt::format("nested deeper than {0}", engine::stored::MAX_DEPTH)
                                   : std::string("parse error: not JSON"));
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    CloudClockResult r;
    // A null counts as missing and keeps the default. A wrong type, such as a number for
    // utcOffset, makes get_to throw, which drops the fields already read too.
    auto read = [&j](const char* name, auto& field) {
      if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(field);
    };
    read("datetime", r.datetime);
    read("currentDateTime", r.currentDateTime);
    read("utcOffset", r.utcOffset);
    read("dayOfTheWeek", r.dayOfTheWeek);
    read("timeZoneName", r.timeZoneName);
    read("currentFileTime", r.currentFileTime);
    read("ordinalDate", r.ordinalDate);
    read("serviceResponse", r.serviceResponse);
    return r;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace Tavrin::Services
