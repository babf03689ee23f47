// Cross-check of the record codec against the protobuf library: for records without a launch
// point, the library reads the game's bytes as the same values, the library's bytes for those
// values are the game's bytes, and the game reads the library's bytes back as the same record.
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

#include "data/MsgPlayer.h"
#include "data/RecordBytes.h"
#include "record.pb.h"

namespace {

namespace pb = quellzor::record;

// Zeros are set like other values. Encode leaves defaults out, so the byte comparison in
// CrossCheck holds only if the library leaves them out as well.
void ToProto(const MsgState& s, pb::MsgState& out) {
  out.set_nums(s.Nums);
  out.set_award(s.Award);
}

// The entries go into a repeated field and not a library map, whose order on output is not fixed.
// This keeps the insertion order that our bytes have.
void ToProto(const MsgStateMap& map, google::protobuf::RepeatedPtrField<pb::StateEntry>& out) {
  for (const auto& [key, value] : map) {
    auto& entry = *out.Add();
    entry.set_key(key);
    // Calling mutable_value would make the value present and write 12 00 for it. It must be left
    // alone when the state is absent, so that the entry holds the key alone.
    if (value) ToProto(*value, *entry.mutable_value());
  }
}

pb::MsgPlayer ToProto(const MsgPlayer& p) {
  pb::MsgPlayer out;
  out.set_data_version(p.DataVersion);
  out.set_golds(p.Golds);
  out.set_evaluate(p.Evaluate);
  out.set_total_stars(p.TotalStars);
  out.set_aim_assist(p.AimAssist);
  out.set_add_balls_end_time(p.AddBallsEndTime);
  ToProto(p.Achievements, *out.mutable_achievements());
  ToProto(p.Missions, *out.mutable_missions());
  out.set_now_days(p.NowDays);
  // Calling mutable_seven_login creates the sub-message even if both numbers are zero, which
  // matches a sub-record that is present but empty. An absent one must not be touched here.
  if (p.SevenLogin) {
    out.mutable_seven_login()->set_last_days(p.SevenLogin->LastDays);
    out.mutable_seven_login()->set_reward_days(p.SevenLogin->RewardDays);
  }
  out.set_gift_id(p.GiftId);
  out.set_gift_end_time(p.GiftEndTime);
  for (const int v : p.BallList) out.add_ball_list(v);
  out.set_ball_shape(p.BallShape);
  if (p.Vip) {
    out.mutable_vip()->set_end_time(p.Vip->EndTime);
    out.mutable_vip()->set_reward_days(p.Vip->RewardDays);
  }
  for (const int v : p.LevelStar) out.add_level_star(v);
  out.set_max_score(p.MaxScore);
  out.set_bomb_count(p.BombCount);
  out.set_multiple_count(p.MultipleCount);
  out.set_landmine_count(p.LandmineCount);
  out.set_last_level(p.LastLevel);
  // The launch point is not copied, because the game writes it in a form of its own. A record with
  // a nonzero position would fail the byte comparison, so those handed to CrossCheck keep it at
  // zero.
  if (p.LevelInfo) {
    auto& level = *out.mutable_level_info();
    level.set_level_unlock(p.LevelInfo->LevelUnlock);
    level.set_horizontal_key(p.LevelInfo->HorizontalKey);
    level.set_horizontal_value(p.LevelInfo->HorizontalValue);
    level.set_level_ball(p.LevelInfo->LevelBall);
    level.set_level_playing(p.LevelInfo->LevelPlaying);
    level.set_score(p.LevelInfo->Score);
    level.set_other_ball(p.LevelInfo->OtherBall);
    level.set_game_state(p.LevelInfo->GameState);
  }
  out.set_day_award(p.DayAward);
  out.set_first_three_star(p.FirstThreeStar);
  for (const int v : p.GoodsCount) out.add_goods_count(v);
  out.set_endless_max_score(p.EndlessMaxScore);
  for (const int v : p.LevelBestScore) out.add_level_best_score(v);
  return out;
}

// The three-way check for one record.
void CrossCheck(const MsgPlayer& p, const std::string& name) {
  // The trace adds the record's name to each failure below. A failed ASSERT leaves only this
  // function, so the caller still goes on to its next record.
  SCOPED_TRACE(name);
  const Bytes ours = Encode(p);
  const pb::MsgPlayer expected = ToProto(p);

  std::string theirs;
  ASSERT_TRUE(expected.SerializeToString(&theirs));
  // This compares the order of fields and entries as well as their values, which the comparison of
  // parsed messages further down could not show on its own.
  EXPECT_EQ(ToHex(ours), ToHex(Bytes(theirs.begin(), theirs.end())));

  pb::MsgPlayer parsed;
  ASSERT_TRUE(parsed.ParseFromArray(ours.data(), static_cast<int>(ours.size())));
  std::string difference;
  google::protobuf::util::MessageDifferencer differ;
  // The report target has to be set before Compare runs, or the failure message would stay empty.
  differ.ReportDifferencesToString(&difference);
  EXPECT_TRUE(differ.Compare(expected, parsed)) << difference;
  // A wrong field number or wire type would land among the unknown fields. The count covers the
  // top-level message only, not the sub-records.
  EXPECT_EQ(parsed.GetReflection()->GetUnknownFields(parsed).field_count(), 0);

  MsgPlayer back;
  // Here the library's own bytes are decoded and not ours, so this direction does not depend on
  // Encode.
  ASSERT_EQ(back.Unmarshal(Bytes(theirs.begin(), theirs.end()), 0, static_cast<int>(theirs.size())), 0);
  EXPECT_EQ(back, p);

  // The library's own map reader sees the same ids and states.
  pb::StateMaps maps;
  ASSERT_TRUE(maps.ParseFromArray(ours.data(), static_cast<int>(ours.size())));
  // Equal sizes plus a match for each of our keys mean that both maps hold the same keys; order is
  // not compared. An entry without a value appears in the library's map as a default state, so
  // value_or turns our absent value into zeros before comparing.
  const auto sameStates = [](const MsgStateMap& map, const google::protobuf::Map<int, pb::MsgState>& theirMap) {
    if (map.size() != theirMap.size()) return false;
    for (const auto& [key, value] : map) {
      const auto it = theirMap.find(key);
      const MsgState state = value.value_or(MsgState{});
      if (it == theirMap.end() || it->second.nums() != state.Nums || it->second.award() != state.Award) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(sameStates(p.Achievements, maps.achievements()));
  EXPECT_TRUE(sameStates(p.Missions, maps.missions()));
}

struct NamedRecord {
  const char* name;
  std::function<void(MsgPlayer&)> fill;
};

// The hand-picked records name the cases that random ones may hit rarely, so that a failure points
// at its cause.
TEST(RecordProtobuf, TableOfRecords) {
  const NamedRecord cases[] = {
      {"empty", [](MsgPlayer&) {}},
      {"negatives",
       [](MsgPlayer& p) {
         p.Golds = -1, p.TotalStars = INT_MIN, p.AimAssist = -300, p.NowDays = -2;
         p.GoodsCount = {-1, 0, INT_MIN};
         p.Vip = Vip(-9, INT_MIN);
       }},
      {"varint boundaries",
       [](MsgPlayer& p) {
         // These are the values on both sides of a length change: 127 takes one byte and 128 two,
         // 16383 two and 16384 three. GiftId is the largest value of three bytes, 2097151, and
         // GiftEndTime the smallest of four.
         p.Golds = 127, p.TotalStars = 128, p.AimAssist = 16383, p.AddBallsEndTime = 16384;
         p.GiftId = (1 << 21) - 1, p.GiftEndTime = 1 << 21, p.EndlessMaxScore = INT_MAX;
         p.LevelStar = {127, 128, 16383, 16384, INT_MAX};
         p.LevelBestScore = {127, 128, 16383, 16384, INT_MAX};
       }},
      {"present but empty sub-records and strings",
       [](MsgPlayer& p) {
         p.SevenLogin.emplace();
         p.Vip.emplace();
         p.LevelInfo.emplace();
       }},
      {"text",
       [](MsgPlayer& p) {
         auto& level = p.LevelInfo.emplace();
         level.HorizontalKey = "0,1,2,3,4,5,6,7,8";
         // The text mixes characters of three, four, one and two bytes, so a length counted in
         // characters would be wrong.
         level.HorizontalValue = "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\xB1 \xC3\xA9";
         level.Score = -1, level.GameState = 1;
       }},
      {"maps",
       [](MsgPlayer& p) {
         p.Achievements.Set(1001, State(5, 1));
         p.Achievements.Set(-3, State(-1, 2));
         p.Achievements.Set(0, State(7));
         p.Missions.Set(2, MsgState{});
         p.Missions.Set(1, std::nullopt);
         // Key 0 and an absent value are both left out, so this entry has a length of zero and is
         // written as 42 00. It must still come back as a key.
         p.Missions.Set(0, std::nullopt);
       }},
      {"a player in mid game",
       [](MsgPlayer& p) {
         p.DataVersion = 1, p.Golds = 4520, p.TotalStars = 212, p.NowDays = 2190, p.DayAward = 2190;
         for (int k = 1; k <= 5; ++k) p.Missions.Set(k, State(k, k % 3));
         for (int k = 0; k < 40; ++k) p.Achievements.Set(100 + k, State(k * 10, 2));
         // 300 one-byte elements give a packed length that itself takes two bytes, AC 02.
         for (int k = 0; k < 300; ++k) p.LevelStar.push_back(1 + k % 3);
         p.SevenLogin = SevenLogin(3);
         p.BallList = {1, 2, 5}, p.BallShape = 5, p.GoodsCount = {2, 1, 0};
         p.LevelInfo.emplace().LevelUnlock = 301;
       }},
  };
  for (const auto& c : cases) {
    MsgPlayer p;
    c.fill(p);
    CrossCheck(p, c.name);
  }
}

// Seeded random records, with numbers drawn to land on the varint boundaries often.
class RandomRecords {
 public:
  // A fixed seed makes a failing record come up again in the same build. The standard does not fix
  // the numbers that uniform_int_distribution draws, so another standard library may produce other
  // records.
  explicit RandomRecords(unsigned seed) : rng_(seed) {}

  MsgPlayer Next() {
    MsgPlayer p;
    // The plain int fields are filled through pointers. A new int field of the record has to be
    // added to this list, or it stays at its default in all random records.
    for (int* field : {&p.DataVersion, &p.Golds, &p.TotalStars, &p.AimAssist, &p.AddBallsEndTime, &p.NowDays,
                       &p.GiftId, &p.GiftEndTime, &p.BallShape, &p.MaxScore, &p.BombCount, &p.MultipleCount,
                       &p.LandmineCount, &p.LastLevel, &p.DayAward, &p.EndlessMaxScore}) {
      *field = Int();
    }
    p.Evaluate = Chance(2), p.FirstThreeStar = Chance(2);
    FillMap(p.Achievements);
    FillMap(p.Missions);
    if (Chance(2)) p.SevenLogin = SevenLogin(Int(), Int());
    if (Chance(2)) p.Vip = Vip(Int(), Int());
    FillList(p.BallList);
    FillList(p.LevelStar);
    FillList(p.GoodsCount);
    FillList(p.LevelBestScore);
    // The two launch coordinates are left out on purpose of the list below and stay zero, as
    // CrossCheck requires.
    if (Chance(2)) {
      auto& level = p.LevelInfo.emplace();
      for (int* field : {&level.LevelUnlock, &level.LevelBall, &level.LevelPlaying, &level.Score, &level.OtherBall,
                         &level.GameState}) {
        *field = Int();
      }
      level.HorizontalKey = Text();
      level.HorizontalValue = Text();
    }
    return p;
  }

 private:
  // True once in oneIn draws on average, so Chance(2) is an even choice. The argument must be at
  // least 1, since the range starts there.
  bool Chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(rng_) == 1; }

  // One draw in three comes from the edge list. An even draw over the whole int range would almost
  // never give a short varint, as values below 2^21 are a tiny share of it.
  int Int() {
    static constexpr int kEdges[] = {0,       1,       -1,        127,       128,     16383,  16384,
                                     2097151, 2097152, 268435455, 268435456, INT_MAX, INT_MIN};
    if (Chance(3)) return kEdges[std::uniform_int_distribution<std::size_t>(0, std::size(kEdges) - 1)(rng_)];
    return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(rng_);
  }

  // Up to six entries are set, but a key drawn twice replaces the earlier one, so the map can end
  // up smaller than n. About one entry in five has no value.
  void FillMap(MsgStateMap& map) {
    const int n = std::uniform_int_distribution<int>(0, 6)(rng_);
    for (int k = 0; k < n; ++k) {
      if (Chance(5)) {
        map.Set(Int(), std::nullopt);
      } else {
        map.Set(Int(), State(Int(), Int()));
      }
    }
  }

  // A draw of 0 leaves the list empty, which covers the case where the field is missing from the
  // bytes altogether.
  void FillList(std::vector<int>& list) {
    const int n = std::uniform_int_distribution<int>(0, 8)(rng_);
    for (int k = 0; k < n; ++k) list.push_back(Int());
  }

  // Each piece is a whole character, so any sequence of them is valid UTF-8. PbFunc::decodeUtf8
  // replaces broken sequences, so text cut inside a character could not be expected to come back
  // unchanged.
  std::string Text() {
    static const char* kPieces[] = {"a", "9", ",", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x8E\xB1", " "};
    std::string s;
    // Up to 200 pieces of one to four bytes give lengths on both sides of 128, where the length
    // prefix grows to two bytes.
    const int n = std::uniform_int_distribution<int>(0, 200)(rng_);
    for (int k = 0; k < n; ++k)
      s += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng_)];
    return s;
  }

  std::mt19937 rng_;
};

TEST(RecordProtobuf, SeededRandomRecords) {
  // One generator feeds all 500 records, so each depends on the draws before it. To see record 37
  // again, the earlier ones must be drawn first, and an added draw in Next changes what follows
  // it.
  RandomRecords records(20240611);
  for (int k = 0; k < 500; ++k) CrossCheck(records.Next(), "random record " + std::to_string(k));
}

}  // namespace
