/*
 * Keeps accounts, saved games and leaderboards as plain files below one folder, without caching:
 * each call goes back to the disk, so it sees what other processes wrote. A saved game is a marker
 * line, a line of JSON metadata and the raw bytes, while a leaderboard is one JSON document.
 * Commit() and ReportScore() hold a lock file from reading the old state to writing the new one;
 * the readers take no lock and rely on files being replaced whole. Errors travel through the error
 * string, which callers pass in empty.
 */
#include "platform/cloud/CloudStore.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/cloud/CloudFile.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr char kMagic[] = "QZCLOUD-SAVE 1\n";
// Without the terminating zero, which sizeof counts: 16 - 1 = 15 bytes.
constexpr size_t kMagicSize = sizeof kMagic - 1;
constexpr size_t kMaxNameLength = 64;

// Text that did not parse arrives as a discarded value, which is not an object. A missing key or a
// wrong type throws and gives false, with m possibly half filled, so the caller must drop it.
bool ParseMeta(const json& j, SavedGameMetadata& m) {
  if (!j.is_object()) return false;
  try {
    m.account = j.at("account").get<std::string>();
    m.name = j.at("name").get<std::string>();
    m.totalPlayedMs = j.at("totalPlayedMs").get<int64_t>();
    m.description = j.at("description").get<std::string>();
    m.lastModifiedMs = j.at("lastModifiedMs").get<int64_t>();
    m.revision = j.at("revision").get<uint64_t>();
    m.size = j.at("size").get<uint64_t>();
  } catch (const json::exception&) {
    return false;
  }
  return true;
}

std::vector<uint8_t> Encode(const SavedGameMetadata& meta, const std::vector<uint8_t>& bytes) {
  const std::string head = std::string(kMagic) + MetadataJson(meta).dump() + "\n";
  std::vector<uint8_t> out(head.begin(), head.end());
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

}  // namespace

// Names become parts of paths: no slash can appear, and refusing a leading dot rules out "." and
// "..". The ranges are spelled out, so the locale has no influence.
bool CloudStore::IsValidName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '@' || c == '+' || c == '-';
  });
}

std::string CloudStore::AccountDir(const std::string& account) const { return dir_ + "/accounts/" + account; }

std::string CloudStore::SavePath(const std::string& account, const std::string& name) const {
  return AccountDir(account) + "/saves/" + name;
}

std::string CloudStore::BoardPath(const std::string& board) const { return dir_ + "/leaderboards/" + board + ".json"; }

std::vector<std::string> CloudStore::Accounts() const {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an iterator already at its end, so a
  // store without accounts yields an empty list and no exception.
  for (const fs::directory_entry& e : fs::directory_iterator(dir_ + "/accounts", ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_directory(ec) && IsValidName(name)) out.push_back(name);
  }
  // Directory order is unspecified; sorting makes the list the same each time.
  std::ranges::sort(out);
  return out;
}

std::vector<std::string> CloudStore::SavedGames(const std::string& account) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(AccountDir(account) + "/saves", ec)) {
    const std::string name = e.path().filename().string();
    // Lock files and the temporaries of a write in progress sit beside the saved games.
    const bool aside = name.ends_with(".lock") || name.find(".tmp-") != std::string::npos;
    if (e.is_regular_file(ec) && IsValidName(name) && !aside) out.push_back(name);
  }
  std::ranges::sort(out);
  return out;
}

// Folders that already exist are no error, so this can run at each sign-in. It also makes the
// folder in which Commit() puts its lock file.
bool CloudStore::EnsureAccount(const std::string& account, std::string& error) const {
  std::error_code ec;
  fs::create_directories(AccountDir(account) + "/saves", ec);
  if (ec) error = "cannot make the account folder " + AccountDir(account) + ": " + ec.message();
  return !ec;
}

// Three outcomes: nullopt with error set for an unreadable or foreign file, empty bytes with
// default metadata under the requested names for a game never committed, and the parsed file
// otherwise.
std::optional<CloudStore::Stored> CloudStore::Load(const std::string& account, const std::string& name,
                                                   std::string& error) const {
  const std::string path = SavePath(account, name);
  std::optional<std::vector<uint8_t>> file = CloudFile::Read(path, error);
  Stored stored;
  stored.meta.account = account;
  stored.meta.name = name;
  if (!file) {
    // Only the text tells a failed read from a missing file, so an error left over from an earlier
    // call would turn a new game into a failure.
    if (!error.empty()) return std::nullopt;
    return stored;  // never committed
  }
  const auto* data = reinterpret_cast<const char*>(file->data());
  const std::string_view text(data, file->size());
  // Starts behind the marker, whose own line break would otherwise be found first.
  const size_t lineEnd = text.find('\n', kMagicSize);
  // The order matters: the later parts use lineEnd and the parsed size. The size check catches a
  // cut or extended file: with 100 bytes of JSON, lineEnd is 115, so a size of 20 needs a file of
  // 136 bytes.
  if (text.substr(0, kMagicSize) != kMagic || lineEnd == std::string_view::npos ||
      !ParseMeta(json::parse(text.substr(kMagicSize, lineEnd - kMagicSize), nullptr, false), stored.meta) ||
      stored.meta.size != file->size() - lineEnd - 1) {
    error = "the saved game " + path + " is not one of this service's files";
    return std::nullopt;
  }
  stored.bytes.assign(file->begin() + static_cast<std::ptrdiff_t>(lineEnd + 1), file->end());
  return stored;
}

