#pragma once
// The rules of the layers as docs/architecture.md states them in its marked sections: the layer
// order, the upward includes allowed with their reasons, and the folders that must stand alone
// inside their layer. Read from the page so that the page and the include check cannot disagree.
#include <string>
#include <string_view>
#include <vector>

/// "from -> to: reason": files under folder `from` may include headers under folder `to`.
struct AllowedInclude {
  std::string from;
  std::string to;
  std::string reason;
};

class ArchitecturePage {
 public:
  static constexpr const char* kOrderSection = "layer order";
  static constexpr const char* kAllowedSection = "allowed upward includes";
  static constexpr const char* kStandAloneSection = "stand-alone folders";

  /// Reads the three sections of the page text; a missing section or a malformed entry adds one
  /// line to errors and leaves that entry out.
  static ArchitecturePage Parse(std::string_view text, std::vector<std::string>& errors);

  /// Top-level folders of src/, bottom layer first.
  std::vector<std::string> layers;
  std::vector<AllowedInclude> allowed;
  /// Sub-folders ("engine/core") that include no other folder of their own layer.
  std::vector<std::string> standAlone;
};
