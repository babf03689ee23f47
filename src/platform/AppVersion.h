#pragma once
// The application's version text as the build names it ("0.1.0"), shown by the settings dialog.
// Stateless.
#include <string>

namespace platform {

class AppVersion {
 public:
  static std::string Text();
};

}  // namespace platform
