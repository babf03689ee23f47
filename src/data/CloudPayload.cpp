/*
 * Turns a record into a zlib stream and back. Compression is one call into a worst-case buffer,
 * while decompression goes through a fixed chunk, so the output size is checked as it grows.
 */
#include "data/CloudPayload.h"

#include <zlib.h>

std::vector<std::uint8_t> CloudPayload::Compress(std::span<const std::uint8_t> record) {
  // compressBound gives the most the output can take; compress2 then sets size to the bytes
  // written and the resize cuts the rest.
  uLongf size = compressBound(static_cast<uLong>(record.size()));
  std::vector<std::uint8_t> out(size);
  compress2(out.data(), &size, record.data(), static_cast<uLong>(record.size()), Z_DEFAULT_COMPRESSION);
  out.resize(size);
  return out;
}

std::optional<std::vector<std::uint8_t>> CloudPayload::Decompress(std::span<const std::uint8_t> payload,
                                                                  std::string& error) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) {
    error = "zlib could not start";
    return std::nullopt;
  }
  stream.next_in = const_cast<Bytef*>(payload.data());
  stream.avail_in = static_cast<uInt>(payload.size());
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[4096];
  int r = Z_OK;
  while (r == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    r = inflate(&stream, Z_NO_FLUSH);
    out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    // Checked after each chunk, so out passes the limit by at most 4096 bytes before the stream is
    // refused.
    if (out.size() > MaxRecordBytes) {
      error = "inflates beyond " + std::to_string(MaxRecordBytes) + " bytes";
      inflateEnd(&stream);
      return std::nullopt;
    }
    // Out of input before the stream ended.
    if (r == Z_BUF_ERROR || (r == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) break;
  }
  // zlib reports Z_STREAM_END only once the stream's checksum has matched; input left over then
  // means extra bytes.
  const bool whole = r == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) {
    error = r == Z_STREAM_END ? "bytes follow the zlib stream" : "not a whole zlib stream";
    return std::nullopt;
  }
  return out;
}
