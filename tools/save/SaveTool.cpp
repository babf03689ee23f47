/*
 * Converts player records between stored bytes and JSON. Run picks the format and the command from
 * the arguments. Decoding goes from file to Unwrap to MsgPlayer to JSON; encoding goes from JSON
 * to MsgPlayer to record bytes to Wrap. Results go to out and error lines to err, and a step that
 * fails ends the run with a nonzero status.
 */
#include "SaveTool.h"

#include <iostream>
#include <iterator>
#include <optional>

#include "data/CloudPayload.h"
#include "data/MsgPlayer.h"
#include "data/PlayerRecordJson.h"
#include "data/SaveEnvelope.h"
#include "engine/files/FileContents.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Format { SaveFile, Raw, Zlib };

constexpr int kUsage = 1;
constexpr int kBadInput = 2;

const char* kUsageText =
    "usage: quellzor-save decode [--raw|--zlib] FILE   print the record as JSON\n"
    "       quellzor-save encode [--raw|--zlib] < JSON > FILE\n"
    "FILE is a save file (\"playerdata\"); --raw: a bare encoded record; --zlib: a cloud payload.\n";

// Gives the wording for the negative results of MsgPlayer::Unmarshal; a code not listed still gets
// a text.
const char* DescribeCode(int code) {
  switch (code) {
    case -1: return "a varint runs past 10 bytes, an end-group tag, or a bad length";
    case -2: return "the data ends inside a field, or a field number or wire type is wrong";
    case -3: return "an unknown field has wire type 6 or 7";
    case -4: return "an unknown field has a negative length";
    case -5: return "a field was skipped past the end";
    default: return "unknown result code";
  }
}

// The encoded record inside the file's bytes, or nullopt after an error line.
std::optional<Bytes> Unwrap(Format format, const Bytes& file, std::ostream& err) {
  // Raw bytes pass through unexamined, so a file of another kind can only be reported later, by
  // Unmarshal.
  if (format == Format::Raw) return file;
  if (format == Format::Zlib) {
    std::string error;
    auto record = CloudPayload::Decompress(file, error);
    if (!record) err << "quellzor-save: not a cloud payload: " << error << "\n";
    return record;
  }
  auto envelope = SaveEnvelope::Read(file);
  if (!envelope.ok()) {
    err << "quellzor-save: not a save file: " << envelope.error << "\n";
    return std::nullopt;
  }
  // The record is a member of a local, which a plain return would copy; the move avoids that.
  return std::move(envelope.record);
}

Bytes Wrap(Format format, const Bytes& record) {
  if (format == Format::Zlib) return CloudPayload::Compress(record);
  if (format == Format::SaveFile) return SaveEnvelope::Write(record);
  return record;
}

int DecodeFile(Format format, const std::string& path, std::ostream& out, std::ostream& err) {
  const engine::FileContents file = engine::FileContents::Read(path);
  if (!file.ok()) {
    err << "quellzor-save: cannot read " << path << ": " << file.error << "\n";
    return kBadInput;
  }
  const auto record = Unwrap(format, file.bytes, err);
  if (!record) return kBadInput;
  MsgPlayer player;
  // A negative result is an error code; zero or above counts as decoded.
  const int code = player.Unmarshal(*record, 0, static_cast<int>(record->size()));
  if (code < 0) {
    err << "quellzor-save: the record does not decode: result code " << code << " (" << DescribeCode(code) << ")\n";
    return kBadInput;
  }
  out << PlayerRecordJson::ToJson(player).dump(2) << "\n";
  return 0;
}

int EncodeJson(Format format, std::istream& in, std::ostream& out, std::ostream& err) {
  nlohmann::ordered_json json;
  try {
    // parse throws on malformed text; the catch turns that into an error line and a status.
    json = nlohmann::ordered_json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    err << "quellzor-save: bad JSON: " << e.what() << "\n";
    return kBadInput;
  }
  MsgPlayer player;
  std::string error;
  if (!PlayerRecordJson::FromJson(json, player, error)) {
    err << "quellzor-save: bad record: " << error << "\n";
    return kBadInput;
  }
  // The buffer gets its full length before MarshalTo writes into it, so player must not change
  // between the two calls.
  Bytes record(static_cast<std::size_t>(player.Size()));
  player.MarshalTo(record, 0);
  const Bytes bytes = Wrap(format, record);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first lets a failed write show in the stream's state before the status is chosen.
  out.flush();
  return out ? 0 : kBadInput;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Format format = Format::SaveFile;
  std::vector<std::string> words;
  // Flags may stand anywhere, and the last format flag wins. An unknown flag is kept as a word, so
  // "encode --foo" makes two words, matches no command and gets the usage text.
  for (const auto& arg : args) {
    if (arg == "--raw") {
      format = Format::Raw;
    } else if (arg == "--zlib") {
      format = Format::Zlib;
    } else if (arg == "--help" || arg == "-h") {
      out << kUsageText;
      return 0;
    } else {
      words.push_back(arg);
    }
  }
  if (words.size() == 2 && words[0] == "decode") return DecodeFile(format, words[1], out, err);
  if (words.size() == 1 && words[0] == "encode") return EncodeJson(format, in, out, err);
  err << kUsageText;
  return kUsage;
}
