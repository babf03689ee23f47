/*
 * Appends lines to a file and counts its bytes in size_, so that Write can tell without asking the
 * disk when the next line would overflow. A rotation moves the old file away and Reopen then
 * starts the new one. Rotate reports through error alone, and text already in it counts as a
 * failure, so callers must pass it in empty.
 */
#include "engine/core/LogFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The number goes after the whole name: "game.log" with 2 gives "game.log.2".
fs::path Numbered(const fs::path& path, int n) { return fs::path(path.string() + "." + std::to_string(n)); }

}  // namespace

LogFile::LogFile(fs::path path, Rotation rotation) : path_(std::move(path)), rotation_(rotation) {}

std::unique_ptr<LogFile> LogFile::Open(const fs::path& path, Rotation rotation, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot make " + path.parent_path().string() + ": " + ec.message();
    return nullptr;
  }
  std::unique_ptr<LogFile> file(new LogFile(path, rotation));
  // When file_size fails it returns the largest uintmax_t, which passes the > 0 test, so ec has to
  // be looked at after it.
  const fs::file_status status = fs::symlink_status(path, ec);
  // Each run starts a file of its own; an empty one is no history worth keeping.
  if (fs::exists(status) && !fs::is_directory(status) && fs::file_size(path, ec) > 0 && !ec) file->Rotate(error);
  if (!error.empty() || !file->Reopen(error)) return nullptr;
  return file;
}

bool LogFile::Write(std::string_view line, std::string& error) {
  if (!out_.is_open()) {
    error = "the log file " + path_.string() + " is closed";
    return false;
  }
  const std::uintmax_t bytes = line.size() + 1;
  // With maxBytes 100 and size_ 90, a line of 9 characters plus its break still fits, and one of
  // 10 rotates. An empty file takes a line of any length, since rotating would gain no room.
  if (size_ > 0 && size_ + bytes > rotation_.maxBytes) {
    out_.close();
    Rotate(error);
    if (!error.empty() || !Reopen(error)) return false;
  }
  std::string text(line);
  // Replaced one for one, so the count in bytes still holds.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  text += '\n';
  // Flushed line by line: the lines before a crash are the ones worth reading.
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.flush();
  if (!out_) {
    error = "cannot write " + path_.string() + ": " + std::strerror(errno);
    out_.close();
    return false;
  }
  size_ += bytes;
  return true;
}

bool LogFile::Reopen(std::string& error) {
  out_.open(path_, std::ios::binary | std::ios::app);
  if (!out_) {
    error = "cannot open " + path_.string() + ": " + std::strerror(errno);
    return false;
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path_, ec);
  size_ = ec ? 0 : size;
  return true;
}

void LogFile::Rotate(std::string& error) {
  std::error_code ec;
  auto failed = [&](const fs::path& what) {
    if (ec && error.empty()) error = "cannot rotate " + what.string() + ": " + ec.message();
    return bool(error.size());
  };
  if (rotation_.keptFiles <= 0) {
    fs::remove(path_, ec);
    failed(path_);
    return;
  }
  // The oldest goes first; the missing ones of a short history are no error.
  fs::remove(Numbered(path_, rotation_.keptFiles), ec);
  if (failed(Numbered(path_, rotation_.keptFiles))) return;
  // Runs from the highest number down so that each target name is already vacant: with keptFiles
  // 3, ".3" is removed, ".2" becomes ".3", then ".1" becomes ".2", and last the current file
  // becomes ".1".
  for (int n = rotation_.keptFiles - 1; n >= 1; --n) {
    const fs::path older = Numbered(path_, n);
    if (!fs::exists(fs::symlink_status(older, ec))) continue;
    fs::rename(older, Numbered(path_, n + 1), ec);
    if (failed(older)) return;
  }
  fs::rename(path_, Numbered(path_, 1), ec);
  failed(path_);
}

}  // namespace engine
