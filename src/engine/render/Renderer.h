#pragma once
// Base of everything drawn in the world pass (sprites, lines, world text). A renderer registers
// itself with the live RenderSystem when it is made; each frame the system draws the renderers of
// active objects that are enabled, ordered by sorting layer, then sortingOrder, then creation.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RenderPass;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  /// Name of a layer of RenderSystem::SetSortingLayers ("Default" unless set); unknown names
  /// draw with "Default".
  std::string sortingLayerName = "Default";
  /// Order within the sorting layer: higher draws later (on top).
  int sortingOrder = 0;
  /// Drawn into the kept backdrop, behind every renderer that is not: for pictures that seldom
  /// change (the star dust). Any change to what it draws draws the backdrop again.
  bool backdrop = false;

  /// Creation sequence; breaks ties between equal sorting keys (older first).
  uint64_t creationIndex() const { return creationIndex_; }
  /// Draws this renderer into the world pass; called only when active and enabled.
  virtual void Draw(RenderPass& pass) = 0;

 private:
  uint64_t creationIndex_;
};

}  // namespace engine
