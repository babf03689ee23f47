#pragma once
// The level scene's own pictures (HUD stars, bars, panels, booster icons, the warning band),
// drawn by our code once per run and cached in the RenderSystem under "Level/..." names. Without a
// RenderSystem the sprites are empty and images draw as plain colour.
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

class LevelArt {
 public:
  /// A five-pointed star, lit (gold) or unlit (a dim outline colour).
  static engine::Sprite Star(bool lit);
  /// A white rounded rectangle with the brick material's highlight, to tint (every button), drawn
  /// at twice its size and nine-sliced: its 30-unit corners stay round and sharp at any size.
  static engine::Sprite Button();
  /// The booster icons by goods index: 0 bomb, 1 multiple, 2 landmine.
  static engine::Sprite BoosterIcon(int index);
  /// The picture behind BoosterIcon (128 pixels square), drawn afresh.
  static engine::Image BoosterIconImage(int index);
  /// A soft red band that fades upward (the warning above the bottom line).
  static engine::Sprite WarningBand();
  /// A soft disc (the slider's handle, the tutorial's finger).
  static engine::Sprite Disc();
  /// A thin horizontal glow line (the launch line).
  static engine::Sprite GlowLine();

  static constexpr float kPixelsPerUnit = 200.f;
};
