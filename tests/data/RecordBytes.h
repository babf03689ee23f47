#pragma once
// Test helpers for the record codec: bytes written as hex text, and a record's encoding.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MsgSevenLogin.h"
#include "data/MsgState.h"
#include "data/MsgVip.h"
#include "data/PbObj.h"

using Bytes = std::vector<std::uint8_t>;

// "10 AC 02" -> {0x10, 0xAC, 0x02}.
inline Bytes Hex(const std::string& text) {
  Bytes out;
  std::istringstream in(text);
  std::string byte;
  while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
  return out;
}

inline std::string ToHex(const Bytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (const auto b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// The bytes a caller of the codec writes: an array of exactly Size() bytes filled by MarshalTo.
inline Bytes Encode(const PbObj& record) {
  Bytes out(static_cast<std::size_t>(record.Size()));
  const int end = record.MarshalTo(out, 0);
  if (end != static_cast<int>(out.size())) {
    ADD_FAILURE() << "MarshalTo ended at " << end << " but Size() is " << out.size();
  }
  return out;
}

template <typename Record>
int Decode(const Bytes& bytes, Record& record) {
  return record.Unmarshal(bytes, 0, static_cast<int>(bytes.size()));
}

// Sub-records with their two fields set.
inline MsgState State(int nums, int award = 0) {
  MsgState s;
  s.Nums = nums;
  s.Award = award;
  return s;
}
inline MsgSevenLogin SevenLogin(int lastDays, int rewardDays = 0) {
  MsgSevenLogin s;
  s.LastDays = lastDays;
  s.RewardDays = rewardDays;
  return s;
}
inline MsgVip Vip(int endTime, int rewardDays = 0) {
  MsgVip v;
  v.EndTime = endTime;
  v.RewardDays = rewardDays;
  return v;
}
