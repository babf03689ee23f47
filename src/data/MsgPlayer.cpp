/*
 * Encodes and decodes the whole player record in a protocol-buffers layout. Size adds up the
 * bytes, MarshalTo writes the fields in ascending number order, and Unmarshal dispatches on the
 * field number, so input order does not matter. Templates handle the optional sub-records by
 * calling their own Size, MarshalTo and Unmarshal on the same buffer with absolute positions. Each
 * length prefix is computed before its payload is written, so the size and write helpers must
 * follow the same rules. A new field needs a tag, a Size term, a MarshalTo line and an Unmarshal
 * case.
 */
#include "data/MsgPlayer.h"

#include "data/PbFunc.h"

namespace {

// The numbers here must match the case labels in Unmarshal; changing one makes records already
// saved unreadable or puts their values in the wrong field.
constexpr std::uint32_t kTagDataVersion = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagGolds = PbFunc::tag(2, 0);
constexpr std::uint32_t kTagEvaluate = PbFunc::tag(3, 0);
constexpr std::uint32_t kTagTotalStars = PbFunc::tag(4, 0);
constexpr std::uint32_t kTagAimAssist = PbFunc::tag(5, 0);
constexpr std::uint32_t kTagAddBallsEndTime = PbFunc::tag(6, 0);
constexpr std::uint32_t kTagAchievements = PbFunc::tag(7, 2);
constexpr std::uint32_t kTagMissions = PbFunc::tag(8, 2);
constexpr std::uint32_t kTagNowDays = PbFunc::tag(9, 0);
constexpr std::uint32_t kTagSevenLogin = PbFunc::tag(10, 2);
constexpr std::uint32_t kTagGiftId = PbFunc::tag(11, 0);
constexpr std::uint32_t kTagGiftEndTime = PbFunc::tag(12, 0);
constexpr std::uint32_t kTagBallList = PbFunc::tag(13, 2);
constexpr std::uint32_t kTagBallShape = PbFunc::tag(14, 0);
constexpr std::uint32_t kTagVip = PbFunc::tag(15, 2);
// From field 16 on a tag takes two varint bytes: 16 * 8 + 2 is 130, above the 127 that fits in
// one.
constexpr std::uint32_t kTagLevelStar = PbFunc::tag(16, 2);
constexpr std::uint32_t kTagMaxScore = PbFunc::tag(17, 0);
constexpr std::uint32_t kTagBombCount = PbFunc::tag(18, 0);
constexpr std::uint32_t kTagMultipleCount = PbFunc::tag(19, 0);
constexpr std::uint32_t kTagLandmineCount = PbFunc::tag(20, 0);
constexpr std::uint32_t kTagLastLevel = PbFunc::tag(21, 0);
constexpr std::uint32_t kTagLevelInfo = PbFunc::tag(22, 2);
constexpr std::uint32_t kTagDayAward = PbFunc::tag(23, 0);
constexpr std::uint32_t kTagFirstThreeStar = PbFunc::tag(24, 0);
constexpr std::uint32_t kTagGoodsCount = PbFunc::tag(25, 2);
constexpr std::uint32_t kTagEndlessMaxScore = PbFunc::tag(26, 0);
constexpr std::uint32_t kTagLevelBestScore = PbFunc::tag(27, 2);
// Inside a map entry: the key, then the value record.
constexpr std::uint32_t kTagEntryKey = PbFunc::tag(1, 0);
constexpr std::uint32_t kTagEntryValue = PbFunc::tag(2, 2);

// Negative numbers are widened to 64 bits with their sign, as protocol buffers do for int32, so -1
// takes ten varint bytes.
std::uint64_t SignExtended(int v) { return static_cast<std::uint64_t>(std::int64_t{v}); }

// The value true is one byte after the tag: Evaluate takes 2 bytes in all, and FirstThreeStar,
// with its two-byte tag, takes 3.
int SizeBool(std::uint32_t tag, bool v) { return v ? PbFunc::encodeVarintSize(tag) + 1 : 0; }

int WriteBool(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, bool v) {
  if (!v) return i;
  i = PbFunc::encodeVarint(dAtA, i, tag);
  // The varint of 1 is the single byte 1, so it is stored directly.
  dAtA[i++] = 1;
  return i;
}

// A present sub-record is written even when all its fields are zero.
template <typename T>
int SizeRecord(std::uint32_t tag, const std::optional<T>& record) {
  // This keeps an absent record apart from one full of zeros: the first takes no bytes, the second
  // a tag and a zero length.
  return record ? PbFunc::sizeDelimited(tag, record->Size()) : 0;
}

template <typename T>
int WriteRecord(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, const std::optional<T>& record) {
  if (!record) return i;
  i = PbFunc::encodeVarint(dAtA, i, tag);
  // The reader steps over the record by this length, so a Size that differs from what MarshalTo
  // writes would put all later fields out of step.
  i = PbFunc::encodeVarint(dAtA, i, static_cast<std::uint64_t>(record->Size()));
  return record->MarshalTo(dAtA, i);
}

// The payload length is summed from the element sizes, so no scratch copy is needed.
int PackedPayload(const std::vector<int>& list) {
  int n = 0;
  // For example the list 3, 300, -1 gives 1 + 2 + 10 = 13 bytes.
  for (const int v : list) n += PbFunc::encodeVarintSize(SignExtended(v));
  return n;
}

int SizePacked(std::uint32_t tag, const std::vector<int>& list) {
  return list.empty() ? 0 : PbFunc::sizeDelimited(tag, PackedPayload(list));
}

int WritePacked(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, const std::vector<int>& list) {
  // An empty list leaves no trace in the bytes, so it reads back as a list nothing was appended
  // to.
  if (list.empty()) return i;
  i = PbFunc::encodeVarint(dAtA, i, tag);
  i = PbFunc::encodeVarint(dAtA, i, static_cast<std::uint64_t>(PackedPayload(list)));
  // Zeros inside the list are written too, since an element's position matters: element k of
  // LevelBestScore belongs to level k+1.
  for (const int v : list) i = PbFunc::encodeVarint(dAtA, i, SignExtended(v));
  return i;
}

// An entry leaves out a key of 0 and an absent value.
int EntryLength(const MsgStateMap::Entry& entry) {
  const auto& [key, value] = entry;
  int n = 0;
  if (key != 0) n += PbFunc::sizeInt(kTagEntryKey, key);
  if (value) n += PbFunc::sizeDelimited(kTagEntryValue, value->Size());
  return n;
}

int SizeMap(std::uint32_t tag, const MsgStateMap& map) {
  int n = 0;
  // An entry with key 0 and no value still takes a tag and a zero length, so it survives a round
  // trip.
  for (const auto& entry : map) n += PbFunc::sizeDelimited(tag, EntryLength(entry));
  return n;
}

int WriteMap(std::span<std::uint8_t> dAtA, int i, std::uint32_t tag, const MsgStateMap& map) {
  for (const auto& entry : map) {
    const auto& [key, value] = entry;
    i = PbFunc::encodeVarint(dAtA, i, tag);
    i = PbFunc::encodeVarint(dAtA, i, static_cast<std::uint64_t>(EntryLength(entry)));
    i = PbFunc::writeInt(dAtA, i, kTagEntryKey, key);
    i = WriteRecord(dAtA, i, kTagEntryValue, value);
    // Stops before a negative result could be used as the write index of the next entry.
    if (i < 0) return i;
  }
  return i;
}

// Any nonzero number counts as true; on an error the field keeps its old value.
int ReadBool(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, bool& field) {
  int v = 0;
  const int r = PbFunc::readInt(dAtA, iNdEx, l, wireType, v);
  if (r < 0) return r;
  field = v != 0;
  return 0;
}

// Reads into the sub-record already present, or into a new one.
template <typename T>
int ReadRecord(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, std::optional<T>& field) {
  if (wireType != 2) return -2;
  int length = 0;
  int r = PbFunc::readLength(dAtA, iNdEx, l, length);
  if (r < 0) return r;
  // Because an existing record is kept, a sub-record that occurs twice is merged: the second
  // occurrence changes only the fields it carries.
  if (!field) field.emplace();
  // Positions are absolute in dAtA, so the sub-record is parsed in place with end as its own
  // limit.
  const int end = iNdEx + length;
  r = field->Unmarshal(dAtA, iNdEx, end);
  if (r < 0) return r;
  // Unmarshal takes its index by value, so the caller's index has to be moved past the record
  // here.
  iNdEx = end;
  return 0;
}

// A list field takes packed runs and single varints alike, appending to what it holds.
int ReadPacked(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, std::vector<int>& list) {
  // Wire type 0 is one element written with a tag of its own; a list may arrive as several of
  // these, or as a mix with packed runs.
  if (wireType == 0) {
    int v = 0;
    const int r = PbFunc::decodeVarVal(dAtA, iNdEx, v, l);
    if (r < 0) return r;
    list.push_back(v);
    return 0;
  }
  if (wireType != 2) return -2;
  int length = 0;
  int r = PbFunc::readLength(dAtA, iNdEx, l, length);
  if (r < 0) return r;
  const int end = iNdEx + length;
  while (iNdEx < end) {
    int v = 0;
    r = PbFunc::decodeVarVal(dAtA, iNdEx, v, l);
    if (r < 0) return r;
    // Elements are added as they are decoded, so those read before an error stay in the list.
    list.push_back(v);
  }
  return 0;
}

// One map entry: the key starts at 0 and the value absent; a repeated key replaces the value
// stored earlier. Inner wire types are not checked.
int ReadMapEntry(std::span<const std::uint8_t> dAtA, int& iNdEx, int l, int wireType, MsgStateMap& map) {
  if (wireType != 2) return -2;
  int length = 0;
  int r = PbFunc::readLength(dAtA, iNdEx, l, length);
  if (r < 0) return r;
  const int entryEnd = iNdEx + length;
  int key = 0;
  std::optional<MsgState> value;
  while (iNdEx < entryEnd) {
    // Kept so that an unknown inner field can be skipped from its tag, after iNdEx has moved on.
    const int innerStart = iNdEx;
    std::uint64_t wire = 0;
    r = PbFunc::decodeVarVal(dAtA, iNdEx, wire, l);
    if (r < 0) return r;
    // The low three bits of a tag are the wire type; the rest is the field number, so 18 means
    // field 2.
    const auto innerField = wire >> 3;
    if (innerField == 1) {
      r = PbFunc::decodeVarVal(dAtA, iNdEx, key, l);
      if (r < 0) return r;
    } else if (innerField == 2) {
      int valueLength = 0;
      r = PbFunc::readLength(dAtA, iNdEx, l, valueLength);
      if (r < 0) return r;
      // Starts from a new record, so a second value within one entry replaces the first instead of
      // merging as ReadRecord does.
      value.emplace();
      r = value->Unmarshal(dAtA, iNdEx, iNdEx + valueLength);
      if (r < 0) return r;
      iNdEx += valueLength;
    } else {
      const int next = PbFunc::skipDefaultField(dAtA, innerStart, l);
      if (next < 0) return next;
      // An unknown field that reaches past its entry is refused, as it would swallow bytes of
      // whatever follows.
      if (next > entryEnd) return -2;
      iNdEx = next;
    }
  }
  // Stored only once the entry has been read through, so key and value may come in either order
  // and a failed entry leaves the map as it was.
  map.Set(key, std::move(value));
  iNdEx = entryEnd;
  return 0;
}

}  // namespace

