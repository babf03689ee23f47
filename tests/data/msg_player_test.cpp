// The player record's bytes: omission of defaults, tags and order, sign extension, packed lists,
// maps in insertion order, the scaled launch point, and the result code of every kind of bad or
// cut input.
#include "data/MsgPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/PbFunc.h"
#include "data/RecordBytes.h"

namespace {

// One row: fill changes a record that starts with its defaults, and bytes is the expected encoding
// as hex text, which is also decoded again.
struct EncodeCase {
  const char* name;
  std::function<void(MsgPlayer&)> fill;
  const char* bytes;
};

// A tag is the field number times 8 plus the wire type, so Golds, field 2 as a varint, starts with
// 10. 300 is then split into 7-bit groups, lowest first: 2C with the continuation bit gives AC,
// and the rest is 02. Negative ints are widened to 64 bits first, which is why -5 takes ten bytes.
TEST(MsgPlayerEncode, FieldsAsTheFileHoldsThem) {
  const EncodeCase cases[] = {
      {"new record", [](MsgPlayer&) {}, ""},
      {"vip present, all zero", [](MsgPlayer& p) { p.Vip.emplace(); }, "7A 00"},
      {"golds 300", [](MsgPlayer& p) { p.Golds = 300; }, "10 AC 02"},
      {"golds -5", [](MsgPlayer& p) { p.Golds = -5; }, "10 FB FF FF FF FF FF FF FF FF 01"},
      {"evaluate", [](MsgPlayer& p) { p.Evaluate = true; }, "18 01"},
      {"level stars",
       [](MsgPlayer& p) {
         // Lists are packed under one tag: field 16 with wire type 2 is 130, written 82 01,
         // followed by the byte length 3 and the elements.
         p.LevelStar = {3, 2, 1};
       },
       "82 01 03 03 02 01"},
      {"negative list element", [](MsgPlayer& p) { p.BallList = {-1}; }, "6A 0A FF FF FF FF FF FF FF FF FF 01"},
      {"mission", [](MsgPlayer& p) { p.Missions.Set(3, State(1)); }, "42 06 08 03 12 02 08 01"},
      {"key 0 is left out", [](MsgPlayer& p) { p.Achievements.Set(0, State(0, 1)); }, "3A 04 12 02 10 01"},
      {"absent value is left out", [](MsgPlayer& p) { p.Achievements.Set(7, std::nullopt); }, "3A 02 08 07"},
      {"zero state is still written", [](MsgPlayer& p) { p.Missions.Set(1, MsgState{}); }, "42 04 08 01 12 00"},
      {"two-byte tags",
       [](MsgPlayer& p) {
         // From field 16 on, the tag no longer fits in 7 bits. Field 17 as a varint is 136,
         // written 88 01, and field 26 is 208, written D0 01.
         p.MaxScore = 1, p.BombCount = 2, p.MultipleCount = 3, p.LandmineCount = 4;
         p.LastLevel = 5, p.DayAward = 6, p.FirstThreeStar = true, p.EndlessMaxScore = 7;
       },
       "88 01 01 90 01 02 98 01 03 A0 01 04 A8 01 05 B8 01 06 C0 01 01 D0 01 07"},
      {"sub-records",
       [](MsgPlayer& p) {
         p.SevenLogin = SevenLogin(2, 1);
         p.LevelInfo.emplace().LevelUnlock = 4;
         p.GoodsCount = {1, 1, 1};
       },
       "52 04 08 02 10 01 B2 01 02 08 04 CA 01 03 01 01 01"},
      {"field order follows field numbers",
       [](MsgPlayer& p) { p.EndlessMaxScore = 1, p.DataVersion = 1, p.BallShape = 1, p.NowDays = 2; },
       "08 01 48 02 70 01 D0 01 01"},
      {"level best scores come last, packed",
       [](MsgPlayer& p) {
         // A zero inside a list keeps its place as 00, unlike a zero field, which is left out. The
         // length counts bytes and not elements: 10, 0 and 300 take 0A 00 AC 02, so it is 4.
         p.LevelBestScore = {10, 0, 300}, p.EndlessMaxScore = 7;
       },
       "D0 01 07 DA 01 04 0A 00 AC 02"},
  };
  for (const auto& c : cases) {
    MsgPlayer p;
    c.fill(p);
    // Both sides go through ToHex, so the spacing in the table does not matter and a failure
    // prints readable bytes.
    EXPECT_EQ(ToHex(Encode(p)), ToHex(Hex(c.bytes))) << c.name;

    MsgPlayer back;
    EXPECT_EQ(Decode(Hex(c.bytes), back), 0) << c.name;
    EXPECT_EQ(back, p) << c.name;
  }
}

// The launch point stays at zero here, so fields 7 and 8 are missing and the tags jump from 30
// (field 6, Score) to 48 (field 9, OtherBall).
TEST(MsgPlayerEncode, LevelInfoFields) {
  MsgNowLevel level;
  level.LevelUnlock = 1;
  // The length before a string counts bytes, so this single character is written as 12 03 and
  // three bytes.
  level.HorizontalKey = "\xE4\xB8\xAD";  // one character, three bytes
  level.HorizontalValue = "1,2";
  level.LevelBall = 2, level.LevelPlaying = 3, level.Score = -1, level.OtherBall = 4;
  level.GameState = 1;
  EXPECT_EQ(ToHex(Encode(level)), ToHex(Hex("08 01 12 03 E4 B8 AD 1A 03 31 2C 32 20 02 28 03 "
                                            "30 FF FF FF FF FF FF FF FF FF 01 48 04 50 01")));
  EXPECT_EQ(Encode(MsgNowLevel()), Bytes()) << "empty strings are left out";
}

// Setting key 5 again replaces its value with State(9) but leaves it in front of key 2. The order
// matters because it decides the bytes of the saved record.
TEST(MsgPlayerEncode, MapKeepsInsertionOrderAndPlaceOfReplacedKeys) {
  MsgPlayer p;
  p.Missions.Set(5, MsgState{});
  p.Missions.Set(2, MsgState{});
  p.Missions.Set(5, State(9));
  EXPECT_EQ(ToHex(Encode(p)), ToHex(Hex("42 06 08 05 12 02 08 09 42 04 08 02 12 00")));

  p.Missions.Clear();
  p.Missions.Set(2, MsgState{});
  EXPECT_EQ(ToHex(Encode(p)), ToHex(Hex("42 04 08 02 12 00"))) << "a cleared map starts afresh";
}

// A position is stored in whole hundredths, so readBack differs from value wherever value has
// finer digits.
struct PositionCase {
  float value;
  const char* bytes;
  float readBack;
};

// 1.234 becomes 123.4, is cut to 123 and zigzagged to 246, written F6 01. The tag 3D says field 7
// with wire type 5, but a varint follows it and not four fixed bytes. Omission looks at the
// unscaled value: -0.005 is cut to 0 and still written as 3D 00, while 0.0 and -0.0 write nothing.
// Values too large for an int stop at its limits, so 1e12 is stored as 2147483647 hundredths.
TEST(MsgNowLevelPosition, ScaledByHundredTruncatedAndZigzagged) {
  const PositionCase cases[] = {
      {1.234f, "3D F6 01", 1.23f},
      {-0.005f, "3D 00", 0.0f},
      {0.0f, "", 0.0f},
      {-0.0f, "", 0.0f},
      {-1.0f, "3D C7 01", -1.0f},
      {0.019f, "3D 02", 0.01f},
      {-2.999f, "3D D5 04", -2.99f},
      {1e12f, "3D FE FF FF FF 0F", 21474836.0f},
      {-1e12f, "3D FF FF FF FF 0F", -21474836.0f},
  };
  for (const auto& c : cases) {
    MsgNowLevel level;
    level.PosBallFirstX = c.value;
    const Bytes bytes = Encode(level);
    EXPECT_EQ(ToHex(bytes), ToHex(Hex(c.bytes))) << c.value;
    MsgNowLevel back;
    EXPECT_EQ(Decode(bytes, back), 0);
    EXPECT_FLOAT_EQ(back.PosBallFirstX, c.readBack) << c.value;
  }

  // The second coordinate follows the same rule under field 8, tag 45: -622 hundredths zigzag to
  // 1243, which is DB 09.
  MsgNowLevel y;
  y.PosBallFirstY = -6.22f;
  EXPECT_EQ(ToHex(Encode(y)), ToHex(Hex("45 DB 09")));
}

TEST(MsgNowLevelPosition, PositionForHundredthsWritesExactlyThoseHundredths) {
  // Reading n hundredths back and writing them again can lose one hundredth to the truncation
  // (-9.98 reads as -9.97999954); PositionForHundredths gives a value that keeps all of them.
  EXPECT_NE(MsgNowLevel::ScalePosition(MsgNowLevel::UnscalePosition(PbFunc::EncodeZigZag32(-998))),
            PbFunc::EncodeZigZag32(-998));
  // Each n below 20000 in size is tried, and further out a step of 997 keeps the run short. Below
  // 65536 neighbouring floats are at most about 0.004 apart, finer than a hundredth, so a float
  // for each n can exist.
  for (int n = -6553600; n <= 6553600; n += (std::abs(n) < 20000 ? 1 : 997)) {
    const float v = MsgNowLevel::PositionForHundredths(n);
    ASSERT_EQ(MsgNowLevel::ScalePosition(v), PbFunc::EncodeZigZag32(n)) << n;
    // The tolerance grows with the value and allows a shift of only a few float steps. At n = 0 it
    // is 0, so the result must be exactly 0.
    ASSERT_NEAR(v, MsgNowLevel::UnscalePosition(PbFunc::EncodeZigZag32(n)), std::abs(v) * 1e-6f);
  }
}

struct DecodeCase {
  const char* name;
  const char* bytes;
  int expected;
};

// In these cases -2 stands for data that ends too early, a wrong wire type or field number 0, and
// -1 for a varint of more than ten bytes, a stray end group or a bad length of a known field. That
// makes a cut length -1 but a cut int -2. Unknown fields hand on the skipper's own codes, so a
// negative length is -1 in field 10 and -4 in field 30.
TEST(MsgPlayerDecode, ResultCodes) {
  const DecodeCase cases[] = {
      {"empty", "", 0},
      {"field number 0", "00", -2},
      {"end group at field level", "0C", -1},
      {"wrong wire type for an int", "11 00 00 00 00 00 00 00 00", -2},
      {"wrong wire type for a sub-record", "50 00", -2},
      {"wrong wire type for a map", "38 01", -2},
      {"wrong wire type for a list", "6D 01 00 00 00", -2},
      {"sub-record past the end", "52 05 08 01", -2},
      {"length that never ends", "52 80 80 80 80 80 80 80 80 80 80 01", -1},
      {"length cut", "52 80", -1},
      {"negative length", "52 FF FF FF FF 0F", -1},
      {"tag cut", "82", -2},
      {"tag too long", "80 80 80 80 80 80 80 80 80 80 01", -1},
      {"int cut", "10 AC", -2},
      {"int too long", "10 80 80 80 80 80 80 80 80 80 80 01", -1},
      {"unknown field skipped", "F0 01 05 10 03", 0},
      {"unknown fixed32 past the end", "F5 01 00 00", -2},
      {"unknown wire type 6", "F6 01", -3},
      {"unknown negative length", "F2 01 FF FF FF FF 0F", -4},
      {"unknown group", "F3 01 08 01 F4 01 10 01", 0},
      {"nested record passes its code on", "7A 02 11 00", -2},
      {"map value passes its code on", "42 04 12 02 00 00", -2},
      {"map value past the end", "42 04 12 05 08 01", -2},
      {"map entry past the end", "42 06 08 01", -2},
      {"map entry unknown inner field", "42 06 18 07 08 02 12 00", 0},
      {"map inner field ends past the entry", "42 02 1A 05 00 00 00 00 00", -2},
      {"level position as varint", "B2 01 02 38 01", -2},
      {"level string past the end", "B2 01 03 12 05 61", -2},
  };
  for (const auto& c : cases) {
    MsgPlayer p;
    EXPECT_EQ(Decode(Hex(c.bytes), p), c.expected) << c.name;
  }
}

TEST(MsgPlayerDecode, LenientReadsOfWellFormedData) {
  MsgPlayer p;
  // 6A is field 13 as a packed list and 68 the same field as a single varint. Both forms add to
  // the list, so the second does not replace the first.
  ASSERT_EQ(Decode(Hex("6A 02 01 05 68 07"), p), 0);
  EXPECT_EQ(p.BallList, (std::vector<int>{1, 5, 7})) << "packed and single elements append";

  MsgPlayer b;
  // Any nonzero varint reads as true. The value 80 01 is 128, whose first byte has no value bits
  // set, so a reader that looked at one byte would get false.
  ASSERT_EQ(Decode(Hex("18 02 C0 01 80 01"), b), 0);
  EXPECT_TRUE(b.Evaluate);
  EXPECT_TRUE(b.FirstThreeStar);

  MsgPlayer twice;
  ASSERT_EQ(Decode(Hex("10 05 10 07"), twice), 0);
  EXPECT_EQ(twice.Golds, 7) << "the last occurrence wins";

  MsgPlayer wide;
  ASSERT_EQ(Decode(Hex("10 FB FF FF FF 0F"), wide), 0);
  EXPECT_EQ(wide.Golds, -5) << "a 5-byte form of a negative number reads the same";

  MsgPlayer skipped;
  // The skipped value FF 01 is two bytes long. If the skip stopped after one, the left-over 01
  // would be read as a tag for field 0 and the decode would fail.
  ASSERT_EQ(Decode(Hex("10 03 F0 01 FF 01 18 01"), skipped), 0);
  EXPECT_EQ(skipped.Golds, 3);
  EXPECT_TRUE(skipped.Evaluate);
}

TEST(MsgPlayerDecode, RepeatedSubRecordsAndMapKeysMerge) {
  MsgPlayer p;
  // LevelInfo twice: the second occurrence overwrites only the fields it holds.
  ASSERT_EQ(Decode(Hex("B2 01 04 08 02 20 03 B2 01 02 20 09"), p), 0);
  ASSERT_TRUE(p.LevelInfo);
  EXPECT_EQ(p.LevelInfo->LevelUnlock, 2);
  // The result is 9 and not 11, which is 3 | 9. PbFunc::decodeVarVal ORs into an int target, so a
  // field that occurs again has to start from zero.
  EXPECT_EQ(p.LevelInfo->LevelBall, 9);

  // Key 4, key 1, key 4 again: key 4 keeps its first place and takes the last value.
  MsgPlayer m;
  ASSERT_EQ(Decode(Hex("3A 04 08 04 12 00 3A 02 08 01 3A 06 08 04 12 02 08 02"), m), 0);
  std::vector<int> keys;
  for (const auto& [key, value] : m.Achievements) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<int>{4, 1}));
  ASSERT_NE(m.Achievements.Find(4), nullptr);
  EXPECT_EQ(m.Achievements.Find(4)->Nums, 2);
  // Presence of a key and presence of a value are separate: ContainsKey is true for key 1 while
  // Find returns null, so a null from Find does not prove that the key is missing.
  EXPECT_TRUE(m.Achievements.ContainsKey(1));
  EXPECT_EQ(m.Achievements.Find(1), nullptr) << "an entry without a value stores none";

  // The encoder leaves key 0 out, so an entry without a key has to be read as key 0.
  MsgPlayer zeroKey;
  ASSERT_EQ(Decode(Hex("3A 04 12 02 10 01"), zeroKey), 0);
  ASSERT_NE(zeroKey.Achievements.Find(0), nullptr);
  EXPECT_EQ(zeroKey.Achievements.Find(0)->Award, 1);
}

