// The dialog presenter: a dialog opens inside the screen that asked for it, at scale 1 and the
// parent's origin whatever its template made, and a dialog this build lacks logs once and opens
// nothing.
#include "engine/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "feedback/GameManager.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class DialogPresenter : public EngineTest {};

TEST_F(DialogPresenter, OpensTheDialogCoveringItsParent) {
  engine::Resources::RegisterTemplate("Prefab/shop", [](Transform* parent) {
    GameObject* shop = GameObject::Create("shop", parent);
    shop->transform().SetLocalScale({2, 2, 2});
    shop->transform().SetLocalPosition({30, -40, 0});
    return shop;
  });
  GameObject* hud = GameObject::Create("GameHud");
  GameObject* shop = GameManager::getInstance()->ShowUI("Prefab/shop", hud);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->transform().parent(), &hud->transform());
  EXPECT_EQ(shop->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(shop->transform().localPosition(), (Vector3{0, 0, 0}));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(DialogPresenter, ADialogMissingFromThisBuildOpensNothingAndLogsOnce) {
  GameObject* hud = GameObject::Create("GameHud");
  EXPECT_EQ(GameManager::getInstance()->ShowUI("Prefab/mission", hud), nullptr);
  EXPECT_EQ(hud->transform().childCount(), 0);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("Prefab/mission"), std::string::npos);
}

}  // namespace
