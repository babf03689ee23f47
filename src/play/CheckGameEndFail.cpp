/*
 * Filters trigger contacts to layer 10, sets the level's GameState to 0, and then opens either the
 * continue offer or, once checkWatchedVideos is set, the result panel.
 */
#include "play/CheckGameEndFail.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "play/ControlEndgame.h"
#include "player/GameData.h"

bool CheckGameEndFail::checkWatchedVideos = false;

namespace {
constexpr int kBrickLayer = 10;
}

void CheckGameEndFail::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().layer() != kBrickLayer) return;
  GameData::NowLevel().GameState = 0;
  if (dangreous) dangreous->SetActive(false);
  if (ControlSound::instance) ControlSound::instance->PlaySoundTouchBottom();
  if (!checkWatchedVideos) {
    if (panelContinue) panelContinue->SetActive(true);
    return;
  }
  BackDeviceGame::status = BackDeviceGame::kBusy;
  // Must be cleared before the panel opens, because the panel's OnEnable reads it to choose
  // between win and loss.
  ControlEndgame::win = false;
  StartCoroutine(ShowEndGame());
}

engine::Routine CheckGameEndFail::ShowEndGame() {
  co_await engine::WaitSeconds{0};
  if (panelEndgame) panelEndgame->SetActive(true);
}
