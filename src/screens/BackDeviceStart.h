#pragma once
// The back key on the main menu: a press closes the dialog open on top of the menu (the level
// select, the missions), else it shows the exit confirmation, and the next one hides it again. `status` is shared with
// the confirmation (OutGame), which sets it when it opens and closes. One per menu scene, on the menu's canvas.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class OutGame;

class BackDeviceStart : public engine::Component {
 public:
  /// 0 no dialog, 1 the exit confirmation is shown.
  static int status;
  static constexpr int kNone = 0;
  static constexpr int kExitConfirm = 1;

  engine::Handle<OutGame> outGame;

  /// No dialog yet.
  void Awake() override;
  /// The level select's highest open level comes from the player record.
  void Start() override;
  /// The back key: close the dialog on top, show the confirmation, or answer it with "No".
  void Update() override;
};
