/*
 * Converts the player record to JSON and back from one set of field tables, so both directions
 * share the same names. FieldsOf picks the table for a record type, and std::visit picks the
 * ValueToJson or ValueFromJson overload for each member's type; sub-records recurse through
 * RecordToJson and RecordFromJson. Reading stops at the first failure and reports the dotted path
 * to it, leaving the fields read before it in the record. A new member type needs an alternative
 * in Member and an overload in each direction.
 */
#include "data/PlayerRecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <variant>

using Json = nlohmann::ordered_json;

namespace {

// One field of record type R: its name and where it lives.
template <typename R>
using Member =
    std::variant<int R::*, bool R::*, float R::*, std::string R::*, std::vector<int> R::*, MsgStateMap R::*,
                 std::optional<MsgSevenLogin> R::*, std::optional<MsgVip> R::*, std::optional<MsgNowLevel> R::*>;
template <typename R>
struct Field {
  // Doubles as the JSON key and is matched exactly, including case, when reading.
  const char* name;
  Member<R> member;
};

// Row order is the order of the keys in the output, since ordered_json keeps insertion order;
// reading accepts any order. A member without a row is missing from the output and refused as
// unknown on input.
const Field<MsgPlayer> kPlayerFields[] = {
    {"DataVersion", &MsgPlayer::DataVersion},
    {"Golds", &MsgPlayer::Golds},
    {"Evaluate", &MsgPlayer::Evaluate},
    {"TotalStars", &MsgPlayer::TotalStars},
    {"AimAssist", &MsgPlayer::AimAssist},
    {"AddBallsEndTime", &MsgPlayer::AddBallsEndTime},
    {"Achievements", &MsgPlayer::Achievements},
    {"Missions", &MsgPlayer::Missions},
    {"NowDays", &MsgPlayer::NowDays},
    {"SevenLogin", &MsgPlayer::SevenLogin},
    {"GiftId", &MsgPlayer::GiftId},
    {"GiftEndTime", &MsgPlayer::GiftEndTime},
    {"BallList", &MsgPlayer::BallList},
    {"BallShape", &MsgPlayer::BallShape},
    {"Vip", &MsgPlayer::Vip},
    {"LevelStar", &MsgPlayer::LevelStar},
    {"MaxScore", &MsgPlayer::MaxScore},
    {"BombCount", &MsgPlayer::BombCount},
    {"MultipleCount", &MsgPlayer::MultipleCount},
    {"LandmineCount", &MsgPlayer::LandmineCount},
    {"LastLevel", &MsgPlayer::LastLevel},
    {"LevelInfo", &MsgPlayer::LevelInfo},
    {"DayAward", &MsgPlayer::DayAward},
    {"FirstThreeStar", &MsgPlayer::FirstThreeStar},
    {"GoodsCount", &MsgPlayer::GoodsCount},
    {"EndlessMaxScore", &MsgPlayer::EndlessMaxScore},
    {"LevelBestScore", &MsgPlayer::LevelBestScore},
};
const Field<MsgNowLevel> kNowLevelFields[] = {
    {"LevelUnlock", &MsgNowLevel::LevelUnlock},
    {"HorizontalKey", &MsgNowLevel::HorizontalKey},
    {"HorizontalValue", &MsgNowLevel::HorizontalValue},
    {"LevelBall", &MsgNowLevel::LevelBall},
    {"LevelPlaying", &MsgNowLevel::LevelPlaying},
    {"Score", &MsgNowLevel::Score},
    {"PosBallFirstX", &MsgNowLevel::PosBallFirstX},
    {"PosBallFirstY", &MsgNowLevel::PosBallFirstY},
    {"OtherBall", &MsgNowLevel::OtherBall},
    {"GameState", &MsgNowLevel::GameState},
};
const Field<MsgState> kStateFields[] = {{"Nums", &MsgState::Nums}, {"Award", &MsgState::Award}};
const Field<MsgSevenLogin> kSevenLoginFields[] = {{"LastDays", &MsgSevenLogin::LastDays},
                                                  {"RewardDays", &MsgSevenLogin::RewardDays}};
const Field<MsgVip> kVipFields[] = {{"EndTime", &MsgVip::EndTime}, {"RewardDays", &MsgVip::RewardDays}};

// The argument serves only to select the overload by type; its contents are not read.
std::span<const Field<MsgPlayer>> FieldsOf(const MsgPlayer&) { return kPlayerFields; }
std::span<const Field<MsgNowLevel>> FieldsOf(const MsgNowLevel&) { return kNowLevelFields; }
std::span<const Field<MsgState>> FieldsOf(const MsgState&) { return kStateFields; }
std::span<const Field<MsgSevenLogin>> FieldsOf(const MsgSevenLogin&) { return kSevenLoginFields; }
std::span<const Field<MsgVip>> FieldsOf(const MsgVip&) { return kVipFields; }

// ---- To JSON ----

template <typename R>
Json RecordToJson(const R& record);

Json ValueToJson(int v) { return v; }
// Without this overload a bool would promote to int and print as 1 or 0, which the bool reader
// refuses.
Json ValueToJson(bool v) { return v; }
Json ValueToJson(const std::string& v) { return v; }
Json ValueToJson(const std::vector<int>& v) { return v; }

// The shortest decimal that reads back as the same float, so 1.23 prints as 1.23.
Json ValueToJson(float v) {
  char text[32];
  // Widening the float directly would print 1.23 as 1.2300000190734863. Its shortest text, parsed
  // again as a double, gives the double nearest to 1.23 instead.
  const auto written = std::to_chars(text, text + sizeof text, v);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json ValueToJson(const MsgStateMap& map) {
  Json out = Json::object();
  for (const auto& [key, value] : map) {
    // An absent value still writes its key, with null, so the entry and its place in the order
    // survive a round trip.
    out[std::to_string(key)] = value ? RecordToJson(*value) : Json(nullptr);
  }
  return out;
}

template <typename T>
Json ValueToJson(const std::optional<T>& record) {
  return record ? RecordToJson(*record) : Json(nullptr);
}

template <typename R>
Json RecordToJson(const R& record) {
  Json out = Json::object();
  for (const auto& field : FieldsOf(record)) {
    // The generic lambda is compiled for each alternative of Member, so a type without a matching
    // ValueToJson fails the build rather than at run time.
    std::visit([&](auto member) { out[field.name] = ValueToJson(record.*member); }, field.member);
  }
  return out;
}

// ---- From JSON ----

template <typename R>
bool RecordFromJson(const Json& json, R& record, const std::string& path, std::string& error);

// The result is false in every case, so a reader can report and leave in one return statement. The
// offending value is shown as JSON text, which keeps the quotes around a string.
bool Fail(std::string& error, const std::string& path, const std::string& expected, const Json& got) {
  error = path + ": expected " + expected + ", got " + got.dump();
  return false;
}

bool ValueFromJson(const Json& json, int& out, const std::string& path, std::string& error) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned numbers are compared as unsigned first: 18446744073709551615 read as a signed 64-bit
  // value would become -1 and pass the range check. A number stored as floating point, such as
  // 3.0, is refused even though it is whole.
  const bool fits = (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::uint64_t{kMax}) ||
                    (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= kMin &&
                     json.get<std::int64_t>() <= kMax);
  if (!fits) return Fail(error, path, "an integer from -2147483648 to 2147483647", json);
  out = static_cast<int>(json.get<std::int64_t>());
  return true;
}

bool ValueFromJson(const Json& json, bool& out, const std::string& path, std::string& error) {
  if (!json.is_boolean()) return Fail(error, path, "true or false", json);
  out = json.get<bool>();
  return true;
}

// A launch coordinate is read to the nearest hundredth, which is what the record stores, so the
// number decode printed is written back as the same bytes.
bool ValueFromJson(const Json& json, float& out, const std::string& path, std::string& error) {
  if (!json.is_number()) return Fail(error, path, "a number", json);
  // Halves round away from zero; 1.236 becomes 123.6 and then 124 hundredths.
  const double hundredths = std::round(json.get<double>() * 100.0);
  // The range must be checked before the cast, because converting a double that int cannot hold is
  // undefined. The limit is symmetric, so -2147483648 hundredths is refused too.
  if (std::abs(hundredths) > std::numeric_limits<int>::max()) {
    return Fail(error, path, "a number from -21474836.47 to 21474836.47", json);
  }
  out = MsgNowLevel::PositionForHundredths(static_cast<int>(hundredths));
  return true;
}

bool ValueFromJson(const Json& json, std::string& out, const std::string& path, std::string& error) {
  if (!json.is_string()) return Fail(error, path, "a string", json);
  out = json.get<std::string>();
  return true;
}

bool ValueFromJson(const Json& json, std::vector<int>& out, const std::string& path, std::string& error) {
  if (!json.is_array()) return Fail(error, path, "an array of integers", json);
  out.clear();
  for (std::size_t k = 0; k < json.size(); ++k) {
    int v = 0;
    // Indexes in the path count from 0, so a bad third element is reported with "[2]"; the two
    // before it stay in out.
    if (!ValueFromJson(json[k], v, path + "[" + std::to_string(k) + "]", error)) return false;
    out.push_back(v);
  }
  return true;
}

bool ValueFromJson(const Json& json, MsgStateMap& out, const std::string& path, std::string& error) {
  if (!json.is_object()) return Fail(error, path, "an object keyed by decimal ids", json);
  out.Clear();
  for (const auto& [name, value] : json.items()) {
    int key = 0;
    // from_chars skips no spaces and takes no plus sign, and the end pointer check refuses
    // trailing text such as "12a". "-3" is accepted. "7" and "007" both give key 7, where the
    // later value replaces the earlier one but keeps its place.
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), key);
    if (name.empty() || parsed.ec != std::errc() || parsed.ptr != name.data() + name.size()) {
      error = path + ": key \"" + name + "\" is not a decimal id";
      return false;
    }
    std::optional<MsgState> state;
    // emplace runs only for a non-null value, so null leaves state empty while {} gives a present
    // state with default fields.
    if (!value.is_null() && !RecordFromJson(value, state.emplace(), path + "." + name, error)) {
      return false;
    }
    out.Set(key, std::move(state));
  }
  return true;
}

