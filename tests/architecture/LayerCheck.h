#pragma once
// Holds the includes of src/ against the layer rules of the architecture page.
#include <filesystem>
#include <string>
#include <vector>

#include "ArchitecturePage.h"
#include "SourceIncludes.h"

class LayerCheck {
 public:
  /// The findings for the source folder srcDir against the page at pagePath, after one line per
  /// fault of the page itself (prefixed with its file name).
  static std::vector<std::string> Run(const std::filesystem::path& srcDir, const std::filesystem::path& pagePath);
  /// One line per folder of src/ (folders) that has no place in the layer order, per include that
  /// goes up the order or out of a stand-alone folder without an allowed entry, and per allowed
  /// entry that no include needs. Layers of the order that have no folder yet are no finding.
  static std::vector<std::string> Findings(const ArchitecturePage& page, const std::vector<std::string>& folders,
                                           const std::vector<SourceInclude>& includes);
};
