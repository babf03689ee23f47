/*
 * Runs paint against a DrawSignature each frame and a second time, into the kept texture, only
 * when the recorded bytes have changed; the texture is then copied into the frame. Paint must
 * therefore make the same draws on both runs. The texture belongs to backend_, so a switch of
 * backend releases it before anything else.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/DrawSignature.h"
#include "engine/render/RenderPass.h"

namespace engine {
namespace {

QuadDraw Whole(TextureId texture, PixelSize size) {
  QuadDraw q;
  q.center = {size.width / 2.f, size.height / 2.f};
  q.size = {static_cast<float>(size.width), static_cast<float>(size.height)};
  q.texture = texture;
  q.color = Color::white();
  return q;
}

}  // namespace

bool Backdrop::Draw(RenderPass& pass, Color clear, const Paint& paint) {
  RenderBackend& backend = pass.backend();
  if (&backend != backend_) {
    Release();
    backend_ = &backend;
    unsupported_ = false;
  }
  if (unsupported_) return false;
  const PixelSize size = backend.OutputSize();
  if (!texture_ || size != size_) {
    if (texture_) backend.DestroyTexture(texture_);
    texture_ = backend.CreateTargetTexture(size);
    size_ = size;
    valid_ = false;
    if (!texture_) {
      // Remembered until the backend changes, so that a refused texture is not requested again
      // each frame.
      unsupported_ = true;
      return false;
    }
  }
  DrawSignature recorder(backend);
  RenderPass recording(pass, recorder);
  paint(recording);
  if (!valid_ || recorder.bytes() != signature_) {
    backend.SetDrawTarget(texture_);
    QuadDraw under = Whole(0, size);
    // Alpha is forced to 1 so that nothing of the previous picture shows through.
    under.color = {clear.r, clear.g, clear.b, 1};
    backend.DrawQuad(under);
    paint(pass);
    backend.SetDrawTarget(0);
    signature_ = recorder.bytes();
    valid_ = true;
    ++redraws_;
  }
  backend.DrawQuad(Whole(texture_, size));
  pass.CountDraw();
  return true;
}

void Backdrop::DrawPart(RenderPass& pass, PixelRect clip) const {
  if (!texture_ || clip.width <= 0 || clip.height <= 0) return;
  QuadDraw q = Whole(texture_, size_);
  q.clip = clip;
  pass.backend().DrawQuad(q);
  pass.CountDraw();
}

// Goes through the stored backend pointer, so that backend must still be alive while a texture is
// held.
void Backdrop::Release() {
  if (backend_ && texture_) backend_->DestroyTexture(texture_);
  texture_ = 0;
  valid_ = false;
  signature_.clear();
}

}  // namespace engine
