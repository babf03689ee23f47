#pragma once
// Draws the frame: the background gradient and letterbox bars, the world through Camera::main()
// (renderers by sorting layer, order and creation), then the screen pass of the UI in canvas
// pixels. Owns the backend, the textures and the font choice. Engine owns the one RenderSystem
// and calls RenderFrame as the last step of every frame; Active() reaches it from components.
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
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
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
  /// The picture is always 9:16 (width / height), letterboxed inside the output.
  static constexpr float kPictureAspect = 9.f / 16.f;
  /// The UI canvas's reference resolution.
  static constexpr Vector2 kCanvasSize{1080, 1920};

  /// Takes the backend (nullptr: a NullRenderBackend). fontsDir is searched for fonts before the
  /// system's (the game's assets/Fonts; may be empty). Becomes Active() until destroyed.
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend, const std::string& fontsDir = {});
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// The live RenderSystem, or nullptr (data-only tests run without one).
  static RenderSystem* Active();

  /// Draws and presents one frame, then clears the screen submissions. With the null backend the
  /// same calls are made (and recorded) but nothing is drawn.
  void RenderFrame();
  RenderBackend& backend() { return *backend_; }
  FontLibrary& fonts() { return fonts_; }

  // ---- Textures (owned here, valid until the RenderSystem is destroyed) ----
  /// The PNG at filePath (a full path), decoded once and cached by path; nullptr and a log
  /// line when it is missing or unreadable. Resources::LoadTexture calls this.
  Texture* LoadTexture(const std::string& filePath);
  /// A texture from pixels (procedural sprites) under a name; a second call with the same name
  /// replaces the pixels of the first and returns the same Texture object.
  Texture* CreateTexture(const std::string& name, Image image);
  /// A texture created or loaded before under that name or path; nullptr otherwise.
  Texture* FindTexture(const std::string& nameOrPath) const;
  /// A white disc with soft edges, used for dotted lines; made on first use.
  Texture* DotTexture();

  // ---- The picture and the canvas ----
  /// The letterboxed 9:16 picture in output pixels (centred; bars around it).
  PixelRect pictureRect() const;
  /// The letterbox rule for any output size.
  static PixelRect FitPicture(PixelSize output);
  /// Output pixels per canvas reference pixel: the canvas keeps its shape and is centred in the
  /// picture (the picture's whole-pixel size may differ from 9:16 by a fraction of a pixel).
  float canvasScale() const;
  /// The canvas mapping for any picture rect.
  static float CanvasScaleIn(PixelRect picture);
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
  Vector2 MeasureScreenText(const std::string& text, float fontSize,
                            FontWeight weight = FontWeight::Regular, float wrapWidth = 0,
                            float outlineWidth = 0);
  /// Who measures text now (the backend, or a screenshot's renderer), so fitted sizes are kept per measurer.
  const void* Measurer() const { return measuring_ ? measuring_ : backend_.get(); }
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

 private:
  struct ScreenItem;
  Color ClearColor() const;
  RenderPass MakePass(RenderBackend& target, std::function<TextureId(const Texture*)> resolve);
  /// Every screen source's draws of this frame, sorted, become the screen to draw.
  void SubmitScreenSources();
  void DrawFrame(RenderPass& pass);
  void PaintBackground(RenderPass& pass, PixelRect area);
  void DrawWorld(RenderPass& pass);
  void DrawScreen(RenderPass& pass);
  void DrawScreenQuad(RenderPass& pass, const ScreenQuad& quad);
  void DrawScreenTriangles(RenderPass& pass, const ScreenTriangles& triangles);
  void DrawScreenText(RenderPass& pass, const ScreenText& text, float canvasScale);
  TextStyle ScreenTextStyle(const std::string& text, float fontSize, FontWeight weight, float outline,
                            float wrapWidth, TextAlign align, float scale);
  void ReleaseTextures();

  std::unique_ptr<RenderBackend> backend_;
  /// Measures the labels while a headless screenshot fits them again: the software renderer
  /// that draws the picture, whose glyphs the null backend only estimates.
  RenderBackend* measuring_ = nullptr;
  FontLibrary fonts_;
  std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
  Texture* dot_ = nullptr;
  std::vector<Handle<Renderer>> renderers_;
  uint64_t nextCreationIndex_ = 1;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<ScreenItem> pendingScreen_;  // submitted for the coming frame
  std::vector<ScreenItem> shownScreen_;    // drawn by the last frame (screenshots redraw these)
  std::vector<ScreenSource*> screenSources_;
  int lastDrawCount_ = 0;
};

}  // namespace engine
