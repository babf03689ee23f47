#pragma once
// The pictures of the play scenes' recall and undo buttons, drawn by our code once per run and
// cached in the RenderSystem under "Skill/..." names. Without a RenderSystem they are empty.
#include "engine/render/Sprite.h"

class SkillArt {
 public:
  /// An arrow down onto the launch line: every ball home.
  static engine::Sprite RecallIcon();
  /// An arrow that turns back on itself: the volley taken back.
  static engine::Sprite UndoIcon();

  static constexpr float kPixelsPerUnit = 200.f;
};
