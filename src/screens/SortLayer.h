#pragma once
// Puts a renderer on a named sorting layer at an order within it when the object is made: the
// object's own renderer unless another is given. A component added after the renderer.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}  // namespace engine

class SortLayer : public engine::Component {
 public:
  explicit SortLayer(std::string layer = "Default", int order = 0, engine::Renderer* renderer = nullptr);

  std::string nameSortLayer;
  int orderInLayer = 0;
  engine::Handle<engine::Renderer> rendererSort;

  void Awake() override;
};
