#pragma once
// The templates "Prefab/setting" (the box with its title and close button, one row each for the
// language, the sound switch, cloud sync, the cloud sign-in and the rate prompt, and the version)
// and "Prefab/language" (a button per language of the translation table, each with its check
// mark). Registered by DialogTemplates.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SettingTemplate {
 public:
  static engine::GameObject* BuildSetting(engine::Transform* parent);
  static engine::GameObject* BuildLanguage(engine::Transform* parent);
};
