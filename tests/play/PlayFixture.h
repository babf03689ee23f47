#pragma once
// A small engine scene for the play objects: a fresh engine over the shipped assets, the play
// templates and the pools' manager with them, and empty board lists. Board objects are taken from
// their pools and placed on the level's grid as the controller would place them; balls are
// launched from the ball pool. No level controller runs here (the level scene's tests have one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/BallControll.h"
#include "play/BoardGeometry.h"
#include "play/GameControll.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "play/PlayLayers.h"
#include "scenes/templates/PlayTemplates.h"

class PlayFixture : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;

  engine::EngineConfig Config() const override {
    engine::EngineConfig config = EngineTest::Config();
    config.assetsDir = QZ_ASSETS_DIR;
    return config;
  }

  void SetUp() override {
    EngineTest::SetUp();
    engine::Physics2D::ResetSettings();
    ResetStatics();
    RegisterPlayTemplates();
    PlayLayers::ApplyCollisionMatrix();
    engine::GameObject* pooling = engine::GameObject::Create("ObjectPooling");
    manager = pooling->AddComponent<ObjectPoolerManager>(FillPlayTemplates);
  }

  void TearDown() override {
    EngineTest::TearDown();
    engine::Physics2D::ResetSettings();
    ResetStatics();
  }

  static void ResetStatics() {
    GameControll::keysDim.clear();
    GameControll::valuesDim.clear();
    GameControll::otherBall = 0;
    BallControll::direction = {0, 1};
    BallControll::ballEnd = 0;
    BallControll::ballEndShow = 0;
    BallControll::posEnd = {0, -6.22f};
    BallControll::duplicate = 1;
  }

  /// Runs n frames of exactly one fixed step each.
  static void Steps(int n) { Frames(n, kStep); }

  /// The world position of grid cell (row, column) as the level scene lays it out.
  static engine::Vector2 Cell(int row, int column) {
    return {4 * PlayTemplates::kCellPitch - column * PlayTemplates::kCellPitch,
            BoardGeometry::kBoardMiddleY + (row - 4) * PlayTemplates::kCellPitch};
  }
  static int Index(int row, int column) { return 9 * row + column; }

  /// Sets a cell of the board lists, growing them with empty cells as needed.
  static void SetCell(int index, int code, int value) {
    if (static_cast<int>(GameControll::keysDim.size()) <= index) {
      GameControll::keysDim.resize(index + 1, 0);
      GameControll::valuesDim.resize(index + 1, 0);
    }
    GameControll::keysDim[index] = code;
    GameControll::valuesDim[index] = value;
  }

  /// Takes an object for a cell from the pool of its code, writes the cell, places it on the
  /// grid with its value and index, and activates it, as the controller's spawning does.
  template <class T>
  T* Spawn(int code, int row, int column, int value = 0) {
    const int index = Index(row, column);
    SetCell(index, code, value);
    engine::GameObject* object = manager->PoolForCode(code)->GetPooledObject();
    object->transform().SetPosition(Cell(row, column));
    T* component = object->GetComponent<T>();
    component->stt = index;
    if constexpr (requires { component->value; }) component->value = value;
    object->SetActive(true);
    return component;
  }

  /// Launches a ball from the ball pool at a position along a direction, as the volley does.
  BallControll* Launch(engine::Vector2 at, engine::Vector2 direction) {
    engine::GameObject* ball = manager->ballPooler->GetPooledObject();
    ball->transform().SetPosition(at);
    BallControll::direction = direction;
    ball->SetActive(true);
    return ball->GetComponent<BallControll>();
  }

  /// Active objects of one pool.
  int ActiveIn(const engine::Handle<ObjectPooler>& pool) const {
    return static_cast<int>(pool->ActiveObjects().size());
  }

  ObjectPoolerManager* manager = nullptr;
};
