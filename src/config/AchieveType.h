#pragma once
// The kinds of achievement. The value is the TypeId of an achievement row, whose tiers count the
// reports of that kind (amount 1 unless the reporter says otherwise).
enum class AchieveType {
  None = 0,
  GameTime = 1,              // every 60 seconds of running time
  HorizontalNum = 2,         // a brick destroyed
  ClassicNum = 3,            // an endless game ended
  AddBallsNum = 4,           // the daily award claimed, or extra balls bought
  ThreeStarsPass = 5,        // a level won with three stars, first time or as an improvement
  SmallBallsNum = 6,         // a ball skin gained
  UseBackItemNum = 7,        // the undo used
  ShootNum = 8,              // a volley launched
  UseFiftyNum = 9,           // never reported
  UnlockLevel = 10,          // a cleared level unlocked the next one
  UseGoldAimAssistNum = 11,  // a gold aim-assist use spent while gold uses remain
  RewardAdNum = 12,          // a rewarded ad ran to its end
  UseBombNum = 13,
  UseLandmineNum = 14,
  UseMultipleNum = 15,
  Rate = 16,           // sent to the store page to rate the game
  UseClearThree = 17,  // a lost game continued by clearing three lines
  BuyGolds = 18,       // never reported
  Share = 19,          // never reported
};