// Creates nothing on disk; a new game gets its file with the first commit.
std::optional<SavedGameMetadata> CloudStore::Open(const std::string& account, const std::string& name,
                                                  std::string& error) const {
  std::optional<Stored> stored = Load(account, name, error);
  if (!stored) return std::nullopt;
  return stored->meta;
}

std::optional<std::vector<uint8_t>> CloudStore::Read(const std::string& account, const std::string& name,
                                                     std::string& error) const {
  std::optional<Stored> stored = Load(account, name, error);
  if (!stored) return std::nullopt;
  return std::move(stored->bytes);
}

std::optional<SavedGameMetadata> CloudStore::Commit(const SavedGameMetadata& base,
                                                    const SavedGameMetadataUpdate& update,
                                                    const std::vector<uint8_t>& bytes, int64_t nowMs, bool& keptOther,
                                                    std::string& error) const {
  keptOther = false;
  // A separate file is locked because WriteAtomic() replaces the saved game by a rename, and a
  // lock on the replaced file would not hold off a process opening the new one.
  CloudFile::Lock lock(AccountDir(base.account) + "/saves/" + base.name + ".lock");
  if (!lock.held()) {
    error = "cannot lock the saved game " + SavePath(base.account, base.name);
    return std::nullopt;
  }
  std::optional<Stored> current = Load(base.account, base.name, error);
  if (!current) return std::nullopt;
  // Another device committed since this one opened: the longer played time stays.
  if (current->meta.revision != base.revision && current->meta.totalPlayedMs > update.totalPlayedMs) {
    keptOther = true;
    return current->meta;
  }
  SavedGameMetadata next = current->meta;
  next.totalPlayedMs = update.totalPlayedMs;
  next.description = update.description;
  next.lastModifiedMs = nowMs;
  // Counts on from the stored revision, not from base: a base of 4 over a stored 5 gives 6, so
  // other holders of 5 notice the change.
  next.revision = current->meta.revision + 1;
  next.size = bytes.size();
  if (!CloudFile::WriteAtomic(SavePath(base.account, base.name), Encode(next, bytes), error)) return std::nullopt;
  return next;
}

bool CloudStore::ReportScore(const std::string& board, const std::string& account, int64_t score,
                             std::string& error) const {
  const std::string path = BoardPath(board);
  CloudFile::Lock lock(path + ".lock");
  if (!lock.held()) {
    error = "cannot lock the leaderboard " + path;
    return false;
  }
  std::optional<std::vector<uint8_t>> file = CloudFile::Read(path, error);
  // A missing board is no error and starts empty; one that cannot be read stops here, before it
  // could be overwritten.
  if (!file && !error.empty()) return false;
  json doc = file ? json::parse(file->begin(), file->end(), nullptr, false) : json::object();
  if (!doc.is_object()) doc = json::object();  // an unreadable board starts again rather than blocks reports
  json& scores = doc["scores"];
  if (!scores.is_object()) scores = json::object();
  // Only a higher score is written: with 500 stored, reporting 450 or 500 succeeds without
  // touching the file.
  if (scores.contains(account) && scores[account].is_number_integer() && scores[account].get<int64_t>() >= score)
    return true;
  scores[account] = score;
  const std::string text = doc.dump(1);
  return CloudFile::WriteAtomic(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

std::vector<LeaderboardEntry> CloudStore::Scores(const std::string& board, std::string& error) const {
  std::optional<std::vector<uint8_t>> file = CloudFile::Read(BoardPath(board), error);
  // A board nobody has reported to gives no rows and leaves error empty, which tells it from a
  // failed read.
  if (!file) return {};
  const json doc = json::parse(file->begin(), file->end(), nullptr, false);
  std::vector<LeaderboardEntry> rows;
  if (!doc.is_object() || !doc.contains("scores") || !doc["scores"].is_object()) {
    error = "the leaderboard " + BoardPath(board) + " is not one of this service's files";
    return rows;
  }
  for (const auto& [account, score] : doc["scores"].items())
    if (IsValidName(account) && score.is_number_integer()) rows.push_back({0, account, score.get<int64_t>()});
  // Highest score first, with equal scores in order of account name, so the listing does not vary.
  std::ranges::sort(rows, [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.score != b.score ? a.score > b.score : a.account < b.account;
  });
  // Equal scores share a rank and the next one skips ahead: 900, 700, 700, 500 become 1, 2, 2, 4.
  // This needs the sorted order, as each row is compared only with the one before.
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i].rank = i > 0 && rows[i].score == rows[i - 1].score ? rows[i - 1].rank : static_cast<int>(i) + 1;
  return rows;
}

}  // namespace platform
