// Text through SDL2_ttf on the offscreen software renderer: the cache rasterises a label once
// per font, size and string (colours do not count), forgets idle labels, and the font is picked
// by the string's characters.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SdlTextCache.h"

using namespace engine;

namespace {

// Draws and measures labels on an offscreen renderer and watches the text cache through its hit,
// miss and size counters. Label builds a draw request whose font FontLibrary picks from the
// characters of the string, and the backend turns it into pixels by way of the cache. The last
// tests use FontLibrary alone, first for script detection and then for choosing faces from system
// or shipped files. The tests need real fonts on the machine.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = SdlRenderBackend::CreateOffscreen({400, 300});
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
    // backend without checking it again.
    ASSERT_NE(backend_, nullptr);
    ASSERT_TRUE(fonts_.HasFonts()) << "install fonts-dejavu-core";
  }
  TextDraw Label(const std::string& text, int size, Color color = Color::white()) {
    TextDraw d;
    d.text = text;
    d.style.font = fonts_.Choose(text);
    d.style.pixelSize = size;
    d.color = color;
    // This is the middle of the 400x300 output.
    d.position = {200, 150};
    return d;
  }
  const SdlTextCache& cache() const { return backend_->textCache(); }

  FontLibrary fonts_;
  std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(TextCacheTest, SameLabelIsRasterisedOnceWhateverItsColour) {
  backend_->BeginFrame(Color::black());
  backend_->DrawText(Label("Score 120", 32));
  backend_->DrawText(Label("Score 120", 32, Color::Hex(0xFFC61A, 0.5f)));
  backend_->MeasureText(Label("Score 120", 32).style, "Score 120");
  // The first draw is the miss. The draw in another colour and the measurement both find its
  // entry, which makes two hits.
  EXPECT_EQ(cache().misses(), 1u);
  EXPECT_EQ(cache().hits(), 2u);
  // Another size or another string is another entry.
  backend_->DrawText(Label("Score 120", 33));
  backend_->DrawText(Label("Score 121", 32));
  EXPECT_EQ(cache().misses(), 3u);
  EXPECT_EQ(cache().size(), 3u);
  backend_->EndFrame();
}

TEST_F(TextCacheTest, IdleLabelsAreDropped) {
  // The label "once" is drawn in frame 0 only, while "kept" is used in every frame. The 60 extra
  // frames mean that the entry need not go on the exact frame where its idle limit ends.
  for (uint64_t frame = 0; frame <= SdlTextCache::maxIdleFrames + 60; ++frame) {
    backend_->BeginFrame(Color::black());
    backend_->DrawText(Label("kept", 20));
    if (frame == 0) backend_->DrawText(Label("once", 20));
    backend_->EndFrame();
  }
  EXPECT_EQ(cache().size(), 1u);
}

TEST_F(TextCacheTest, MeasureGrowsWithSizeLinesAndOutline) {
  TextStyle style = Label("Level 12", 40).style;
  Vector2 one = backend_->MeasureText(style, "Level 12");
  EXPECT_GT(one.x, 80);
  EXPECT_GE(one.y, 40);
  EXPECT_LT(one.y, 70);
  Vector2 two = backend_->MeasureText(style, "Level 12\nLevel 12");
  EXPECT_NEAR(two.x, one.x, 1);
  EXPECT_GT(two.y, 1.8f * one.y);
  style.outline = 3;
  Vector2 outlined = backend_->MeasureText(style, "Level 12");
  // The outline adds its 3 pixels on both sides, so the width grows by 6.
  EXPECT_NEAR(outlined.x, one.x + 6, 1);
  TextStyle wrapped = Label("one two three four five", 30).style;
  wrapped.wrapWidth = 120;
  Vector2 w = backend_->MeasureText(wrapped, "one two three four five");
  EXPECT_LE(w.x, 120);
  // Wrapping has to add lines: the height must pass twice the font size while the width stays
  // within 120.
  EXPECT_GT(w.y, 2 * 30);
}

TEST_F(TextCacheTest, DrawnLettersAreTintedWithTheirColour) {
  backend_->BeginFrame(Color::black());
  TextDraw d = Label("MMMM", 48, Color::Hex(0xFF0000));
  backend_->DrawText(d);
  // The pixels are read while the frame is still open, before EndFrame finishes it.
  std::optional<Image> frame = backend_->ReadPixels();
  backend_->EndFrame();
  ASSERT_TRUE(frame);
  int red = 0, other = 0;
  for (int y = 100; y < 200; ++y)
    for (int x = 100; x < 300; ++x) {
      Color c = frame->GetPixel(x, y);
      // Antialiased edges blend red with the black background, so they come out as darker red and
      // count in neither group. Green or blue above 0.2 would mean that the tint was not applied.
      if (c.r > 0.9f && c.g < 0.1f)
        ++red;
      else if (c.g > 0.2f || c.b > 0.2f)
        ++other;
    }
  EXPECT_GT(red, 200);
  EXPECT_EQ(other, 0);
}

TEST(FontLibrary, DetectsTheScriptThatPicksTheFace) {
  struct Case {
    const char* text;
    FontLibrary::Script script;
  };
  // Han characters alone read as Chinese, and any kana beside them changes the answer to Japanese.
  // Latin is also the result for Cyrillic and for an empty string.
  const Case cases[] = {
      {"Level 12", FontLibrary::Script::Latin},        {"Уровень", FontLibrary::Script::Latin},
      {"关卡 12", FontLibrary::Script::Chinese},       {"レベル", FontLibrary::Script::Japanese},
      {"日本のレベル", FontLibrary::Script::Japanese},  // kanji with kana reads as Japanese
      {"레벨", FontLibrary::Script::Korean},           {"", FontLibrary::Script::Latin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FontLibrary::DetectScript(c.text), c.script);
  }
}

TEST(FontLibrary, ChoosesSystemFacesByScriptAndWeight) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.HasFonts());
  EXPECT_NE(fonts.Choose("123", FontWeight::Bold).path, fonts.Choose("123").path);
  FontFace chinese = fonts.Choose("开始");
  FontFace korean = fonts.Choose("시작");
  // A .ttc file is a collection of several faces, so the index has to pick the right one for the
  // script. The indices are checked only when the chosen font is such a file.
  if (chinese.path.ends_with(".ttc")) {
    EXPECT_EQ(chinese.index, 2);
    EXPECT_EQ(korean.index, 1);
    EXPECT_EQ(fonts.Choose("スタート").index, 0);
  }
  EXPECT_NE(chinese.path, fonts.Choose("Start").path);
}

TEST(FontLibrary, ShippedFontsComeFirst) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(::testing::TempDir()) / "qz_fonts";
  fs::create_directories(dir);
  // A real system font is copied under a new name, so the library has a loadable file to find.
  // Overwriting matters when an earlier run stopped before its clean-up, since copy_file fails by
  // default if the target exists.
  fs::copy_file(FontLibrary().Choose("a", FontWeight::Bold).path, dir / "Game-Bold.ttf",
                fs::copy_options::overwrite_existing);
  FontLibrary fonts(dir.string());
  EXPECT_EQ(fonts.Choose("12", FontWeight::Bold).path, (dir / "Game-Bold.ttf").string());
  // A weight the game does not ship comes from the same shipped file rather than another family.
  EXPECT_EQ(fonts.Choose("12").path, (dir / "Game-Bold.ttf").string());
  fs::remove_all(dir);
}

}  // namespace
