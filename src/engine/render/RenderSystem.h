#pragma once
// Draws the frame: the background gradient and letterbox bars, the world through Camera::main()
// (renderers by sorting layer, order and creation), then the screen pass of the UI in canvas
// pixels. The gradient, the bars and the backdrop renderers are kept in a Backdrop between frames. Owns the backend,
// the textures and the font choice. The engine context owns the one RenderSystem and calls RenderFrame as the last
// step of every frame; Active() reaches it.
//
// Screen pass for the UI: either call SubmitScreenQuad / SubmitScreenText / SubmitScreenTriangles
// at any time during the frame, or register a ScreenSource that submits during RenderFrame. The
// submissions are drawn once, in ascending order keys, and cleared after the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Backdrop.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenDraw.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Renderer;
class RenderPass;

class RenderSystem {
 public:
  /// The picture is 9:16 (width / height), letterboxed inside the output, unless the fit below
  /// lets it take the whole height of a taller output.
  static constexpr float kPictureAspect = 9.f / 16.f;
  /// NineBySixteen: the picture is always 9:16. FullHeight: 9:16 inside wider outputs, the whole
  /// output inside taller ones, so a tall phone shows more above and below at the same width.
  enum class PictureFit { NineBySixteen, FullHeight };
  /// The UI canvas's reference resolution.
  static constexpr Vector2 kCanvasSize{1080, 1920};

