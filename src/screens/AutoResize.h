#pragma once
// The camera fit: in each scene that shows the world (on its camera), it sets the orthographic
// size so that every screen shows the same world width (orthographicsize x initial_aspect_Ratio
// either side of the centre) and only the visible height changes. Runs when it starts, and again
// whenever the window changes shape (a desktop window can be resized at any time).
#include "engine/core/Component.h"

class AutoResize : public engine::Component {
 public:
  /// The camera's vertical half-size, in world units, at the reference aspect.
  float orthographicsize = 9.6f;
  /// The reference aspect, width / height.
  float initial_aspect_Ratio = 0.56f;
  /// The measured screen, in pixels, and its width / height.
  float screenHeight = 0;
  float screenWidth = 0;
  float fact_aspect_Ratio = 0;

  void Start() override;
  void Update() override;

 private:
  /// Measures the screen and sets the main camera's size; does nothing without a camera.
  void Fit();
};
