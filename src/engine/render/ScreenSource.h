#pragma once
// Something that submits screen draws while the frame is rendered (a UI canvas). It registers
// with RenderSystem::AddScreenSource and removes itself before it dies; SubmitScreen runs every
// frame after the world pass, and its submissions are drawn in that frame.
namespace engine {

class RenderSystem;

class ScreenSource {
 public:
  virtual ~ScreenSource() = default;
  virtual void SubmitScreen(RenderSystem& system) = 0;
};

}  // namespace engine
