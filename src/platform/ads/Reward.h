#pragma once
// What a rewarded ad says the viewer earned when it ran to its end: the ad unit's reward type and
// amount. The game grants its own reward and only needs to know that one was earned.
#include <string>

namespace platform {

struct Reward {
  std::string type = "Reward";
  double amount = 1;
};

}  // namespace platform
