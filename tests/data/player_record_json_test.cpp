// The record's JSON form: names, layout and order as decode prints them, the way back to the same
// record and the same bytes, and a clear error naming the field for every kind of bad input.
#include "data/PlayerRecordJson.h"

#include <gtest/gtest.h>

#include "data/PbFunc.h"
#include "data/RecordBytes.h"

namespace {

using Json = nlohmann::ordered_json;

// The parts that are easy to lose are all here: mission keys out of numeric order, a key without a
// value, a Vip that is present but zero, a SevenLogin that is absent, and a launch point whose
// float is not quite -9.98.
MsgPlayer SampleRecord() {
  MsgPlayer p;
  p.DataVersion = 1;
  p.Golds = -5;
  p.Missions.Set(3, State(1));
  p.Missions.Set(1, std::nullopt);
  p.BallList = {1, 4};
  p.Vip.emplace();
  auto& level = p.LevelInfo.emplace();
  level.LevelUnlock = 2;
  level.HorizontalKey = "\xE4\xB8\xAD";
  level.PosBallFirstX = MsgNowLevel::UnscalePosition(PbFunc::EncodeZigZag32(-998));
  p.GoodsCount = {1, 1, 1};
  p.LevelBestScore = {30, 0, 1200};
  return p;
}

TEST(PlayerRecordJson, PrintsEveryFieldByItsRecordName) {
  const Json json = PlayerRecordJson::ToJson(SampleRecord());
  std::vector<std::string> names;
  // Ordered JSON keeps the order in which names were added, so comparing the collected names
  // checks the order of the fields as well as their spelling.
  for (const auto& [name, value] : json.items()) names.push_back(name);
  const std::vector<std::string> expected = {
      "DataVersion", "Golds",     "Evaluate",       "TotalStars", "AimAssist",       "AddBallsEndTime", "Achievements",
      "Missions",    "NowDays",   "SevenLogin",     "GiftId",     "GiftEndTime",     "BallList",        "BallShape",
      "Vip",         "LevelStar", "MaxScore",       "BombCount",  "MultipleCount",   "LandmineCount",   "LastLevel",
      "LevelInfo",   "DayAward",  "FirstThreeStar", "GoodsCount", "EndlessMaxScore", "LevelBestScore"};
  EXPECT_EQ(names, expected);

  EXPECT_EQ(json["Golds"], -5);
  EXPECT_EQ(json["Evaluate"], false);
  // Key 3 was set before key 1 and must be printed first. A key without a value prints as null,
  // which keeps it apart from a state of two zeros.
  EXPECT_EQ(json["Missions"].dump(), R"({"3":{"Nums":1,"Award":0},"1":null})");
  EXPECT_EQ(json["Achievements"].dump(), "{}");
  // An absent sub-record is null, while the present but empty Vip on the next line is an object of
  // zeros. The two have different bytes, so the JSON must not merge them.
  EXPECT_TRUE(json["SevenLogin"].is_null());
  EXPECT_EQ(json["Vip"].dump(), R"({"EndTime":0,"RewardDays":0})");
  EXPECT_EQ(json["BallList"].dump(), "[1,4]");
  EXPECT_EQ(json["LevelStar"].dump(), "[]");
  EXPECT_EQ(json["LevelBestScore"].dump(), "[30,0,1200]");
  // The float behind this launch point is about -9.97999954, yet it has to print as -9.98, the
  // hundredths it stands for.
  EXPECT_EQ(json["LevelInfo"].dump(), R"({"LevelUnlock":2,"HorizontalKey":"中","HorizontalValue":"","LevelBall":0,)"
                                      R"("LevelPlaying":0,"Score":0,"PosBallFirstX":-9.98,"PosBallFirstY":0.0,)"
                                      R"("OtherBall":0,"GameState":0})");
}

TEST(PlayerRecordJson, ComesBackAsTheSameRecordAndBytes) {
  const MsgPlayer p = SampleRecord();
  const Bytes bytes = Encode(p);
  // The JSON is made from the decoded bytes and not from p. UnscalePosition for -998 gives a float
  // that scales back to a different number, so encoding p can already move the launch point by a
  // hundredth.
  MsgPlayer decoded;
  ASSERT_EQ(Decode(bytes, decoded), 0);

  MsgPlayer back;
  std::string error;
  // Going through dump and parse puts real text between the two conversions, so escaping and
  // number printing are tested too.
  ASSERT_TRUE(PlayerRecordJson::FromJson(Json::parse(PlayerRecordJson::ToJson(decoded).dump()), back, error)) << error;
  EXPECT_EQ(Encode(back), bytes);
  EXPECT_EQ(back.Missions, decoded.Missions);
  EXPECT_EQ(back.LevelInfo->HorizontalKey, decoded.LevelInfo->HorizontalKey);
}

// Reading a stored launch point and writing it again would lose a hundredth for about half of
// all values; through JSON every stored value within the playing field's range comes back.
TEST(PlayerRecordJson, LaunchPointsKeepTheirStoredHundredths) {
  // A step of 7 shares no factor with 100, so the run meets each pair of final digits many times
  // over the range of -2000 to 2000.
  for (int n = -200000; n <= 200000; n += 7) {
    MsgPlayer p;
    p.LevelInfo.emplace().PosBallFirstY = MsgNowLevel::UnscalePosition(PbFunc::EncodeZigZag32(n));
    const Json json = Json::parse(PlayerRecordJson::ToJson(p).dump());
    MsgPlayer back;
    std::string error;
    ASSERT_TRUE(PlayerRecordJson::FromJson(json, back, error)) << error;
    // The stored hundredths are compared and not the floats, because several neighbouring floats
    // can scale to the same number.
    ASSERT_EQ(MsgNowLevel::ScalePosition(back.LevelInfo->PosBallFirstY), PbFunc::EncodeZigZag32(n))
        << n << " printed as " << json["LevelInfo"]["PosBallFirstY"];
  }
}

TEST(PlayerRecordJson, TypedValuesAndMissingFields) {
  MsgPlayer p;
  std::string error;
  ASSERT_TRUE(PlayerRecordJson::FromJson(
      Json::parse(R"({"Golds": 2147483647, "LevelInfo": {"PosBallFirstX": -9.98, "PosBallFirstY": 1.234},
                      "Achievements": {"-4": {"Award": 2}}, "Vip": null})"),
      p, error))
      << error;
  EXPECT_EQ(p.Golds, 2147483647);
  // Input need not be complete: fields that are not named keep the defaults of the record passed
  // in.
  EXPECT_EQ(p.DataVersion, 0) << "a missing field keeps its default";
  EXPECT_FALSE(p.Vip);
  EXPECT_FALSE(p.SevenLogin);
  ASSERT_TRUE(p.LevelInfo);
  // The decimal -9.98 must give exactly -998 hundredths, although the nearest float, scaled and
  // cut, could fall short. The extra digit of 1.234 is dropped, giving 123.
  EXPECT_EQ(MsgNowLevel::ScalePosition(p.LevelInfo->PosBallFirstX), PbFunc::EncodeZigZag32(-998));
  EXPECT_EQ(MsgNowLevel::ScalePosition(p.LevelInfo->PosBallFirstY), PbFunc::EncodeZigZag32(123));
  ASSERT_NE(p.Achievements.Find(-4), nullptr);
  EXPECT_EQ(p.Achievements.Find(-4)->Award, 2);
}

