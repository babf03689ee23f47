/*
 * Converts map text to and from LZMA-Alone bytes with liblzma. Unpack checks the declared size
 * before decoding, decodes chunk by chunk under the limit and compares the result with the header;
 * Pack encodes in one call and then writes into the header the size that Unpack checks.
 */
#include "content/PackedMap.h"

#include <lzma.h>

namespace {

constexpr size_t kHeaderSize = 13;

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

std::optional<std::string> PackedMap::Unpack(const std::vector<uint8_t>& packed, std::string* error,
                                             uint64_t maxBytes) {
  if (packed.size() < kHeaderSize) {
    SetError(error, "packed map shorter than its header (" + std::to_string(packed.size()) + " bytes)");
    return std::nullopt;
  }
  uint64_t declared = 0;
  // The lowest byte comes first: bytes 0, 1 and six zeros give 256.
  for (int i = 0; i < 8; ++i) declared |= uint64_t(packed[5 + i]) << (8 * i);
  // All bits set means the size is unknown; such a stream is limited only by the check inside the
  // decode loop.
  if (declared != UINT64_MAX && declared > maxBytes) {
    SetError(error, "packed map declares " + std::to_string(declared) + " bytes, above the limit");
    return std::nullopt;
  }

  lzma_stream stream = LZMA_STREAM_INIT;
  // The second argument limits the decoder's memory, which must hold the stream's dictionary: 65
  // MiB for the default maxBytes. A smaller maxBytes therefore also refuses streams with a large
  // dictionary.
  if (lzma_alone_decoder(&stream, maxBytes + (1u << 20)) != LZMA_OK) {
    SetError(error, "cannot start the LZMA decoder");
    return std::nullopt;
  }
  std::vector<uint8_t> chunk(1 << 16);
  stream.next_in = packed.data();
  stream.avail_in = packed.size();
  std::string text;
  if (declared != UINT64_MAX) text.reserve(declared);
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    // All input is supplied up front, hence LZMA_FINISH. Input that is cut short ends in an error
    // code instead of looping forever.
    ret = lzma_code(&stream, LZMA_FINISH);
    text.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
    if (text.size() > maxBytes) {
      lzma_end(&stream);
      SetError(error, "packed map unpacks beyond the limit");
      return std::nullopt;
    }
  }
  lzma_end(&stream);
  if (ret != LZMA_STREAM_END) {
    SetError(error, "LZMA decode error " + std::to_string(static_cast<int>(ret)) + " after " +
                        std::to_string(text.size()) + " bytes");
    return std::nullopt;
  }
  if (declared != UINT64_MAX && text.size() != declared) {
    SetError(error,
             "packed map holds " + std::to_string(text.size()) + " bytes, header says " + std::to_string(declared));
    return std::nullopt;
  }
  return text;
}

std::vector<uint8_t> PackedMap::Pack(const std::string& text) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 9);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
  // The encoder gets a single call, so the buffer must hold the worst case at once; without
  // LZMA_STREAM_END the result is empty.
  std::vector<uint8_t> out(lzma_stream_buffer_bound(text.size()) + 64);
  stream.next_in = reinterpret_cast<const uint8_t*>(text.data());
  stream.avail_in = text.size();
  stream.next_out = out.data();
  stream.avail_out = out.size();
  lzma_ret ret = lzma_code(&stream, LZMA_FINISH);
  size_t written = out.size() - stream.avail_out;
  lzma_end(&stream);
  if (ret != LZMA_STREAM_END || written < kHeaderSize) return {};
  out.resize(written);
  // The encoder writes "size unknown"; the shipped files carry the real size.
  const uint64_t size = text.size();
  // Size 300 is stored as 44, 1 and six zeros. The check on written above ensures these bytes
  // exist.
  for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(size >> (8 * i));
  return out;
}
