#pragma once
// The kinds of daily mission. The value is also the mission's Id in the mission table and its key
// in the player's mission progress, so the numbers are part of the save file.
enum class MissType {
  None = 0,
  Share = 1,     // never reported
  SeeAd = 2,     // a rewarded ad ran to its end
  PlayGame = 3,  // a level won for the first time or with more stars than before
  GetStars = 4,  // the level's stars were recomputed; the amount is the current star count
  Online = 5,    // every 60 seconds of running time
};
