#pragma once
// Progress of one daily mission or one achievement tier: a count and the award state (0 in
// progress, 1 complete and not yet claimed, 2 claimed). Held in the player record's maps.
#include "data/PbObj.h"

class MsgState : public PbObj {
 public:
  int Nums = 0;
  int Award = 0;

  void Clear() override;
  int Size() const override;
  int MarshalTo(std::span<std::uint8_t> dAtA, int i) const override;
  int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) override;

  bool operator==(const MsgState&) const = default;
};