void MsgPlayer::Clear() {}

// Sums the same fields as MarshalTo under the same rules for leaving one out. Nothing is cached:
// sub-record, list and map entry lengths are worked out again while writing, so the record must
// not change between the two calls.
int MsgPlayer::Size() const {
  return PbFunc::sizeInt(kTagDataVersion, DataVersion) + PbFunc::sizeInt(kTagGolds, Golds) +
         SizeBool(kTagEvaluate, Evaluate) + PbFunc::sizeInt(kTagTotalStars, TotalStars) +
         PbFunc::sizeInt(kTagAimAssist, AimAssist) + PbFunc::sizeInt(kTagAddBallsEndTime, AddBallsEndTime) +
         SizeMap(kTagAchievements, Achievements) + SizeMap(kTagMissions, Missions) +
         PbFunc::sizeInt(kTagNowDays, NowDays) + SizeRecord(kTagSevenLogin, SevenLogin) +
         PbFunc::sizeInt(kTagGiftId, GiftId) + PbFunc::sizeInt(kTagGiftEndTime, GiftEndTime) +
         SizePacked(kTagBallList, BallList) + PbFunc::sizeInt(kTagBallShape, BallShape) + SizeRecord(kTagVip, Vip) +
         SizePacked(kTagLevelStar, LevelStar) + PbFunc::sizeInt(kTagMaxScore, MaxScore) +
         PbFunc::sizeInt(kTagBombCount, BombCount) + PbFunc::sizeInt(kTagMultipleCount, MultipleCount) +
         PbFunc::sizeInt(kTagLandmineCount, LandmineCount) + PbFunc::sizeInt(kTagLastLevel, LastLevel) +
         SizeRecord(kTagLevelInfo, LevelInfo) + PbFunc::sizeInt(kTagDayAward, DayAward) +
         SizeBool(kTagFirstThreeStar, FirstThreeStar) + SizePacked(kTagGoodsCount, GoodsCount) +
         PbFunc::sizeInt(kTagEndlessMaxScore, EndlessMaxScore) + SizePacked(kTagLevelBestScore, LevelBestScore);
}

