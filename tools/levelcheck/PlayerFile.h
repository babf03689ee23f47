#pragma once
// Edits the save file "playerdata" of a game data folder between runs of the game, through the
// game's own record codec. The checker uses it to make a saved board resumable at any level and
// to give a resumed trial the balls that the pickups have added.
#include <functional>
#include <string>

class MsgPlayer;

class PlayerFile {
 public:
  /// Reads dataDir/playerdata, lets edit change the record and writes it back; false with the
  /// reason in *error when the file cannot be read or does not decode.
  static bool Edit(const std::string& dataDir, const std::function<void(MsgPlayer&)>& edit, std::string* error);
};