template <typename T>
bool ValueFromJson(const Json& json, std::optional<T>& out, const std::string& path, std::string& error) {
  // Null means absent, whereas {} creates a sub-record with its defaults.
  out.reset();
  if (json.is_null()) return true;
  return RecordFromJson(json, out.emplace(), path, error);
}

template <typename R>
bool RecordFromJson(const Json& json, R& record, const std::string& path, std::string& error) {
  // The top-level call passes an empty path, so the message needs a name of its own here.
  if (!json.is_object()) return Fail(error, path.empty() ? "record" : path, "an object", json);
  const auto fields = FieldsOf(record);
  for (const auto& item : json.items()) {
    const std::string& name = item.key();
    const Json& value = item.value();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return name == f.name; });
    // Top-level names get no leading dot; nested ones read like "Vip.EndTime".
    const std::string fieldPath = path.empty() ? name : path + "." + name;
    // Refusing unknown names keeps a misspelled field from silently ending up as a default value.
    if (field == fields.end()) {
      error = fieldPath + ": unknown field";
      return false;
    }
    const bool ok =
        std::visit([&](auto member) { return ValueFromJson(value, record.*member, fieldPath, error); }, field->member);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

nlohmann::ordered_json PlayerRecordJson::ToJson(const MsgPlayer& record) { return RecordToJson(record); }

bool PlayerRecordJson::FromJson(const nlohmann::ordered_json& json, MsgPlayer& record, std::string& error) {
  // Resetting first gives missing fields their defaults instead of the caller's old values. It
  // also means that the previous contents are lost even when reading fails.
  record = MsgPlayer();
  return RecordFromJson(json, record, "", error);
}
