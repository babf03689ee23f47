/*
 * Keeps a game's textures and draw lists and turns them into frames on the backend it was given. A
 * frame first collects canvas items from the screen sources, then builds a RenderPass from the
 * main camera and draws backdrop, world renderers, canvas items and letterbox bars through it, in
 * that order. A texture can be registered with just its size; its pixels are painted or decoded
 * when a pass first resolves it to a backend id. Canvas coordinates start at the lower left with y
 * up, output pixels at the upper left with y down. Captures share the same drawing path, on a
 * temporary software renderer when the backend is the null one.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/runtime/EngineContext.h"

namespace engine {
namespace {

// t is not limited here; BackgroundAt clamps it to 0..1 before calling.
Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Background colour at output row y: top colour above the picture, bottom colour below it and
// the gradient between.
Color BackgroundAt(float y, const PixelRect& picture, Color top, Color bottom) {
  // For a picture at y 200 with height 1600, row 600 gives t = 0.25, while row 100 gives -0.0625,
  // which the clamp turns into the plain top colour. A picture without height takes the top colour
  // instead of dividing by zero.
  float t = picture.height > 0 ? (y - picture.y) / picture.height : 0;
  return Lerp(top, bottom, Mathf::Clamp01(t));
}

}  // namespace

// The order is copied out of the draw so that sorting need not look inside the variant.
struct RenderSystem::ScreenItem {
  std::variant<ScreenQuad, ScreenTriangles, ScreenText> draw;
  int64_t order;
};

// A null backend is replaced by a NullRenderBackend, so the other methods use backend_ without
// checking it.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, const std::string& fontsDir)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()), fonts_(fontsDir) {}

// Texture ids have to be given back while backend_ still exists, and members are destroyed after
// this body has run.
RenderSystem::~RenderSystem() { ReleaseTextures(); }

// Null when there is no engine context or the context has no render system; callers have to check.
RenderSystem* RenderSystem::Active() {
  EngineContext* context = EngineContext::TryGet();
  return context ? context->render.get() : nullptr;
}

// Pointers handed out by LoadTexture, CreateTexture, PaintedTexture and DotTexture dangle after
// this call.
void RenderSystem::ReleaseTextures() {
  backdrop_.Release();
  for (auto& [name, texture] : textures_)
    if (texture->id_ != 0) backend_->DestroyTexture(texture->id_);
  textures_.clear();
  // dot_ pointed into textures_; left set, DotTexture would hand out a freed texture.
  dot_ = nullptr;
}

// ---- Textures ----

Texture* RenderSystem::LoadTexture(const std::string& filePath) {
  // The registry comes first, so a texture created under this name wins over the file, even over
  // one noted as unreadable.
  if (Texture* known = FindTexture(filePath)) return known;
  if (unreadable_.contains(filePath)) return nullptr;
  // Reading the size alone is enough to lay out sprites; the pixels wait until Decode runs for the
  // first upload.
  if (std::optional<PixelSize> size = ImageIO::ReadPngSize(filePath)) {
    auto texture = std::make_unique<Texture>(filePath, *size, filePath);
    return textures_.emplace(filePath, std::move(texture)).first->second.get();
  }
  // Not a PNG header: the decoder reads what it can, or says why it cannot.
  std::optional<Image> image = ImageIO::LoadPng(filePath);
  ++decodedPictures_;
  if (!image) {
    // Remembered so that asking again for the same path fails at once without touching the file.
    unreadable_.insert(filePath);
    return nullptr;
  }
  return CreateTexture(filePath, std::move(*image));
}

// An existing name is refilled in place rather than replaced, so sprites that hold the Texture
// pointer stay valid and show the new picture at their next draw.
Texture* RenderSystem::CreateTexture(const std::string& name, Image image) {
  auto it = textures_.find(name);
  if (it == textures_.end())
    return textures_.emplace(name, std::make_unique<Texture>(name, std::move(image))).first->second.get();
  Texture& texture = *it->second;
  if (texture.id_ != 0) backend_->DestroyTexture(texture.id_);
  // Zero marks the texture as not uploaded; without it Upload would keep returning the destroyed
  // id.
  texture.id_ = 0;
  // The size has to be read before the image is moved into pending_ below.
  texture.size_ = {image.width(), image.height()};
  texture.filePath_.clear();
  // A painter left over from before would overwrite the new picture in CaptureFrame, which paints
  // whenever paint_ is set.
  texture.paint_ = nullptr;
  texture.pending_ = std::move(image);
  return &texture;
}

// For a name already registered, the given size and painter are ignored and the existing texture
// comes back.
Texture* RenderSystem::PaintedTexture(const std::string& name, PixelSize size, std::function<Image()> paint) {
  if (Texture* known = FindTexture(name)) return known;
  return textures_.emplace(name, std::make_unique<Texture>(name, size, std::move(paint))).first->second.get();
}

// Called through the pass's resolver, so a texture costs its decoding or painting on first use.
// The texture is const to callers, yet its id and pixel source change here.
TextureId RenderSystem::Upload(const Texture& texture) {
  if (texture.id_ != 0) return texture.id_;
  // The null backend draws nothing: it needs the size alone, and a made picture stays for screenshots.
  if (auto* null = dynamic_cast<NullRenderBackend*>(backend_.get()))
    return texture.id_ = null->CreateSizedTexture(texture.size_);
  // Pixels already in memory win over a painter, and a painter wins over the file.
  const Image pixels = texture.pending_ ? std::move(*texture.pending_)
                       : texture.paint_ ? Paint(texture)
                                        : Decode(texture);
  // The optional still holds a moved-from image; resetting it keeps later code from taking that
  // for a picture.
  texture.pending_.reset();
  return texture.id_ = backend_->CreateTexture(pixels);
}

// Runs the painter once and then drops it along with whatever it captured, so the caller has to
// keep or upload the result.
Image RenderSystem::Paint(const Texture& texture) {
  ++paintedPictures_;
  Image image = texture.paint_();
  texture.paint_ = nullptr;
  if (image.width() == texture.width() && image.height() == texture.height()) return image;
  // Sprites were cut to the size given up front: a picture of another size would draw stretched.
  Log::Error("render: picture " + texture.name() + " was painted at " + std::to_string(image.width()) + "x" +
             std::to_string(image.height()) + " instead of " + std::to_string(texture.width()) + "x" +
             std::to_string(texture.height()) + "; drawn clear");
  return Image(texture.width(), texture.height());
}

Image RenderSystem::Decode(const Texture& texture) {
  ++decodedPictures_;
  std::optional<Image> image = ImageIO::LoadPng(texture.filePath_);
  if (image) return std::move(*image);
  // The header was fine but the body is not: a clear picture keeps the layout, and drawing it
  // again does not read the file again.
  unreadable_.insert(texture.filePath_);
  return Image(texture.width(), texture.height());
}

Texture* RenderSystem::FindTexture(const std::string& nameOrPath) const {
  auto it = textures_.find(nameOrPath);
  return it == textures_.end() ? nullptr : it->second.get();
}

Texture* RenderSystem::DotTexture() {
  if (!dot_)
    dot_ = PaintedTexture("engine/dot", {32, 32}, [] { return ProceduralTextures::Disc(32, Color::white(), 0); });
  return dot_;
}

// ---- Picture and canvas ----

PixelRect RenderSystem::FitPicture(PixelSize output, PictureFit fit) {
  // An empty output gives an empty picture; the canvas scale is then 0, which the conversions and
  // text drawing test for.
  if (output.width <= 0 || output.height <= 0) return {0, 0, 0, 0};
  // Wider than 9:16: full height with bars left and right; taller: full width, bars above and below.
  if (output.width * 16 > output.height * 9) {
    // With an aspect of 9/16, a 1600x1600 output gets a picture 900 wide at x = 350.
    int w = static_cast<int>(std::lround(output.height * kPictureAspect));
    return {(output.width - w) / 2, 0, w, output.height};
  }
  // FullHeight matters just for outputs no wider than 9:16: the picture then covers the whole
  // output and the canvas area grows taller instead of leaving bars.
  if (fit == PictureFit::FullHeight) return {0, 0, output.width, output.height};
  // With an aspect of 9/16, a 900x2000 output gets a picture 1600 high at y = 200.
  int h = static_cast<int>(std::lround(output.width / kPictureAspect));
  return {0, (output.height - h) / 2, output.width, h};
}

PixelRect RenderSystem::pictureRect() const { return FitPicture(backend_->OutputSize(), fit_); }

// The smaller of the two ratios, so the whole reference canvas fits in the picture on both axes.
float RenderSystem::CanvasScaleIn(PixelRect picture) {
  return std::min(picture.width / kCanvasSize.x, picture.height / kCanvasSize.y);
}

// The area in canvas units that the picture shows. Its width stays at the reference; a picture a
// quarter taller than the reference shape gives an area a quarter taller.
Vector2 RenderSystem::CanvasAreaIn(PixelRect picture) {
  const float k = CanvasScaleIn(picture);
  if (k <= 0) return kCanvasSize;
  // A 9:16 picture's whole-pixel rounding keeps the reference canvas.
  const float height = picture.height / k;
  // Less than one extra canvas pixel counts as rounding, so layouts do not shift by a fraction.
  return height < kCanvasSize.y + 1 ? kCanvasSize : Vector2{kCanvasSize.x, height};
}

Vector2 RenderSystem::CanvasToScreenIn(PixelRect p, Vector2 canvas) {
  float k = CanvasScaleIn(p);
  const Vector2 area = CanvasAreaIn(p);
  // The canvas's lower-left corner in output pixels, centred in the picture.
  float left = p.x + (p.width - area.x * k) / 2, bottom = p.y + p.height - (p.height - area.y * k) / 2;
  // y is subtracted because the canvas counts upwards and the output downwards. With left = 100,
  // bottom = 1600 and k = 2, canvas (10, 20) lands on (120, 1560).
  return {left + canvas.x * k, bottom - canvas.y * k};
}

Vector2 RenderSystem::ScreenToCanvasIn(PixelRect p, Vector2 screen) {
  float k = CanvasScaleIn(p);
  if (k <= 0) return {};
  // Mapping the canvas origin forward reuses the same centring, which keeps this the exact inverse
  // of CanvasToScreenIn up to float rounding.
  Vector2 origin = CanvasToScreenIn(p, {0, 0});
  return {(screen.x - origin.x) / k, (origin.y - screen.y) / k};
}

float RenderSystem::canvasScale() const { return CanvasScaleIn(pictureRect()); }

Vector2 RenderSystem::canvasArea() const { return CanvasAreaIn(pictureRect()); }

Vector2 RenderSystem::CanvasToScreen(Vector2 canvas) const { return CanvasToScreenIn(pictureRect(), canvas); }

Vector2 RenderSystem::ScreenToCanvas(Vector2 screen) const { return ScreenToCanvasIn(pictureRect(), screen); }

// ---- Sorting layers ----

void RenderSystem::SetSortingLayers(std::vector<std::string> backToFront) {
  // SortingLayerRank falls back to "Default", so a list without it gets it as the backmost layer.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  sortingLayers_ = std::move(backToFront);
}

// With layers Back, Default, Front, the name Front ranks 2 and an unknown name ranks 1, the same
// as Default. A name listed twice takes its first place.
int RenderSystem::SortingLayerRank(const std::string& name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  if (it == sortingLayers_.end()) it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
  return static_cast<int>(it - sortingLayers_.begin());
}

// There is no matching call to unregister: VisibleRenderers drops the handle once the renderer is
// gone. The returned index rises with each registration.
uint64_t RenderSystem::Register(Renderer* renderer) {
  renderers_.emplace_back(renderer);
  return nextCreationIndex_++;
}

// ---- Screen pass ----

void RenderSystem::SubmitScreenQuad(const ScreenQuad& quad) { pendingScreen_.push_back({quad, quad.order}); }

void RenderSystem::SubmitScreenTriangles(ScreenTriangles triangles) {
  int64_t order = triangles.order;
  pendingScreen_.push_back({std::move(triangles), order});
}

void RenderSystem::SubmitScreenText(const ScreenText& text) { pendingScreen_.push_back({text, text.order}); }

// Measuring and drawing both build their style here, so a label measured at a scale is drawn with
// the same font, size and wrapping.
TextStyle RenderSystem::ScreenTextStyle(const std::string& text, float fontSize, FontWeight weight, float outline,
                                        float wrapWidth, TextAlign align, float scale) {
  TextStyle style;
  style.font = fonts_.Choose(text, weight);
  style.pixelSize = static_cast<int>(std::lround(fontSize * scale));
  // A thin outline keeps at least one pixel: width 1 at scale 0.3 would otherwise round to 0 and
  // vanish.
  if (outline > 0) style.outline = std::max(1, static_cast<int>(std::lround(outline * scale)));
  // Zero stands for no wrapping, so a tiny positive width is held at 1. The cast rounds down, 75.7
  // to 75, to keep lines inside their box.
  style.wrapWidth = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth * scale)) : 0;
  style.align = align;
  return style;
}

Vector2 RenderSystem::MeasureScreenText(const std::string& text, float fontSize, FontWeight weight, float wrapWidth,
                                        float outlineWidth) {
  float k = canvasScale();
  if (k <= 0) return {};
  TextStyle style = ScreenTextStyle(text, fontSize, weight, outlineWidth, wrapWidth, TextAlign::Center, k);
  if (style.pixelSize < 1) return {};
  // Text is measured in output pixels at the real font size and then divided back into canvas
  // units. measuring_ is set while a headless capture collects its items.
  return (measuring_ ? *measuring_ : *backend_).MeasureText(style, text) / k;
}

// The list does not own its sources: a source must be removed before it is destroyed. Adding one
// twice has no effect, so it does not submit twice.
void RenderSystem::AddScreenSource(ScreenSource* source) {
  if (std::find(screenSources_.begin(), screenSources_.end(), source) == screenSources_.end())
    screenSources_.push_back(source);
}

void RenderSystem::RemoveScreenSource(ScreenSource* source) { std::erase(screenSources_, source); }

// ---- Frame ----

void RenderSystem::SubmitScreenSources() {
  // Sources may add or remove sources while submitting: walk a copy.
  std::vector<ScreenSource*> sources = screenSources_;
  // Each source is looked up again in the live list, because an earlier one may have removed it
  // and its pointer may no longer be valid. A source added meanwhile waits for the next round.
  for (ScreenSource* source : sources)
    if (std::find(screenSources_.begin(), screenSources_.end(), source) != screenSources_.end())
      source->SubmitScreen(*this);
  // The sort has to be stable: items of equal order stay in the order they were submitted, later
  // ones on top.
  std::stable_sort(pendingScreen_.begin(), pendingScreen_.end(),
                   [](const ScreenItem& a, const ScreenItem& b) { return a.order < b.order; });
  // Kept after the frame, so CaptureFrame on a real backend can draw the same items again without
  // asking the sources.
  shownScreen_ = std::move(pendingScreen_);
  pendingScreen_.clear();
}

void RenderSystem::RenderFrame() {
  // Items submitted directly are thrown away here; SubmitScreenSources, which normally empties the
  // list, is skipped and they would pile up frame after frame.
  if (!backend_->KeepsDraws()) {
    // Nothing is shown, so the UI is not walked either: hit tests and the driver's tree walk it
    // when asked, and a screenshot submits and draws its own frame.
    pendingScreen_.clear();
    backend_->BeginFrame(Color::clear());
    backend_->EndFrame();
    lastDrawCount_ = 0;
    return;
  }
  SubmitScreenSources();
  // The camera is read here, after the sources have run, so a camera they move already counts for
  // this frame.
  RenderPass pass = MakePass(*backend_, [this](const Texture* t) { return Upload(*t); });
  backend_->BeginFrame(ClearColor());
  DrawFrame(pass, &backdrop_);
  backend_->EndFrame();
  lastDrawCount_ = pass.drawCount();
}

Color RenderSystem::ClearColor() const {
  Camera* cam = Camera::main();
  return cam ? cam->backgroundTop : Color::Hex(0x0E1330);
}

RenderPass RenderSystem::MakePass(RenderBackend& target, RenderPass::TextureResolver resolve) {
  Camera* cam = Camera::main();
  Vector2 center = cam ? Vector2(cam->transform().position()) : Vector2{};
  // RenderPass divides by this size, so zero or less falls back to the default. A picture 1600
  // high with size 5 gives 160 pixels per unit.
  float ortho = cam && cam->orthographicSize > 0 ? cam->orthographicSize : Camera::kDefaultOrthographicSize;
  return RenderPass(target, fonts_, FitPicture(target.OutputSize(), fit_), center, ortho, std::move(resolve));
}

void RenderSystem::DrawFrame(RenderPass& pass, Backdrop* backdrop) {
  const PixelSize out = pass.backend().OutputSize();
  const PixelRect pic = pass.picture();
  // The letterbox bars, painted again over whatever reached past the picture.
  std::vector<PixelRect> bars;
  if (pic.x > 0)
    bars.insert(bars.end(),
                {{0, 0, pic.x, out.height}, {pic.x + pic.width, 0, out.width - pic.x - pic.width, out.height}});
  if (pic.y > 0)
    bars.insert(bars.end(),
                {{0, 0, out.width, pic.y}, {0, pic.y + pic.height, out.width, out.height - pic.y - pic.height}});
  std::vector<Renderer*> world = VisibleRenderers();
  // Backdrop renderers go behind the others whatever their sorting layer; the stable partition
  // keeps the sorted order inside both groups.
  const auto front = std::stable_partition(world.begin(), world.end(), [](Renderer* r) { return r->backdrop; });
  auto paintBackdrop = [&](RenderPass& p) {
    PaintBackground(p, {0, 0, out.width, out.height});
    for (auto it = world.begin(); it != front; ++it) (*it)->Draw(p);
  };
  // The content includes the bars, since DrawPart takes them from the kept picture at the end.
  // Without a backdrop, or when its Draw returns false, everything is painted straight into the
  // pass.
  const bool kept = backdrop && backdrop->Draw(pass, ClearColor(), [&](RenderPass& p) {
    paintBackdrop(p);
    for (const PixelRect& bar : bars) PaintBackground(p, bar);
  });
  if (!kept) paintBackdrop(pass);
  for (auto it = front; it != world.end(); ++it) (*it)->Draw(pass);
  DrawScreen(pass);
  for (const PixelRect& bar : bars) {
    if (kept)
      backdrop->DrawPart(pass, bar);
    else
      PaintBackground(pass, bar);
  }
}

// The gradient is measured on the picture and not on the area, so a bar painted alone matches the
// full background.
void RenderSystem::PaintBackground(RenderPass& pass, PixelRect area) {
  if (area.width <= 0 || area.height <= 0) return;
  Camera* cam = Camera::main();
  Color top = cam ? cam->backgroundTop : Color::Hex(0x0E1330);
  Color bottom = cam ? cam->backgroundBottom : Color::Hex(0x1B2250);
  PixelRect pic = pass.picture();
  // Rows where the colour changes: the area's edges and the picture's top and bottom inside it.
  std::vector<float> rows{static_cast<float>(area.y), static_cast<float>(area.y + area.height)};
  // For a picture from 200 to 1800 in an area from 0 to 2000, the rows become 0, 200, 1800, 2000:
  // flat top colour, gradient, flat bottom colour. The strict comparisons avoid strips without
  // height.
  for (int y : {pic.y, pic.y + pic.height})
    if (y > area.y && y < area.y + area.height) rows.push_back(static_cast<float>(y));
  std::sort(rows.begin(), rows.end());
  float x0 = static_cast<float>(area.x), x1 = static_cast<float>(area.x + area.width);
  std::vector<Vertex> v;
  for (size_t i = 1; i < rows.size(); ++i) {
    Color c0 = BackgroundAt(rows[i - 1], pic, top, bottom), c1 = BackgroundAt(rows[i], pic, top, bottom);
    Vertex a{{x0, rows[i - 1]}, c0, {}}, b{{x1, rows[i - 1]}, c0, {}}, c{{x1, rows[i]}, c1, {}},
        d{{x0, rows[i]}, c1, {}};
    v.insert(v.end(), {a, b, c, a, c, d});
  }
  // Texture 0 means plain colour. The strips go out in one call and count as one draw.
  pass.backend().DrawTriangles(0, v, std::nullopt);
  pass.CountDraw();
}

std::vector<Renderer*> RenderSystem::VisibleRenderers() {
  struct Entry {
    Renderer* renderer;
    int rank;
  };
  std::vector<Entry> visible;
  visible.reserve(renderers_.size());
  // One pass drops the handles of destroyed renderers and picks the visible ones.
  size_t kept = 0;
  // Live handles move down over dead ones: from A, dead, B the handle of B goes to slot 1, kept
  // ends at 2 and the tail is erased. Disabled renderers keep their handle and are left out of the
  // result.
  for (size_t i = 0; i < renderers_.size(); ++i) {
    Renderer* r = renderers_[i].get();
    if (!r) continue;
    if (kept != i) renderers_[kept] = renderers_[i];
    ++kept;
    if (r->isActiveAndEnabled()) visible.push_back({r, SortingLayerRank(r->sortingLayerName)});
  }
  renderers_.erase(renderers_.begin() + static_cast<std::ptrdiff_t>(kept), renderers_.end());
  // Layer first, then order within the layer, then creation index. The last step gives ties a
  // fixed order, so equal sprites do not swap places between frames.
  std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.renderer->creationIndex() < b.renderer->creationIndex();
  });
  std::vector<Renderer*> sorted;
  sorted.reserve(visible.size());
  for (const Entry& e : visible) sorted.push_back(e.renderer);
  return sorted;
}

void RenderSystem::DrawScreen(RenderPass& pass) {
  float k = pass.canvasScale();
  for (const ScreenItem& item : shownScreen_) {
    if (const auto* q = std::get_if<ScreenQuad>(&item.draw))
      DrawScreenQuad(pass, *q);
    else if (const auto* t = std::get_if<ScreenTriangles>(&item.draw))
      DrawScreenTriangles(pass, *t);
    else
      DrawScreenText(pass, std::get<ScreenText>(item.draw), k);
  }
}

void RenderSystem::DrawScreenQuad(RenderPass& pass, const ScreenQuad& q) {
  // Negative sizes pass this test on purpose; the quad below is drawn with their absolute values.
  if (q.color.a <= 0 || q.rect.width == 0 || q.rect.height == 0) return;
  float k = pass.canvasScale();
  // The rect turns about its pivot; the backend turns quads about their centres.
  Vector2 pivot{q.rect.x + q.pivot.x * q.rect.width, q.rect.y + q.pivot.y * q.rect.height};
  Vector2 toCenter = q.rect.center() - pivot;
  float r = q.rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  // Counter-clockwise with y up, done in canvas space before the flip to output pixels. A 100x40
  // rect at the origin with its pivot at the lower left, turned by 90 degrees, moves its centre
  // from (50, 20) to (-20, 50).
  Vector2 center = pivot + Vector2{toCenter.x * c - toCenter.y * s, toCenter.x * s + toCenter.y * c};
  std::optional<PixelRect> clip;
  if (q.clip) clip = pass.CanvasClip(*q.clip);
  pass.DrawSpriteQuad(q.sprite, q.uv, pass.CanvasToScreen(center),
                      {std::fabs(q.rect.width) * k, std::fabs(q.rect.height) * k}, q.rotation, q.color,
                      q.borderScale * k, clip);
}

void RenderSystem::DrawScreenTriangles(RenderPass& pass, const ScreenTriangles& t) {
  // Works on a copy, as the submitted item stays in canvas units and may be drawn again at another
  // scale.
  std::vector<Vertex> v = t.vertices;
  for (Vertex& vert : v) vert.position = pass.CanvasToScreen(vert.position);
  std::optional<PixelRect> clip;
  if (t.clip) clip = pass.CanvasClip(*t.clip);
  pass.backend().DrawTriangles(pass.Resolve(t.texture), v, clip);
  pass.CountDraw();
}

void RenderSystem::DrawScreenText(RenderPass& pass, const ScreenText& t, float k) {
  if (t.text.empty() || t.color.a <= 0 || k <= 0) return;
  TextDraw d;
  d.text = t.text;
  d.style = ScreenTextStyle(t.text, t.fontSize, t.weight, t.outlineWidth, t.wrap ? t.box.width : 0, t.align, k);
  // Text that rounds to less than one pixel is skipped, in step with MeasureScreenText, which
  // reports no size for it.
  if (d.style.pixelSize < 1) return;
  d.color = t.color;
  d.outlineColor = t.outlineColor;
  // The block's anchor point in the box: left, centre or right edge; bottom, middle or top.
  float ax = t.align == TextAlign::Left ? 0.f : t.align == TextAlign::Center ? 0.5f : 1.f;
  float ay = Mathf::Clamp01(t.verticalAlign);
  Vector2 anchor{t.box.x + ax * t.box.width, t.box.y + ay * t.box.height};
  if (t.rotation != 0) {
    // Text turns about the centre of its box, unlike screen quads, which turn about their own
    // pivot.
    Vector2 off = anchor - t.box.center();
    float r = t.rotation * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    anchor = t.box.center() + Vector2{off.x * c - off.y * s, off.x * s + off.y * c};
  }
  d.position = pass.CanvasToScreen(anchor);
  // The pivot counts from the top while verticalAlign counts from the bottom. Left-aligned text
  // with verticalAlign 1 is anchored at the box's top left corner with pivot (0, 0).
  d.pivot = {ax, 1 - ay};
  d.rotation = t.rotation;
  if (t.clip) d.clip = pass.CanvasClip(*t.clip);
  pass.backend().DrawText(d);
  pass.CountDraw();
}

// ---- Screenshots ----

std::optional<Image> RenderSystem::CaptureFrame() {
  if (!backend_->IsNull()) {
    RenderPass pass = MakePass(*backend_, [this](const Texture* t) { return Upload(*t); });
    backend_->BeginFrame(ClearColor());
    DrawFrame(pass, &backdrop_);
    // The pixels are read before EndFrame, while the frame just drawn is still the current one.
    std::optional<Image> pixels = backend_->ReadPixels();
    backend_->EndFrame();
    return pixels;
  }
  // Headless: draw the same frame with a software renderer, uploading textures on first use
  // (pictures from files are decoded for it, and let go with it).
  std::unique_ptr<RenderBackend> offscreen = SdlRenderBackend::CreateOffscreen(backend_->OutputSize());
  if (!offscreen) return std::nullopt;
  // Ids belong to the backend that made them, so the offscreen ones stay in this map and the id_
  // of the textures is left alone.
  std::unordered_map<const Texture*, TextureId> uploaded;
  RenderBackend& target = *offscreen;
  RenderPass pass = MakePass(target, [&](const Texture* t) {
    // The map makes each texture upload once per capture, however many draws use it.
    auto [it, fresh] = uploaded.try_emplace(t, 0);
    if (fresh) {
      // A painted picture is kept once painted, as a made one is; a file is read again each time.
      if (t->paint_) t->pending_ = Paint(*t);
      it->second = target.CreateTexture(t->pending_ ? *t->pending_ : Decode(*t));
    }
    return it->second;
  });
  // The screen is submitted again so that labels fit their boxes by the fonts that draw them, not
  // by the null backend's estimate.
  measuring_ = offscreen.get();
  // This also replaces the list of shown items, which DrawFrame then reads.
  SubmitScreenSources();
  // The pointer must not outlive offscreen, which is destroyed when this function returns.
  measuring_ = nullptr;
  target.BeginFrame(ClearColor());
  // A one-off renderer: nothing to keep for the next frame.
  DrawFrame(pass, nullptr);
  std::optional<Image> pixels = target.ReadPixels();
  target.EndFrame();
  return pixels;
}

// False both when no frame could be captured and when the file could not be written; the first
// case is logged here.
bool RenderSystem::SaveScreenshot(const std::string& path) {
  std::optional<Image> pixels = CaptureFrame();
  if (!pixels) {
    Log::Error("screenshot " + path + ": no frame could be drawn");
    return false;
  }
  return ImageIO::SavePng(*pixels, path);
}

}  // namespace engine
