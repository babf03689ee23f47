/*
 * Scans a source tree for quoted includes and for its top-level folders. Read gathers and sorts
 * the matching files, then passes every line to QuotedInclude, so the results come in path and
 * line order. The lines are matched as plain text without preprocessing, so an include in an
 * inactive #if branch is listed too.
 */
#include "SourceIncludes.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The header of `#include "header"` (blanks allowed around '#'), else nullopt.
std::optional<std::string> QuotedInclude(std::string_view line) {
  line = SkipBlanks(line);
  if (!line.starts_with('#')) return std::nullopt;
  line = SkipBlanks(line.substr(1));
  if (!line.starts_with("include")) return std::nullopt;
  // Seven is the length of "include"; in "include_next" the rest starts with "_" and fails the
  // quote test below.
  line = SkipBlanks(line.substr(7));
  if (!line.starts_with('"')) return std::nullopt;
  const size_t close = line.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(1, close - 1));
}

}  // namespace

std::vector<SourceInclude> SourceIncludes::Read(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  // Directory iteration has no set order, so sorting keeps the result the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<SourceInclude> includes;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    // Relative to root and with '/' on every platform, so the first part of the name is the layer
    // folder.
    const std::string name = file.lexically_relative(root).generic_string();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (auto header = QuotedInclude(line)) includes.push_back({name, number, std::move(*header)});
  }
  return includes;
}

std::vector<std::string> SourceIncludes::TopFolders(const fs::path& root) {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  std::sort(folders.begin(), folders.end());
  return folders;
}
