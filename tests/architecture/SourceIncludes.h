#pragma once
// Every quoted #include of the C++ files below a source folder, with the file and line it is on.
#include <filesystem>
#include <string>
#include <vector>

struct SourceInclude {
  std::string file;  // relative to the source folder, with '/' separators: "play/Item.cpp"
  int line = 0;
  std::string header;  // as written between the quotes: "feedback/ControlSound.h"
};

class SourceIncludes {
 public:
  /// The includes of every .h, .hpp, .cpp and .cc file below root, files in path order. Includes in
  /// angle brackets and commented-out lines are not read.
  static std::vector<SourceInclude> Read(const std::filesystem::path& root);
  /// The names of the folders directly below root, sorted.
  static std::vector<std::string> TopFolders(const std::filesystem::path& root);
};
