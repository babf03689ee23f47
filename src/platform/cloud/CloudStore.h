#pragma once
// The cloud service's data in its directory: one folder per account holding its named saved
// games (each one file: a header line, the metadata as one JSON line, then the opaque bytes) and
// one file per leaderboard with each account's best score. Every change is a locked
// read-modify-write ending in an atomic rename, so devices sharing the directory, even running at
// once, never see a torn file nor lose a commit. Used by CloudService on the main thread, and by
// tests and the driver to look at what the cloud holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/LeaderboardEntry.h"
#include "platform/cloud/SavedGameMetadata.h"

namespace platform {

class CloudStore {
 public:
  explicit CloudStore(std::string dir) : dir_(std::move(dir)) {}
  const std::string& dir() const { return dir_; }

  /// Account ids, saved-game names and leaderboard ids become file names: 1 to 64 of the
  /// characters A-Z a-z 0-9 . _ @ + -, not starting with a dot.
  static bool IsValidName(const std::string& name);

  /// The accounts that have a folder, sorted.
  std::vector<std::string> Accounts() const;
  /// Makes the account's folder; false with error set when that fails.
  bool EnsureAccount(const std::string& account, std::string& error) const;

  /// The names of the account's committed saved games, sorted.
  std::vector<std::string> SavedGames(const std::string& account) const;
  /// The saved game's metadata: revision 0 and no data when it was never committed; nullopt with
  /// error set when its file cannot be read or is not one of ours.
  std::optional<SavedGameMetadata> Open(const std::string& account, const std::string& name, std::string& error) const;
  /// The saved game's bytes (empty when never committed); nullopt with error set as for Open.
  std::optional<std::vector<uint8_t>> Read(const std::string& account, const std::string& name,
                                           std::string& error) const;
  /// Commits bytes over the copy opened at base. When another device committed since then with a
  /// longer played time, that copy is kept (the longest-played-time rule) and keptOther is set.
  /// The metadata of the copy the cloud now holds; nullopt with error set on failure.
  std::optional<SavedGameMetadata> Commit(const SavedGameMetadata& base, const SavedGameMetadataUpdate& update,
                                          const std::vector<uint8_t>& bytes, int64_t nowMs, bool& keptOther,
                                          std::string& error) const;

  /// Records score for the account when it beats the account's best; false with error on failure.
  bool ReportScore(const std::string& board, const std::string& account, int64_t score, std::string& error) const;
  /// The board's rows, best first; empty when nothing was reported (or the file is unreadable,
  /// with error set).
  std::vector<LeaderboardEntry> Scores(const std::string& board, std::string& error) const;

 private:
  std::string AccountDir(const std::string& account) const;
  std::string SavePath(const std::string& account, const std::string& name) const;
  std::string BoardPath(const std::string& board) const;
  struct Stored {
    SavedGameMetadata meta;
    std::vector<uint8_t> bytes;
  };
  std::optional<Stored> Load(const std::string& account, const std::string& name, std::string& error) const;

  std::string dir_;
};

}  // namespace platform