// The end index is exclusive: from 1 to 3 covers 10 05 only. Reading the 99 before it or the 10 07
// after it would change the code or the value.
TEST(MsgPlayerDecode, ReadsOnlyBetweenTheStartAndTheEndIndex) {
  const Bytes bytes = Hex("99 10 05 10 07");
  MsgPlayer p;
  EXPECT_EQ(p.Unmarshal(bytes, 1, 3), 0);
  EXPECT_EQ(p.Golds, 5);
  MsgPlayer beyond;
  EXPECT_EQ(beyond.Unmarshal(Hex("10 AC"), 0, 100), -2) << "an end past the array is cut there";
}

// A record with every field set, negative numbers and every kind of sub-record.
MsgPlayer FullRecord() {
  MsgPlayer p;
  p.DataVersion = 1, p.Golds = 123456, p.Evaluate = true, p.TotalStars = 301, p.AimAssist = -2;
  p.AddBallsEndTime = 2147483647;
  // The map entries cover a normal state, the key 0 that is left out of the bytes, and a negative
  // key without a value. EveryCutOfAFullRecord counts these entries, so adding one changes its
  // expected total.
  p.Achievements.Set(101, State(50, 2));
  p.Achievements.Set(0, State(-1));
  p.Achievements.Set(-7, std::nullopt);
  p.Missions.Set(1, State(3, 1));
  p.Missions.Set(2, MsgState{});
  p.NowDays = 2190;
  p.SevenLogin = SevenLogin(7, 0);
  p.GiftId = 4, p.GiftEndTime = -2147483647 - 1;
  p.BallList = {1, 3, 12, 200};
  p.BallShape = 12;
  p.Vip = Vip(2200, 2189);
  // With 150 elements of one byte each, the packed length passes 127 and needs two bytes itself.
  for (int k = 0; k < 150; ++k) p.LevelStar.push_back(k % 4);
  p.MaxScore = 9000, p.BombCount = 1, p.MultipleCount = 2, p.LandmineCount = 3, p.LastLevel = 150;
  auto& level = p.LevelInfo.emplace();
  level.LevelUnlock = 151;
  level.HorizontalKey = "0,1,1,2,\xE2\x98\x85";
  level.HorizontalValue = "12,-3,40";
  level.LevelBall = 40, level.LevelPlaying = 150, level.Score = 777;
  // These values scale to whole hundredths, -250 and -622. A finer value such as 1.234 would read
  // back as 1.23 and break the equality in the round-trip tests.
  level.PosBallFirstX = -2.5f, level.PosBallFirstY = -6.22f;
  level.OtherBall = 3, level.GameState = 1;
  p.DayAward = 2190, p.FirstThreeStar = true, p.GoodsCount = {5, 0, -1};
  p.EndlessMaxScore = 88888;
  p.LevelBestScore = {40, 0, 1250, 9000};
  return p;
}

