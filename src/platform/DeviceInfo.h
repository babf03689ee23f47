#pragma once
// What the system says about the device the game runs on. Stateless; read by the analytics start,
// which knows the player by the device's model.
#include <string>

namespace platform {

class DeviceInfo {
 public:
  /// The machine's model name as the system reports it (the firmware's product name), else the
  /// kernel's name and machine type ("Linux x86_64"); never empty.
  static std::string Model();
};

}  // namespace platform
