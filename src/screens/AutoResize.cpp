/*
 * Update compares the screen with the size last measured, so the camera is set again only after a
 * change.
 */
#include "screens/AutoResize.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void AutoResize::Start() { Fit(); }

void AutoResize::Update() {
  if (static_cast<float>(engine::Screen::width()) != screenWidth ||
      static_cast<float>(engine::Screen::height()) != screenHeight)
    Fit();
}

void AutoResize::Fit() {
  screenHeight = static_cast<float>(engine::Screen::height());
  screenWidth = static_cast<float>(engine::Screen::width());
  if (screenHeight <= 0 || screenWidth <= 0) return;
  fact_aspect_Ratio = screenWidth / screenHeight;
  // On a screen of aspect 0.5 the defaults give 9.6 * 0.56 / 0.5 = 10.752, and the half-width
  // stays 5.376.
  if (engine::Camera* camera = engine::Camera::main())
    camera->orthographicSize = orthographicsize * initial_aspect_Ratio / fact_aspect_Ratio;
}