// The error starts with the path to the value: a dot before a member or map key, and a zero-based
// index in brackets for a list, so BallList[1] is the second element. Integers are held to the int
// range, which makes 2147483648 fail by one, and 1e300 is refused as too large for a float.
TEST(PlayerRecordJson, BadInputNamesTheField) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"([1])", "record: expected an object"},
      {R"({"Gold": 1})", "Gold: unknown field"},
      {R"({"Golds": "x"})", "Golds: expected an integer"},
      {R"({"Golds": 1.5})", "Golds: expected an integer"},
      {R"({"Golds": 2147483648})", "Golds: expected an integer"},
      {R"({"Golds": -2147483649})", "Golds: expected an integer"},
      {R"({"Evaluate": 1})", "Evaluate: expected true or false"},
      {R"({"BallList": [1, "2"]})", "BallList[1]: expected an integer"},
      {R"({"BallList": 1})", "BallList: expected an array"},
      {R"({"Missions": {"x": {}}})", "Missions: key \"x\" is not a decimal id"},
      {R"({"Missions": {"1 ": {}}})", "Missions: key \"1 \" is not a decimal id"},
      {R"({"Missions": {"1": {"Nums": true}}})", "Missions.1.Nums: expected an integer"},
      {R"({"Missions": {"1": 5}})", "Missions.1: expected an object"},
      {R"({"Missions": []})", "Missions: expected an object"},
      {R"({"Vip": {"EndTime": 1, "Extra": 2}})", "Vip.Extra: unknown field"},
      {R"({"LevelInfo": {"HorizontalKey": 5}})", "LevelInfo.HorizontalKey: expected a string"},
      {R"({"LevelInfo": {"PosBallFirstX": "1"}})", "LevelInfo.PosBallFirstX: expected a number"},
      {R"({"LevelInfo": {"PosBallFirstX": 1e300}})", "LevelInfo.PosBallFirstX: expected a number"},
  };
  for (const auto& c : cases) {
    MsgPlayer p;
    std::string error;
    EXPECT_FALSE(PlayerRecordJson::FromJson(Json::parse(c.json), p, error)) << c.json;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // allows the message to go on after it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave: " << error;
  }
}

}  // namespace
