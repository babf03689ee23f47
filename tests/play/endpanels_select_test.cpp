// The level-select cell in the running game: a locked cell beyond the shared unlock, an open cell
// with its best stars lit, the highlight on the newest unlocked level, the level chosen by a
// press, and the shared unlock taken from the record when a saved board is resumed.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"
#include "scenes/LevelArt.h"

namespace {

using engine::GameObject;

struct CellCase {
  int index;
  bool locked;
  int lit;  // stars shown lit (of three); -1: no star shown
  bool highlighted;
};

class LevelSelect : public LevelFixture, public ::testing::WithParamInterface<CellCase> {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    WriteLevels({Board(81).Set(0, 4, 1, 1)});
    WriteBalls({1});
    Start(1);
  }

  // A cell as a level list would make it: background, number, lock, three stars, highlight.
  SelectLevel* MakeCell() {
    GameObject* root = GameObject::Create("Cell");
    auto* cell = root->AddComponent<SelectLevel>();
    cell->bg = root->AddComponent<engine::UiImage>();
    cell->bgOn = LevelArt::Button();
    cell->bgOff = LevelArt::Disc();
    cell->button = root->AddComponent<engine::Button>();
    cell->txtLevel = GameObject::Create("TxtLevel", &root->transform())->AddComponent<engine::UiText>();
    cell->imgLock = GameObject::Create("Lock", &root->transform());
    cell->effect = GameObject::Create("Effect", &root->transform());
    cell->starOn = LevelArt::Star(true);
    cell->starOff = LevelArt::Star(false);
    for (int i = 0; i < 3; ++i)
      cell->stars.push_back(
          GameObject::Create("Star" + std::to_string(i + 1), &root->transform())->AddComponent<engine::UiImage>());
    cell->panelLoading = GameObject::Create("PanelLoading");
    cell->panelLoading->SetActive(false);
    return cell;
  }
};

TEST_P(LevelSelect, ACellShowsItsLockOrItsBestStarsAndTheNewestLevelIsHighlighted) {
  const CellCase c = GetParam();
  GameData::instance->playerData->LevelStar = {3, 1};
  SelectLevel::levelUnlock = 3;
  SelectLevel* cell = MakeCell();
  cell->SetData(c.index);

  EXPECT_EQ(cell->level, c.index);
  EXPECT_EQ(cell->txtLevel->text, std::to_string(c.index));
  EXPECT_EQ(cell->imgLock->activeSelf(), c.locked);
  EXPECT_EQ(cell->button->interactable, !c.locked);
  EXPECT_EQ(cell->bg->sprite.texture, (c.locked ? cell->bgOff : cell->bgOn).texture);
  EXPECT_EQ(cell->effect->activeSelf(), c.highlighted);
  for (int i = 0; i < 3; ++i) {
    const engine::UiImage& star = *cell->stars[i];
    EXPECT_EQ(star.gameObject().activeSelf(), c.lit >= 0) << "star " << i;
    if (c.lit >= 0) {
      EXPECT_EQ(star.sprite.texture, (i < c.lit ? cell->starOn : cell->starOff).texture) << "star " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, LevelSelect,
                         ::testing::Values(CellCase{1, false, 3, false}, CellCase{2, false, 1, false},
                                           CellCase{3, false, 0, true}, CellCase{4, true, -1, false}));

TEST_F(LevelSelect, PressingACellChoosesItsLevelAndShowsTheLoadingScreen) {
  SelectLevel::levelUnlock = 5;
  SelectLevel* cell = MakeCell();
  cell->SetData(4);
  cell->Level();
  EXPECT_EQ(GameControll::levelPlaying, 4);
  EXPECT_TRUE(cell->panelLoading->activeSelf());
}

TEST_F(LevelSelect, ResumingASavedBoardTakesTheUnlockedLevelFromTheRecord) {
  // Level 1 is in progress; the record says that level 3 is open.
  GameData::instance->playerData->LevelInfo->LevelUnlock = 3;
  GameData::instance->SavePlayerData();
  SelectLevel::levelUnlock = 1;
  GameApp::Stop();
  Start(0);
  EXPECT_EQ(Level()["levelPlaying"], 1) << "the saved board was resumed";
  EXPECT_EQ(SelectLevel::levelUnlock, 3);
}

}  // namespace
