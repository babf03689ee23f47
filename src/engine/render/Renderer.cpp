/*
 * Registers each new renderer with the active RenderSystem; without one its index is 0.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer() {
  RenderSystem* rs = RenderSystem::Active();
  creationIndex_ = rs ? rs->Register(this) : 0;
}

Renderer::~Renderer() = default;

}  // namespace engine
