#pragma once
// What a driver operation throws when it cannot do what it was asked (no such button, unknown
// condition, no renderer for a screenshot). The JSON front end answers it as {"error": what()}.
#include <stdexcept>
#include <string>

class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};
