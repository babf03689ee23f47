#pragma once
// The template "Prefab/dayaward": the daily award dialog with today's coins and extra-balls
// time, the plain claim button and the ad button that doubles them. Registered at start-up;
// stateless.
struct DayAwardTemplate {
  static void Register();
};
