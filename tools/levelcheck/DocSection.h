#pragma once
// A generated section of a markdown document: the text from a begin marker line up to an end marker
// line, which the checker rewrites after a run while the prose around it stays. Stateless.
#include <optional>
#include <string>

class DocSection {
 public:
  /// The text between the markers (the begin marker included), or nullopt with the reason.
  static std::optional<std::string> Read(const std::string& docPath, const std::string& begin, const std::string& end,
                                         std::string* error);
  /// Replaces the text from the begin marker up to the end marker with `section`, which starts with
  /// the begin marker; false with the reason when the markers are missing or the file does not
  /// write.
  static bool Write(const std::string& docPath, const std::string& begin, const std::string& end,
                    const std::string& section, std::string* error);
};
