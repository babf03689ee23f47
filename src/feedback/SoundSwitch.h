#pragma once
// The process's in-memory sound switch, shared by the pause panel, the sound drawer and the play
// scenes (each applies it when its controller starts). The stored setting is not changed here.
class SoundSwitch {
 public:
  /// On in every process until a sound button switches it.
  static bool sound;

  /// Mutes or unmutes every cue as `sound` says.
  static void ApplySound();
  /// The switch flipped, every cue muted or unmuted to match; returns the new state.
  static bool ToggleSound();
};