// Writes from index i and returns the index after the last byte, or -1 when a map or sub-record
// fails. The buffer needs room for Size() bytes from i on.
int MsgPlayer::MarshalTo(std::span<std::uint8_t> dAtA, int i) const {
  i = PbFunc::writeInt(dAtA, i, kTagDataVersion, DataVersion);
  i = PbFunc::writeInt(dAtA, i, kTagGolds, Golds);
  i = WriteBool(dAtA, i, kTagEvaluate, Evaluate);
  i = PbFunc::writeInt(dAtA, i, kTagTotalStars, TotalStars);
  i = PbFunc::writeInt(dAtA, i, kTagAimAssist, AimAssist);
  i = PbFunc::writeInt(dAtA, i, kTagAddBallsEndTime, AddBallsEndTime);
  // Maps and sub-records can hand back a negative result from a nested MarshalTo, so each is
  // checked before i is used as an index again.
  if ((i = WriteMap(dAtA, i, kTagAchievements, Achievements)) < 0) return -1;
  if ((i = WriteMap(dAtA, i, kTagMissions, Missions)) < 0) return -1;
  i = PbFunc::writeInt(dAtA, i, kTagNowDays, NowDays);
  if ((i = WriteRecord(dAtA, i, kTagSevenLogin, SevenLogin)) < 0) return -1;
  i = PbFunc::writeInt(dAtA, i, kTagGiftId, GiftId);
  i = PbFunc::writeInt(dAtA, i, kTagGiftEndTime, GiftEndTime);
  i = WritePacked(dAtA, i, kTagBallList, BallList);
  i = PbFunc::writeInt(dAtA, i, kTagBallShape, BallShape);
  if ((i = WriteRecord(dAtA, i, kTagVip, Vip)) < 0) return -1;
  i = WritePacked(dAtA, i, kTagLevelStar, LevelStar);
  i = PbFunc::writeInt(dAtA, i, kTagMaxScore, MaxScore);
  i = PbFunc::writeInt(dAtA, i, kTagBombCount, BombCount);
  i = PbFunc::writeInt(dAtA, i, kTagMultipleCount, MultipleCount);
  i = PbFunc::writeInt(dAtA, i, kTagLandmineCount, LandmineCount);
  i = PbFunc::writeInt(dAtA, i, kTagLastLevel, LastLevel);
  if ((i = WriteRecord(dAtA, i, kTagLevelInfo, LevelInfo)) < 0) return -1;
  i = PbFunc::writeInt(dAtA, i, kTagDayAward, DayAward);
  i = WriteBool(dAtA, i, kTagFirstThreeStar, FirstThreeStar);
  i = WritePacked(dAtA, i, kTagGoodsCount, GoodsCount);
  i = PbFunc::writeInt(dAtA, i, kTagEndlessMaxScore, EndlessMaxScore);
  return WritePacked(dAtA, i, kTagLevelBestScore, LevelBestScore);
}

