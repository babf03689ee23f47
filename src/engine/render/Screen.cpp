/*
 * Asks the active RenderSystem for the picture rect on each call, so a changed fit shows at once;
 * otherwise gives the canvas size.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() {
  RenderSystem* rs = RenderSystem::Active();
  return rs ? rs->pictureRect().width : static_cast<int>(RenderSystem::kCanvasSize.x);
}

int Screen::height() {
  RenderSystem* rs = RenderSystem::Active();
  return rs ? rs->pictureRect().height : static_cast<int>(RenderSystem::kCanvasSize.y);
}

}  // namespace engine
