/*
 * Rewrites a save in one pass: unwrap the envelope, decode the record, let the callback change it,
 * then encode and wrap it again.
 */
#include "PlayerFile.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "data/MsgPlayer.h"
#include "data/SaveEnvelope.h"

bool PlayerFile::Edit(const std::string& dataDir, const std::function<void(MsgPlayer&)>& edit, std::string* error) {
  const std::string path = dataDir + "/playerdata";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const SaveEnvelope::ReadResult envelope = SaveEnvelope::Read(bytes);
  // A file that did not open yields no bytes above, so the open check here decides which message
  // is given.
  if (!in.is_open() || !envelope.ok()) {
    if (error) *error = path + ": " + (in.is_open() ? envelope.error : "cannot be read");
    return false;
  }
  MsgPlayer player;
  const int code = player.Unmarshal(envelope.record, 0, static_cast<int>(envelope.record.size()));
  if (code != 0) {
    if (error) *error = path + ": the record does not decode (" + std::to_string(code) + ")";
    return false;
  }
  edit(player);
  // Measured after the edit, which may change the encoded length.
  std::vector<uint8_t> record(static_cast<size_t>(player.Size()));
  player.MarshalTo(record, 0);
  const std::vector<uint8_t> file = SaveEnvelope::Write(record);
  // Opening truncates the old save, so it waits until the record has decoded; the failures above
  // leave the file untouched.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out.good() && error) *error = "cannot write " + path;
  return out.good();
}
