#pragma once
// The interface every player-record class implements: size, write and read itself in the tagged
// binary wire format over a byte array with a running index. No data and no code of its own; the
// record classes (MsgPlayer and its sub-records) are value types owned by whoever holds them.
#include <cstdint>
#include <span>

class PbObj {
 public:
  virtual ~PbObj() = default;

  /// Does nothing in every record class: a record is never reset in place.
  virtual void Clear() = 0;
  /// The exact number of bytes MarshalTo writes for the current contents.
  virtual int Size() const = 0;
  /// Writes the fields in ascending field order from index i of dAtA, which must hold Size()
  /// bytes from i on; returns the index after the last byte, or -1 when a sub-record failed.
  virtual int MarshalTo(std::span<std::uint8_t> dAtA, int i) const = 0;
  /// Reads fields from [iNdEx, l) of dAtA over the current contents; returns 0 or a negative
  /// result code (see PbFunc). An end beyond the array reads as data that ends at the array's end.
  virtual int Unmarshal(std::span<const std::uint8_t> dAtA, int iNdEx, int l) = 0;

  bool operator==(const PbObj&) const = default;

 protected:
  PbObj() = default;
  PbObj(const PbObj&) = default;
  PbObj(PbObj&&) = default;
  PbObj& operator=(const PbObj&) = default;
  PbObj& operator=(PbObj&&) = default;
};
