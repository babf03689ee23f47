#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace platform {

namespace {

constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string DeviceInfo::Model() {
  std::string product;
  std::getline(std::ifstream(kProductNameFile), product);
  product = Trimmed(product);
  if (!product.empty()) return product;
  // Containers and some boards have no firmware table: the kernel's answer still names the kind.
  utsname system{};
  if (uname(&system) == 0) return std::string(system.sysname) + " " + system.machine;
  return "unknown";
}

}  // namespace platform
