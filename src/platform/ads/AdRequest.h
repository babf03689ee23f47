#pragma once
// What a load asks the network for. A real network takes targeting here (keywords, content
// rating); the house network fills every request alike, so the game always sends an empty one.

namespace platform {

struct AdRequest {};

}  // namespace platform
