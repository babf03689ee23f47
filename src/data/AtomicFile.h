#pragma once
// Replaces a whole file so that a crash or power loss at any moment leaves either the old or the
// new contents, never a mix: the bytes go to "<path>.tmp" in the same directory (made fresh by
// engine::FreshTempFile, so a link planted there is never followed), are flushed to the disk, and
// the temporary file is renamed over the target. Stateless and silent, so it runs on the engine's
// writer thread for the player record (GameData) and on the main loop for other files written whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class AtomicFile {
 public:
  /// How a write ended: errorNumber 0 on success, else errno of the failed step and the reason.
  struct Outcome {
    int errorNumber = 0;
    std::string error;        // "cannot write PATH.tmp: No space left on device"
    std::string backupError;  // the last good copy could not be kept (reported once per process)
    bool ok() const { return errorNumber == 0; }
  };

  /// Writes bytes over path. When backupPath is given and path already exists, the old file is
  /// kept under backupPath (a hard link, so no bytes are copied). On failure path is unchanged and
  /// nothing is logged: the caller knows how often the player needs to hear it.
  static Outcome Write(const std::string& path, std::span<const uint8_t> bytes, const std::string& backupPath = "");
  /// The temporary file a write of path goes through.
  static std::string TempPath(const std::string& path);

  /// Fault injection for the tests: later writes stop after this many bytes of the temporary
  /// file (with all of them, just before the rename) and return false, leaving the disk as a
  /// process killed at that moment would leave it. nullopt writes normally again.
  static void SetCrashAfterBytes(std::optional<size_t> bytes);
};
