#pragma once
// The player record as JSON, for the save tool and the headless driver: every field under its
// record name in declaration order, maps as objects keyed by the decimal id (in the map's order),
// lists as arrays, absent sub-records and map values as null, the launch point as a number.
// Stateless; FromJson(ToJson(r)) gives r back for every record.
#include <string>

#include <nlohmann/json.hpp>

#include "data/MsgPlayer.h"

class PlayerRecordJson {
 public:
  static nlohmann::ordered_json ToJson(const MsgPlayer& record);
  /// Reads the record a JSON object describes into a fresh record; a missing field keeps its
  /// default. On a wrong type, an out-of-range number or an unknown field it returns false with
  /// error naming the field, e.g. "LevelInfo.Score: expected an integer, got \"x\"".
  static bool FromJson(const nlohmann::ordered_json& json, MsgPlayer& record, std::string& error);
};