  /// Takes the backend (nullptr: a NullRenderBackend). fontsDir is searched for fonts before the
  /// system's (the game's assets/Fonts; may be empty).
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend, const std::string& fontsDir = {});
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// The running engine's RenderSystem, or nullptr (data-only tests run without an engine).
  static RenderSystem* Active();

  /// Draws and presents one frame, then clears the screen submissions. A recording null backend
  /// gets the same calls (and records them); a backend that keeps no draws gets an empty frame,
  /// and neither the world nor the UI is walked for it.
  void RenderFrame();
  RenderBackend& backend() { return *backend_; }
  FontLibrary& fonts() { return fonts_; }

  // ---- Textures (owned here, valid until the RenderSystem is destroyed) ----
  /// The PNG at filePath (a full path), cached by path; nullptr when it is missing or unreadable,
  /// with one log line the first time only. Only its header is read here: the pixels are decoded
  /// when it is first drawn (a picture that fails then is drawn clear, logged once).
  /// Resources::LoadTexture calls this.
  Texture* LoadTexture(const std::string& filePath);
  /// A texture from pixels (procedural sprites) under a name, uploaded when first drawn; a second
  /// call with the same name replaces the pixels of the first and returns the same Texture object.
  Texture* CreateTexture(const std::string& name, Image image);
  /// A picture of that size under a name, painted by paint() when it is first drawn (headless:
  /// when a screenshot first draws it, kept for the next). A name already known keeps its first
  /// picture, so that a picture shared by many is painted once.
  Texture* PaintedTexture(const std::string& name, PixelSize size, std::function<Image()> paint);
  /// Pictures painted so far.
  int paintedPictureCount() const { return paintedPictures_; }
  /// Pictures decoded from files so far (at first draw, and again for each headless screenshot).
  int decodedPictureCount() const { return decodedPictures_; }
  /// A texture created or loaded before under that name or path; nullptr otherwise.
  Texture* FindTexture(const std::string& nameOrPath) const;
  /// A white disc with soft edges, used for dotted lines; made on first use.
  Texture* DotTexture();

  // ---- The picture and the canvas ----
  /// The picture in output pixels (centred; bars around it), by the current fit.
  PixelRect pictureRect() const;
  /// NineBySixteen until the game chooses otherwise; read every frame, so it may change any time.
  void SetPictureFit(PictureFit fit) { fit_ = fit; }
  PictureFit pictureFit() const { return fit_; }
  /// The fit rule for any output size.
  static PixelRect FitPicture(PixelSize output, PictureFit fit = PictureFit::NineBySixteen);
  /// Output pixels per canvas reference pixel: the canvas keeps its width and is centred in the
  /// picture (the picture's whole-pixel size may differ from 9:16 by a fraction of a pixel).
  float canvasScale() const;
  /// The canvas in reference pixels: 1080 x 1920, or 1080 wide and as tall as a picture taller
  /// than 9:16, so that elements anchored to the top and bottom edges follow the screen's edges.
  Vector2 canvasArea() const;
  /// The canvas mapping for any picture rect.
  static float CanvasScaleIn(PixelRect picture);
  static Vector2 CanvasAreaIn(PixelRect picture);
  static Vector2 CanvasToScreenIn(PixelRect picture, Vector2 canvas);
  static Vector2 ScreenToCanvasIn(PixelRect picture, Vector2 screen);
  /// Canvas pixels (origin bottom-left of the picture, y up) to output pixels (origin top-left
  /// of the output, y down), and back.
  Vector2 CanvasToScreen(Vector2 canvas) const;
  Vector2 ScreenToCanvas(Vector2 screen) const;

  // ---- Sorting layers ----
  /// Names of the sorting layers, back to front; "Default" is added first when missing.
  void SetSortingLayers(std::vector<std::string> backToFront);
  /// Draw rank of a layer name; unknown names rank as "Default".
  int SortingLayerRank(const std::string& name) const;

  // ---- Screen pass ----
  void SubmitScreenQuad(const ScreenQuad& quad);
  void SubmitScreenTriangles(ScreenTriangles triangles);
  void SubmitScreenText(const ScreenText& text);
  /// Size of a string in canvas pixels at fontSize canvas pixels per em (wrapWidth 0: no wrap).
  Vector2 MeasureScreenText(const std::string& text, float fontSize, FontWeight weight = FontWeight::Regular,
                            float wrapWidth = 0, float outlineWidth = 0);
  /// Which fonts MeasureScreenText measures with: 0 the backend's, 1 a headless screenshot's
  /// renderer's (sizes fitted by one do not hold for the other).
  int textMeasure() const { return measuring_ ? 1 : 0; }
  /// A source stays registered until removed; remove it before it is destroyed.
  void AddScreenSource(ScreenSource* source);
  void RemoveScreenSource(ScreenSource* source);

  // ---- Screenshots ----
  /// Draws the current state into an image of the output's size. With the null backend the frame
  /// is drawn by an offscreen software renderer, so headless runs can take screenshots too.
  std::optional<Image> CaptureFrame();
  /// CaptureFrame written as PNG; false and a log line on failure.
  bool SaveScreenshot(const std::string& path);

  // ---- Used by Renderer and Camera ----
  uint64_t Register(Renderer* renderer);
  /// Draw calls made by the last RenderFrame (world and screen), for benches and the driver.
  int lastFrameDrawCount() const { return lastDrawCount_; }
  /// The kept picture behind the world (see Backdrop).
  const Backdrop& backdrop() const { return backdrop_; }

 private:
  struct ScreenItem;
  Color ClearColor() const;
  /// Every screen source's draws for the coming picture, in order.
  void SubmitScreenSources();
  RenderPass MakePass(RenderBackend& target, std::function<TextureId(const Texture*)> resolve);
  /// The frame; backdrop keeps its unchanging part between frames (nullptr: all drawn afresh).
  void DrawFrame(RenderPass& pass, Backdrop* backdrop);
  void PaintBackground(RenderPass& pass, PixelRect area);
  /// The world's renderers to draw, back to front.
  std::vector<Renderer*> VisibleRenderers();
  void DrawScreen(RenderPass& pass);
  void DrawScreenQuad(RenderPass& pass, const ScreenQuad& quad);
  void DrawScreenTriangles(RenderPass& pass, const ScreenTriangles& triangles);
  void DrawScreenText(RenderPass& pass, const ScreenText& text, float canvasScale);
  /// The texture's id in the backend, uploaded (and decoded) on its first draw.
  TextureId Upload(const Texture& texture);
  /// The pixels of a texture that was read from a file, decoded now; clear pixels when they cannot be.
  Image Decode(const Texture& texture);
  /// The pixels of a painted texture, painted now (and its painter let go).
  Image Paint(const Texture& texture);
  TextStyle ScreenTextStyle(const std::string& text, float fontSize, FontWeight weight, float outline, float wrapWidth,
                            TextAlign align, float scale);
  void ReleaseTextures();

  std::unique_ptr<RenderBackend> backend_;
  Backdrop backdrop_;
  /// While a headless screenshot draws: its renderer, whose fonts measure the texts it draws.
  RenderBackend* measuring_ = nullptr;
  FontLibrary fonts_;
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  // Files that could not be read: asked for again on every draw, they are logged only once.
  std::unordered_set<std::string> unreadable_;
  Texture* dot_ = nullptr;
  int decodedPictures_ = 0;
  int paintedPictures_ = 0;
  std::vector<Handle<Renderer>> renderers_;
  uint64_t nextCreationIndex_ = 1;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<ScreenItem> pendingScreen_;  // submitted for the coming frame
  std::vector<ScreenItem> shownScreen_;    // drawn by the last frame (screenshots redraw these)
  std::vector<ScreenSource*> screenSources_;
  int lastDrawCount_ = 0;
  PictureFit fit_ = PictureFit::NineBySixteen;
};

}  // namespace engine