// Returns 0 on success and a negative number on failure, when the fields read so far stay set.
// Input is merged into what the record holds: numbers present in it replace the old ones, lists
// grow, map entries are replaced by key, and absent fields keep their values. Since zeros and
// empty lists may be absent, decode into a new MsgPlayer to get exactly the saved record.
int MsgPlayer::Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) {
  l = PbFunc::clampEnd(dAtA, l);
  while (iNdEx < l) {
    const int fieldStart = iNdEx;
    int fieldNum = 0;
    int wireType = 0;
    int r = PbFunc::readTag(dAtA, iNdEx, l, fieldNum, wireType);
    if (r < 0) return r;
    switch (fieldNum) {
      case 1: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, DataVersion); break;
      case 2: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, Golds); break;
      case 3: r = ReadBool(dAtA, iNdEx, l, wireType, Evaluate); break;
      case 4: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, TotalStars); break;
      case 5: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, AimAssist); break;
      case 6: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, AddBallsEndTime); break;
      // Each occurrence of a map field carries one entry, so a map of three entries passes through
      // here three times.
      case 7: r = ReadMapEntry(dAtA, iNdEx, l, wireType, Achievements); break;
      case 8: r = ReadMapEntry(dAtA, iNdEx, l, wireType, Missions); break;
      case 9: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, NowDays); break;
      case 10: r = ReadRecord(dAtA, iNdEx, l, wireType, SevenLogin); break;
      case 11: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, GiftId); break;
      case 12: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, GiftEndTime); break;
      case 13: r = ReadPacked(dAtA, iNdEx, l, wireType, BallList); break;
      case 14: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, BallShape); break;
      case 15: r = ReadRecord(dAtA, iNdEx, l, wireType, Vip); break;
      case 16: r = ReadPacked(dAtA, iNdEx, l, wireType, LevelStar); break;
      case 17: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, MaxScore); break;
      case 18: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, BombCount); break;
      case 19: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, MultipleCount); break;
      case 20: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, LandmineCount); break;
      case 21: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, LastLevel); break;
      case 22: r = ReadRecord(dAtA, iNdEx, l, wireType, LevelInfo); break;
      case 23: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, DayAward); break;
      case 24: r = ReadBool(dAtA, iNdEx, l, wireType, FirstThreeStar); break;
      case 25: r = ReadPacked(dAtA, iNdEx, l, wireType, GoodsCount); break;
      case 26: r = PbFunc::readInt(dAtA, iNdEx, l, wireType, EndlessMaxScore); break;
      case 27: r = ReadPacked(dAtA, iNdEx, l, wireType, LevelBestScore); break;
      default: r = PbFunc::skipUnknown(dAtA, iNdEx, fieldStart, l); break;
    }
    if (r < 0) return r;
  }
  // Landing exactly on l is the normal end; having passed it means the last field claimed more
  // bytes than the record has.
  return iNdEx > l ? -2 : 0;
}
