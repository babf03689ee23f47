// The notice the player sees while the progress cannot be saved: shown in the player's language
// from the first failed save, on every scene, and gone once a save works again.
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "play/LevelFixture.h"

namespace {

class SaveNoticeTest : public LevelFixture {
 protected:
  static engine::GameObject* Strip() { return engine::GameObject::Find("SaveNoticeCanvas/SaveNotice"); }
  static std::string Text() {
    engine::GameObject* text = engine::GameObject::Find("SaveNoticeCanvas/SaveNotice/Text");
    return text ? text->GetComponent<engine::UiText>()->text : "";
  }
};

TEST_F(SaveNoticeTest, ShowsWhileSavesFailInThePlayersLanguage) {
  Board b(81);
  for (int c = 2; c < 7; ++c) b.Set(0, c, 1, 1);
  for (int c = 0; c < 9; ++c) b.Set(8, c, 1, 9000);
  WriteLevels({b});
  WriteBalls({3});
  // A directory where the save's temporary file goes fails every save; language 1 is Chinese.
  const std::filesystem::path blocker = dataDir() / "playerdata.tmp" / "inside";
  std::filesystem::create_directories(blocker);
  std::ofstream(dataDir() / "settings") << "language=i:1\n";
  Start(1);
  driver.Frames(2);
  engine::GameObject* strip = Strip();  // found while shown: a search passes over hidden objects
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->activeInHierarchy());
  EXPECT_EQ(Text(), "无法保存进度");
  EXPECT_TRUE(Logged("SavePlayerData cannot save the progress: cannot create"));

  std::filesystem::remove_all(dataDir() / "playerdata.tmp");
  ShootUp();
  ASSERT_TRUE(UntilTurnOver());
  driver.Frames(2);
  EXPECT_FALSE(strip->activeInHierarchy()) << "the turn's save worked";
}

}  // namespace
