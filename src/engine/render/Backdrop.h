#pragma once
// The part of the frame that seldom changes (the background gradient, the letterbox bars and the
// renderers marked as backdrop, such as the star dust), kept in a target texture of the output's
// size and copied in whole each frame. Its draws are recorded every frame and compared with those
// that made the kept picture, so any change to them (a new output size, another picture fit, a
// moved camera, a star that moves or fades) draws the picture again. Owned by RenderSystem.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class RenderPass;

class Backdrop {
 public:
  using Paint = std::function<void(RenderPass&)>;

  /// Shows paint's picture in the pass, drawing it again into the kept texture first when its draws
  /// differ from last time (clear: the colour under it). False, with nothing drawn, where the
  /// backend has no target textures: the caller then paints straight into the frame.
  bool Draw(RenderPass& pass, Color clear, const Paint& paint);
  /// The kept picture again, only inside clip (the bars over whatever reached past the picture).
  void DrawPart(RenderPass& pass, PixelRect clip) const;
  /// Frees the kept texture (before its backend goes).
  void Release();
  /// Times the kept picture was drawn, for tests and benches.
  int redraws() const { return redraws_; }

 private:
  RenderBackend* backend_ = nullptr;
  TextureId texture_ = 0;
  PixelSize size_;
  bool valid_ = false, unsupported_ = false;
  std::vector<std::byte> signature_;
  int redraws_ = 0;
};

}  // namespace engine
