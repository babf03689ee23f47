/*
 * Fills a level cell by comparing its number with the shared levelUnlock, and hands a press on
 * through GameControll::levelPlaying. levelUnlock must be current before SetData runs, since the
 * cell does not follow later changes.
 */
#include "play/SelectLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "player/GameData.h"

int SelectLevel::levelUnlock = 1;

void SelectLevel::SetData(int index) {
  level = index;
  if (txtLevel) txtLevel->text = std::to_string(index);
  if (levelUnlock < index) {
    ShowLocked();
  } else {
    ShowOpen(index);
  }
  // With levelUnlock at 7, cell 6 is open without the highlight, 7 is open with it and 8 is
  // locked.
  if (effect) effect->SetActive(index == levelUnlock);
}

void SelectLevel::ShowLocked() {
  if (imgLock) imgLock->SetActive(true);
  if (button) button->interactable = false;
  for (const auto& star : stars)
    if (star) star->gameObject().SetActive(false);
  if (bg) bg->sprite = bgOff;
}

void SelectLevel::ShowOpen(int index) {
  if (imgLock) imgLock->SetActive(false);
  if (button) button->interactable = true;
  for (const auto& star : stars) {
    if (!star) continue;
    star->gameObject().SetActive(true);
    star->sprite = starOff;
  }
  const GameData* data = GameData::instance.get();
  if (index >= 1 && data && data->playerData && static_cast<int>(data->playerData->LevelStar.size()) >= index) {
    // Levels count from 1 and the record from 0. The clamp keeps the loop inside stars: a stored 5
    // with three pictures lights 3.
    const int lit = std::clamp(data->playerData->LevelStar[index - 1], 0, static_cast<int>(stars.size()));
    for (int i = 0; i < lit; ++i)
      if (stars[i]) stars[i]->sprite = starOn;
  }
  if (bg) bg->sprite = bgOn;
}

void SelectLevel::Level() {
  GameControll::levelPlaying = level;
  if (panelLoading) panelLoading->SetActive(true);
}
