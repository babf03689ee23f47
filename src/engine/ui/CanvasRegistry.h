#pragma once
// Every canvas made in this engine, and the count that orders canvases of one sorting order by
// age. Owned by the engine context.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Canvas;

struct CanvasRegistry {
  std::vector<Handle<Canvas>> canvases;
  uint64_t nextIndex = 1;
};

}  // namespace engine
