#include "play/MapCopy.h"

#include <cstdint>
#include <span>
#include <vector>

#include "content/PackedMap.h"
#include "data/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/files/FileContents.h"
#include "engine/resources/Resources.h"

namespace {

// FNV-1a, 64 bits: enough to tell a changed or damaged file from the one that was written.
uint64_t Hash(std::span<const uint8_t> bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// "resource-hash size copy-hash": what a copy that is whole and current must match.
std::string CheckLine(uint64_t resourceHash, const std::string& text) {
  return std::to_string(resourceHash) + " " + std::to_string(text.size()) + " " + std::to_string(Hash(BytesOf(text)));
}

// The file's text; none when it is missing or unreadable (either way the map is unpacked again).
std::optional<std::string> ReadWhole(const std::string& path) {
  const engine::FileContents file = engine::FileContents::Read(path);
  if (!file.ok()) return std::nullopt;
  return file.text();
}

}  // namespace

std::string MapCopy::CopyPath(const std::string& dataDir, int file) {
  return dataDir + "/mapdata" + std::to_string(file) + ".txt";
}

std::string MapCopy::CheckPath(const std::string& dataDir, int file) { return CopyPath(dataDir, file) + ".check"; }

std::optional<std::string> MapCopy::Text(const std::string& dataDir, int file) {
  const std::string resource = "Config/mapdata" + std::to_string(file);
  std::optional<std::vector<uint8_t>> packed = engine::Resources::LoadBytes(resource);
  if (!packed) {
    engine::Log::Error("unpack level map " + resource + " failed: the resource is missing");
    return std::nullopt;
  }
  const uint64_t resourceHash = Hash(*packed);
  const std::string copyPath = CopyPath(dataDir, file), checkPath = CheckPath(dataDir, file);

  std::optional<std::string> copy = ReadWhole(copyPath);
  std::optional<std::string> check = ReadWhole(checkPath);
  if (copy && check && *check == CheckLine(resourceHash, *copy)) return copy;

  std::string error;
  std::optional<std::string> text = PackedMap::Unpack(*packed, &error);
  if (!text) {
    engine::Log::Error("unpack level map " + resource + " failed: " + error);
    return std::nullopt;
  }
  if (copy) engine::Log::Info("level map copy " + copyPath + " is damaged or out of date: unpacked again");
  // The copy first, then its check: a stop between the two leaves a check that does not match,
  // so the next start unpacks again. A copy that cannot be written is only logged: play goes on
  // with the text unpacked in memory.
  AtomicFile::Outcome written = AtomicFile::Write(copyPath, BytesOf(*text));
  if (written.ok()) written = AtomicFile::Write(checkPath, BytesOf(CheckLine(resourceHash, *text)));
  if (!written.ok()) engine::Log::Warning("level map copy not kept: " + written.error);
  return text;
}
