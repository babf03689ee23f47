#pragma once
// The template "Prefab/mission": the missions and achievements dialog with its two tabs, the
// lists' pages, the "Claim all" buttons and counts, the notice for a day with every mission
// claimed, and the cell templates of both lists. Registered at start-up; stateless.
struct MissionTemplate {
  static void Register();
};
