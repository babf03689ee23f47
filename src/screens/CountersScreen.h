#pragma once
// A screen that shows the player's coin and star counters and redraws them when a dialog inside
// it closes (the main menu's RefreshNum): the shop and the item dialog look for one above
// themselves when they close. Its components implement it beside engine::Component.
class CountersScreen {
 public:
  virtual ~CountersScreen() = default;
  virtual void RefreshNum() = 0;
};
