#pragma once
// The unlock state and the level in progress: the saved board's two texts, its counters and the
// launch point. Owned by MsgPlayer as LevelInfo; written by every level-mode save of the board.
// The launch point is stored scaled by 100 as a zigzag varint behind a fixed-32 tag, so a record
// holding it cannot be read by a generic protocol-buffers reader.
#include <string>

#include "data/PbObj.h"

class MsgNowLevel : public PbObj {
 public:
  int LevelUnlock = 0;
  std::string HorizontalKey;
  std::string HorizontalValue;
  int LevelBall = 0;
  int LevelPlaying = 0;
  int Score = 0;
  float PosBallFirstX = 0;
  float PosBallFirstY = 0;
  int OtherBall = 0;
  int GameState = 0;

  void Clear() override;
  int Size() const override;
  int MarshalTo(std::span<std::uint8_t> dAtA, int i) const override;
  int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) override;

  /// The stored form of a launch coordinate: v * 100 in single precision, truncated toward zero
  /// (saturating at the int range, NaN as 0), then zigzag-mapped.
  static std::uint32_t ScalePosition(float v);
  /// The coordinate back from its stored form: the zigzag-decoded number times 0.01.
  static float UnscalePosition(std::uint32_t stored);
  /// A coordinate that is written as exactly this many hundredths: the value read back for them,
  /// moved by a few units in the last place where the truncation would otherwise lose one.
  /// Exact for coordinates within +-65536.
  static float PositionForHundredths(int hundredths);

  bool operator==(const MsgNowLevel&) const = default;
};
