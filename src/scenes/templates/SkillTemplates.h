#pragma once
// Registers the booster pictures: the bomb's flash over the whole board ("Prefab/skillBomb") and
// the burst of extra balls at the launch point ("Prefab/skillMultiple"). The mode controllers make
// one as their child at each use; it plays and then destroys itself.
struct SkillTemplates {
  static constexpr const char* bombPrefab = "Prefab/skillBomb";
  static constexpr const char* multiplePrefab = "Prefab/skillMultiple";
};

void RegisterSkillTemplates();
