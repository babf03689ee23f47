/*
 * Keeps typed settings in a map and mirrors them to one escaped text file. The first Find, Set or
 * Erase loads the file; a change marks it due with the FileWriter, whose callback reaches
 * QueueWrite, which serializes the map and submits the disk work. Serialize and Parse share the
 * same escape rules and value format. A file that cannot be read or parsed is renamed aside and
 * the map starts empty. With an empty path nothing is read or written.
 */
#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/FileContents.h"
#include "engine/files/FreshTempFile.h"

namespace engine {

namespace {

constexpr const char* kHeader = "# quellzor settings\n";

// Parse splits the text at raw newlines and a line at its first bare '=', so both are escaped; the
// backslash is escaped too, or Unescape would misread it.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '=': out += "\\="; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case '=': out += '='; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

// Position of the first '=' that is not escaped, or npos.
size_t FindSeparator(std::string_view line) {
  // For a\=b=i:5 the backslash at index 1 makes the loop jump over the '=' at 2, and it returns 4.
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\')
      ++i;
    else if (line[i] == '=')
      return i;
  }
  return std::string_view::npos;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: "12x" stops at the x and is rejected, as is a number out of
  // range for the type.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<SettingsFile::Value> ParseValue(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  std::string_view body = text.substr(2);
  switch (text[0]) {
    case 'i':
      if (auto v = ParseNumber<int>(body)) return SettingsFile::Value(*v);
      return std::nullopt;
    case 'f':
      if (auto v = ParseNumber<float>(body)) return SettingsFile::Value(*v);
      return std::nullopt;
    case 's':
      if (auto v = Unescape(body)) return SettingsFile::Value(std::move(*v));
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::string FormatValue(const SettingsFile::Value& value) {
  if (auto* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
  if (auto* f = std::get_if<float>(&value)) {
    char buffer[32];
    // to_chars without a precision gives the shortest text that reads back as the same float, so
    // 0.1f becomes "f:0.1".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
    return "f:" + std::string(buffer, end);
  }
  return "s:" + Escape(std::get<std::string>(value));
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Writes text to path so that a crash leaves either the old file or the new one, never a mix.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
  // The temporary file lies in the same directory, since rename can replace a file atomically only
  // within one file system.
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = FreshTempFile::Open(temp.string(), error);
  FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (!file) {
    if (fd >= 0) ::close(fd);
    return false;
  }
  // fwrite may leave data in the stdio buffer; fflush hands it to the kernel and fsync to the
  // disk. This has to finish before the rename, or a crash could leave the final name on
  // incomplete data.
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                 ::fsync(::fileno(file)) == 0;
  // fclose stands first so that the file is closed even after a failed write.
  written = std::fclose(file) == 0 && written;
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot write '" + path.string() + "': " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the directory.
  if (int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

SettingsFile::SettingsFile(std::string dataDir, FileWriter& writer)
    : writer_(writer),
      dataDir_(std::move(dataDir)),
      path_(dataDir_.empty() ? "" : (std::filesystem::path(dataDir_) / "settings").string()) {}

SettingsFile::~SettingsFile() {
  if (!due_) return;
  // The due callback captures this, so it is removed before the object goes; the job queued
  // instead holds copies.
  writer_.Unmark(path_);
  QueueWrite();
}

const SettingsFile::Value* SettingsFile::Find(const std::string& key) {
  EnsureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SettingsFile::Set(const std::string& key, Value value) {
  EnsureLoaded();
  values_[key] = std::move(value);
  Write();
}

void SettingsFile::Erase(const std::string& key) {
  EnsureLoaded();
  if (values_.erase(key)) Write();
}

void SettingsFile::Reload() {
  if (due_) writer_.Unmark(path_);
  due_ = false;
  // A write already submitted carries older values to the same path, so it is waited for before
  // the file is read.
  writer_.Wait();
  loaded_ = false;
  EnsureLoaded();
}

std::string SettingsFile::Serialize(const Values& values) {
  std::string text = kHeader;
  for (const auto& [key, value] : values) text += Escape(key) + "=" + FormatValue(value) + "\n";
  return text;
}

std::optional<SettingsFile::Values> SettingsFile::Parse(const std::string& text, std::string& error) {
  Values values;
  size_t start = 0;
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    size_t separator = FindSeparator(line);
    std::optional<std::string> key;
    std::optional<Value> value;
    if (separator != std::string_view::npos) {
      key = Unescape(line.substr(0, separator));
      value = ParseValue(line.substr(separator + 1));
    }
    // One bad line rejects the whole text, so a damaged file is not half loaded; EnsureLoaded then
    // moves it aside.
    if (!key || key->empty() || !value) {
      error = "line " + std::to_string(lineNumber) + " is not key=type:value";
      return std::nullopt;
    }
    // A key that appears twice keeps the later value.
    values[*key] = std::move(*value);
  }
  return values;
}

void SettingsFile::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a failed read is not retried on each access; Reload clears it.
  loaded_ = true;
  values_.clear();
  if (path_.empty()) return;
  const FileContents file = FileContents::Read(path_);
  if (file.missing()) return;
  std::string error;
  if (!file.ok()) {
    KeepAside("cannot be read (" + file.error + ")");
  } else if (auto parsed = Parse(file.text(), error)) {
    values_ = std::move(*parsed);
  } else {
    KeepAside(error);
  }
}

void SettingsFile::KeepAside(const std::string& reason) {
  std::string aside = path_ + ".corrupt-" + Timestamp();
  // A second damaged file within the same second gets the suffix -1, then -2, so an earlier copy
  // is not overwritten.
  for (int n = 1; std::filesystem::exists(aside); ++n)
    aside = path_ + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  if (error) {
    Log::Error("SettingsStore: '" + path_ + "' " + reason + " and cannot be moved aside (" + error.message() +
               "); starting with empty settings");
    return;
  }
  Log::Error("SettingsStore: '" + path_ + "' " + reason + "; kept it as '" + aside +
             "' and starting with empty settings");
}

void SettingsFile::Write() {
  // While the file is due, further changes just alter the map: ten Sets in a frame lead to one
  // QueueWrite.
  if (path_.empty() || due_) return;
  due_ = true;
  writer_.MarkDue(path_, [this] { QueueWrite(); });
}

// The text is taken now; the disk is the writer thread's, and its failure is logged back here.
void SettingsFile::QueueWrite() {
  due_ = false;
  // Shared by both closures: write fills it, and done logs it if it is not empty. Neither captures
  // this, so they can outlive the object.
  auto error = std::make_shared<std::string>();
  auto write = [dataDir = dataDir_, path = path_, text = Serialize(values_), error] {
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    WriteAtomically(path, text, *error);
  };
  auto done = [error] {
    if (!error->empty()) Log::Error("SettingsStore: " + *error + "; the change holds until the game ends");
  };
  writer_.Submit(path_, {std::move(write), std::move(done)});
}

}  // namespace engine