TEST(MsgPlayerRoundTrip, EveryFieldComesBack) {
  const MsgPlayer p = FullRecord();
  const Bytes bytes = Encode(p);
  MsgPlayer back;
  ASSERT_EQ(Decode(bytes, back), 0);
  EXPECT_EQ(back, p);
  // Encoding the decoded record again also checks the order of the map entries, since that order
  // is part of the bytes.
  EXPECT_EQ(Encode(back), bytes);
}

// The best scores came with field 27: a save from before it loads with none, and a reader from
// before it (which knows fields 1 to 26 only) skips them as an unknown field and keeps the rest.
TEST(MsgPlayerRoundTrip, BestScoresAndReadersOnEitherSideOfThem) {
  MsgPlayer old;
  ASSERT_EQ(Decode(Hex("82 01 03 03 02 01 D0 01 07"), old), 0);
  EXPECT_EQ(old.LevelStar, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(old.EndlessMaxScore, 7);
  EXPECT_TRUE(old.LevelBestScore.empty());

  // LevelBestScore is the last field written, so the record without it is a prefix of the full one
  // and its size is the offset of the field 27 tag.
  MsgPlayer without = FullRecord();
  without.LevelBestScore.clear();
  const Bytes before = Encode(without);
  Bytes bytes = Encode(FullRecord());
  // The older reader sees field 27 as a field it does not know; any unused number does the same.
  ASSERT_GT(bytes.size(), before.size() + 2);
  ASSERT_EQ(ToHex(Bytes(bytes.begin() + static_cast<long>(before.size()),
                        bytes.begin() + static_cast<long>(before.size()) + 2)),
            "DA 01");
  // DA 01 is field 27 with wire type 2. FA 01 is field 31 with the same wire type, so the length
  // and contents after it are still skipped correctly.
  bytes[before.size()] = 0xFA;
  MsgPlayer older;
  ASSERT_EQ(Decode(bytes, older), 0);
  EXPECT_EQ(older, without);
}

TEST(MsgPlayerRoundTrip, WritesAtAnOffset) {
  const MsgPlayer p = FullRecord();
  Bytes buf(3 + p.Size(), 0xCC);
  // MarshalTo returns the index after the last byte written, not the number of bytes: starting at
  // 3 it gives 3 + Size().
  EXPECT_EQ(p.MarshalTo(buf, 3), static_cast<int>(buf.size()));
  EXPECT_EQ(Bytes(buf.begin() + 3, buf.end()), Encode(p));
  MsgPlayer back;
  EXPECT_EQ(back.Unmarshal(buf, 3, static_cast<int>(buf.size())), 0);
  EXPECT_EQ(back, p);
}

// Cutting the record at any byte gives 0 only at a field boundary, where the fields read so far
// are exactly the bytes before the cut; anywhere else the data ran out (-2) or a length or
// sub-record could not be read (-1 for a cut length varint). Run under the sanitizers, this also
// shows that no cut reads past its end.
TEST(MsgPlayerDecode, EveryCutOfAFullRecord) {
  const Bytes bytes = Encode(FullRecord());
  int boundaries = 0;
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    const Bytes prefix(bytes.begin(), bytes.begin() + cut);
    MsgPlayer p;
    const int r = Decode(prefix, p);
    ASSERT_TRUE(r == 0 || r == -1 || r == -2) << "cut " << cut << " gave " << r;
    if (r == 0) {
      ++boundaries;
      // Encoding what was read must give back the prefix itself, which shows that a result of 0
      // neither loses a field nor adds one.
      EXPECT_EQ(Encode(p), prefix) << "cut " << cut;
    }
  }
  // The full record has 27 fields, with two further Achievements entries and one further Missions
  // entry. Cut 0 counts as a boundary because empty input decodes to 0, and the uncut record is
  // not tried, so the total is 30.
  EXPECT_EQ(boundaries, 27 + 3) << "one per field and one per further map entry";
}

TEST(MsgPlayerDecode, CutsOfASmallRecord) {
  // 10 AC 02 | 52 02 08 07 | 82 01 02 03 02: the code and what is already stored at each cut.
  const Bytes bytes = Hex("10 AC 02 52 02 08 07 82 01 02 03 02");
  // At cut 2 the int has ended too early, yet the low seven bits of AC, 2C, are already in Golds.
  // A failed decode can therefore leave a partly filled record, which a caller must not take for a
  // whole one.
  const struct {
    int cut;
    int expected;
    int golds;
  } cases[] = {
      {1, -2, 0},  {2, -2, 0x2C}, {3, 0, 300},  {4, -1, 300},  {5, -2, 300},  {6, -2, 300},
      {7, 0, 300}, {8, -2, 300},  {9, -1, 300}, {10, -2, 300}, {11, -2, 300}, {12, 0, 300},
  };
  for (const auto& c : cases) {
    MsgPlayer p;
    // The bytes after the cut are still in the array here, so only the end index tells the decoder
    // to stop.
    EXPECT_EQ(p.Unmarshal(bytes, 0, c.cut), c.expected) << "cut " << c.cut;
    EXPECT_EQ(p.Golds, c.golds) << "cut " << c.cut;
  }
}

}  // namespace
