// Bricks and pickups on a small board of their own: the colour rule and the label, hits and
// double strength, breaking, blasts and their chains, laser beams, extra-ball pickups, spinners
// and the removers of layer 17.
#include <string>

#include "PlayFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "play/BrokenControl.h"
#include "play/Item.h"
#include "play/ItemLaser.h"
#include "play/ItemPlusBall.h"
#include "play/ItemXoay.h"

using engine::Vector2;

namespace {

// The colour picture a brick shows, by the name of its Item field.
std::string Shown(const Item& item) {
  const engine::Texture* t = item.sprite->sprite.texture;
  // The match is by texture pointer, so a name is unambiguous only while the eight textures
  // differ; SetUp checks that before each test.
  const std::pair<const engine::Sprite*, const char*> pictures[] = {{&item.red, "red"},
                                                                    {&item.blue, "blue"},
                                                                    {&item.green, "green"},
                                                                    {&item.purple, "purple"},
                                                                    {&item.orange, "orange"},
                                                                    {&item.pink, "pink"},
                                                                    {&item.lightYellow, "lightYellow"},
                                                                    {&item.yellow, "yellow"}};
  for (const auto& [sprite, name] : pictures)
    if (sprite->texture == t) return name;
  // No expected name equals this, so a brick with a foreign texture fails the comparison and shows
  // up in the message.
  return "?";
}

std::string Label(const Item& item) { return item.text->text; }

}  // namespace

// Tests place bricks by code, row, column and value, then compare two records of the outcome: the
// object itself (value, label, picture, active or not) and the static key and value lists that
// describe the board's cells.
class BrickTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // The colour rule can only be seen if the eight pictures are there and differ.
    Item* probe = Spawn<Item>(1, 0, 0, 1);
    const engine::Sprite* all[] = {&probe->red,    &probe->blue, &probe->green,       &probe->purple,
                                   &probe->orange, &probe->pink, &probe->lightYellow, &probe->yellow};
    // Each picture is compared with the ones before it, which covers every pair once. A fatal
    // failure in SetUp makes googletest skip the test body, so a missing picture is reported here
    // and not as a wrong colour.
    for (int i = 0; i < 8; ++i) {
      ASSERT_NE(all[i]->texture, nullptr) << "brick picture " << i << " missing from assets/Sprites";
      for (int j = 0; j < i; ++j) ASSERT_NE(all[i]->texture, all[j]->texture);
    }
    probe->gameObject().SetActive(false);
  }

  static bool Active(const engine::Component* c) { return c->gameObject().activeSelf(); }
  // at() throws for an index outside the list, so a wrong cell fails the test instead of reading
  // stray memory.
  static int Key(int row, int column) { return GameControll::keysDim.at(Index(row, column)); }
  static int Value(int row, int column) { return GameControll::valuesDim.at(Index(row, column)); }
};

TEST_F(BrickTest, ColourFollowsTheValueModEightAndTheLabelShowsIt) {
  // Remainders 0 to 7 stand for red, blue, green, purple, orange, pink, lightYellow and yellow.
  // For example 13 leaves 5, pink, and 100 leaves 4, orange.
  const struct {
    int value;
    const char* picture;
  } cases[] = {{13, "pink"},       {8, "red"},    {1, "blue"},     {11, "purple"}, {0, "red"},
               {6, "lightYellow"}, {7, "yellow"}, {100, "orange"}, {2, "green"},   {3, "purple"}};
  for (const auto& c : cases) {
    Item* item = Spawn<Item>(1, 1, 1, c.value);
    EXPECT_EQ(Shown(*item), c.picture) << "value " << c.value;
    EXPECT_EQ(Label(*item), std::to_string(c.value));
    EXPECT_EQ(item->colorValue, c.value % 8);
    item->gameObject().SetActive(false);
  }
}

TEST_F(BrickTest, ANegativeValueKeepsThePictureWithItsSignedRemainder) {
  Item* item = Spawn<Item>(1, 1, 1, 5);
  ASSERT_EQ(Shown(*item), "pink");
  // Writing the field does not redraw anything, so the colour and the label are refreshed by hand.
  // In C++ -3 % 8 is -3, which is none of the remainders 0 to 7, and the pink that 5 gave stays.
  item->value = -3;
  item->SetColor();
  item->ShowValue();
  EXPECT_EQ(item->colorValue, -3);
  EXPECT_EQ(Shown(*item), "pink");
  EXPECT_EQ(Label(*item), "-3");
}

TEST_F(BrickTest, AHitLowersTheNumberRecolorsAndStoresItInTheCell) {
  // From 9 to 8 the remainder goes from 1 to 0, so a single hit must change the picture as well as
  // the number.
  Item* item = Spawn<Item>(1, 2, 3, 9);
  ASSERT_EQ(Shown(*item), "blue");
  item->TakeDamage();
  EXPECT_EQ(item->value, 8);
  EXPECT_EQ(Label(*item), "8");
  EXPECT_EQ(Shown(*item), "red");
  EXPECT_EQ(Key(2, 3), 1);
  EXPECT_EQ(Value(2, 3), 8);
  EXPECT_TRUE(Active(item));
  EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 1) << "a square shows the square hit flash";
}

TEST_F(BrickTest, ARepeatHitReplaysTheBricksOwnFlashInsteadOfStackingAnother) {
  // A volley hits one brick dozens of times a second; each stacked flash costs a full draw.
  Item* item = Spawn<Item>(1, 2, 3, 90);
  // Both bricks start at 90, so no hit in this test breaks one and adds effects of its own.
  Item* other = Spawn<Item>(1, 2, 5, 90);
  item->TakeDamage();
  Steps(5);
  item->TakeDamage();
  EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 1);
  Steps(5);  // past the first flash's life, not the replay's
  EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 1) << "the replay lives its full life from the second hit";
  other->TakeDamage();
  EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 2) << "another brick shows a flash of its own";
  Steps(15);
  ASSERT_EQ(ActiveIn(manager->effectTouchSquarePooler), 0);
  // Hidden flashes go back to the pool: the first brick's old one may now show for the other.
  other->TakeDamage();
  // The order matters. The other brick is hit first and may be handed the flash this one used
  // before; if this brick then replayed it without checking whose it is now, one flash would show
  // instead of two.
  item->TakeDamage();
  EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 2) << "a flash taken by another brick stays with it";
}

TEST_F(BrickTest, DoubleStrengthBecomesAPlainSquareAtItsFirstHit) {
  // The controller gives a code-2 cell of value 5 the number 10.
  Item* item = Spawn<Item>(2, 0, 4, 10);
  // The cell holds the undoubled 5 while the brick carries 10, so the check for 9 below proves
  // that the hit stores the brick's own number.
  GameControll::valuesDim[Index(0, 4)] = 5;
  ASSERT_TRUE(item->doubleBorder->activeSelf()) << "the inner border shows double strength";
  item->TakeDamage();
  EXPECT_EQ(Label(*item), "9");
  // Key and value have to change together: 9 left under code 2 would stand for a brick of 18.
  EXPECT_EQ(Key(0, 4), 1);
  EXPECT_EQ(Value(0, 4), 9);
  EXPECT_FALSE(item->doubleBorder->activeSelf());
  item->TakeDamage();
  EXPECT_EQ(Key(0, 4), 1);
  EXPECT_EQ(Value(0, 4), 8);
}

TEST_F(BrickTest, TheTrianglesShowTheirOwnHitFlash) {
  // Each triangle code is paired with the manager's pool for its flash, held as a pointer to
  // member, so one loop body can check all four.
  const struct {
    int code;
    engine::Handle<ObjectPooler> ObjectPoolerManager::*flash;
  } cases[] = {{3, &ObjectPoolerManager::effectTouchTgblPlooer},
               {4, &ObjectPoolerManager::effectTouchTgbrPooler},
               {5, &ObjectPoolerManager::effectTouchTgtrPooler},
               {6, &ObjectPoolerManager::effectTouchTgtlPlooer}};
  for (const auto& c : cases) {
    Item* item = Spawn<Item>(c.code, 3, 3, 4);
    item->TakeDamage();
    EXPECT_EQ(ActiveIn(manager->*c.flash), 1) << "code " << c.code;
    EXPECT_EQ(ActiveIn(manager->effectTouchSquarePooler), 0);
    EXPECT_EQ(Label(*item), "3");
    // Waiting here also empties the pool before the next code is tried.
    Steps(15);  // the flash hides itself
    EXPECT_EQ(ActiveIn(manager->*c.flash), 0);
    item->gameObject().SetActive(false);
  }
}

TEST_F(BrickTest, AtZeroTheBrickBreaksWithAPopupThatRisesAndHides) {
  Item* item = Spawn<Item>(1, 4, 4, 1);
  item->TakeDamage();
  EXPECT_FALSE(Active(item));
  EXPECT_EQ(Key(4, 4), 0);
  ASSERT_EQ(ActiveIn(manager->brokenPooler), 1);
  engine::GameObject* broken = manager->brokenPooler->ActiveObjects()[0];
  EXPECT_EQ(Vector2(broken->transform().position()), Cell(4, 4));
  auto* popup = broken->GetComponent<BrokenControl>()->txtScore.get();
  // The height is local to the break effect, so it starts at 0 wherever the brick stood.
  EXPECT_EQ(popup->transform().localPosition().y, 0);
  Frames(30);
  // The popup climbs half a unit per second, which after 30 frames is 15 times the length of a
  // frame.
  EXPECT_NEAR(popup->transform().localPosition().y, 0.5f * 30 * kFrame, 1e-3);
  Frames(35);
  EXPECT_EQ(ActiveIn(manager->brokenPooler), 0) << "the break effect hides after a second";
}

TEST_F(BrickTest, ThePercentageHitRoundsUp) {
  // The share taken is rounded up, not what remains: 25% of 7 is 1.75, so 2 go and 5 stay; 25% of
  // 10 is 2.5, so 3 go and 7 stay. For 4 and 100 the share is whole.
  const struct { int before, after; } cases[] = {{7, 5}, {3, 2}, {4, 3}, {10, 7}, {100, 75}};
  for (const auto& c : cases) {
    Item* item = Spawn<Item>(1, 5, 5, c.before);
    item->SkillDamage(25);
    EXPECT_EQ(item->value, c.after) << "from " << c.before;
    EXPECT_TRUE(Active(item));
    item->gameObject().SetActive(false);
  }
  // Rounding up explains the 1, but not the 2: a quarter of 2 is 0.5, which would take 1 and leave
  // 1. The expected 0 is a rule of its own for the smallest bricks.
  for (int small : {1, 2}) {
    Item* item = Spawn<Item>(1, 5, 5, small);
    item->SkillDamage(25);
    EXPECT_EQ(item->value, 0);
    EXPECT_FALSE(Active(item)) << small << " breaks";
  }
}

TEST_F(BrickTest, ARowBlastBreaksItsRowAndAColumnBlastBrickInItChainsOn) {
  // Row 2 full of strong bricks, a row blast at column 4 and a column blast at column 7; column 7
  // has bricks above and below; a brick off both lines must survive.
  for (int c = 0; c < 9; ++c)
    if (c != 4 && c != 7) Spawn<Item>(1, 2, c, 50);
  // Its value of 1 means that one hit sets the blast off. The column blast brick has 50, so it can
  // go only by being broken outright.
  Item* rowBlast = Spawn<Item>(7, 2, 4, 1);
  Spawn<Item>(8, 2, 7, 50);
  for (int r : {0, 1, 3, 6, 8}) Spawn<Item>(1, r, 7, 50);
  Item* bystander = Spawn<Item>(1, 3, 3, 50);
  rowBlast->TakeDamage();
  // These steps cover both stages: the row blast reaches column 7, and the blast released there
  // then clears that column.
  Steps(4);
  for (int c = 0; c < 9; ++c) EXPECT_EQ(Key(2, c), 0) << "row 2, column " << c;
  for (int r : {0, 1, 3, 6, 8}) EXPECT_EQ(Key(r, 7), 0) << "column 7, row " << r;
  EXPECT_TRUE(Active(bystander));
  EXPECT_EQ(Key(3, 3), 1);
  EXPECT_EQ(bystander->value, 50) << "a blast breaks outright, it does not hit what it misses";
  Steps(20);
  EXPECT_EQ(ActiveIn(manager->effectBoomHorizontalPooler), 0) << "blasts hide themselves";
  EXPECT_EQ(ActiveIn(manager->effectBoomVerticalPooler), 0);
}

TEST_F(BrickTest, TheCrossBlastSweepsRowAndColumnAndTheAreaBlastItsNeighbours) {
  Item* cross = Spawn<Item>(9, 4, 4, 1);
  for (int i = 0; i < 9; ++i) {
    if (i != 4) Spawn<Item>(1, 4, i, 30);
    if (i != 4) Spawn<Item>(1, i, 4, 30);
  }
  // A diagonal neighbour lies in neither the row nor the column, so the cross must spare it. The
  // area blast in the second half takes the same cell.
  Item* corner = Spawn<Item>(1, 5, 5, 30);
  cross->TakeDamage();
  EXPECT_EQ(ActiveIn(manager->effectBoomHorizontalPooler), 1);
  EXPECT_EQ(ActiveIn(manager->effectBoomVerticalPooler), 1);
  Steps(3);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Key(4, i), 0);
    EXPECT_EQ(Key(i, 4), 0);
  }
  EXPECT_TRUE(Active(corner));
  corner->gameObject().SetActive(false);

  // The cross effects get time to disappear before the same cells are filled again, so they cannot
  // break the new bricks.
  Steps(30);
  Item* area = Spawn<Item>(10, 4, 4, 1);
  // A block of five by five around the centre: the 8 bricks next to it must go, the 16 on the rim
  // must stay.
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c)
      if (r != 4 || c != 4) Spawn<Item>(1, r, c, 30);
  // Bom sets the blast off directly, without a hit bringing the brick to zero first.
  area->Bom();
  Steps(3);
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c) {
      const bool neighbour = std::abs(r - 4) <= 1 && std::abs(c - 4) <= 1;
      EXPECT_EQ(Key(r, c), neighbour ? 0 : 1) << "row " << r << " column " << c;
    }
}

TEST_F(BrickTest, ABlastBreakingABlastBrickSpawnsItsBlastToo) {
  Item* first = Spawn<Item>(8, 0, 2, 1);  // column blast
  Spawn<Item>(7, 5, 2, 40);               // a row blast brick in that column
  // Column 8 is out of reach of the blast in column 2, so this brick can fall only to the chained
  // one.
  Item* farInRow = Spawn<Item>(1, 5, 8, 40);
  first->Bom();
  Steps(6);
  EXPECT_EQ(Key(5, 2), 0);
  EXPECT_FALSE(Active(farInRow)) << "the chained row blast reached the end of row 5";
  EXPECT_EQ(Key(5, 8), 0);
}

TEST_F(BrickTest, ARemoverTakesBricksAndPickupsAwayWithoutTouchingTheirCells) {
  Item* brick = Spawn<Item>(1, 1, 0, 12);
  auto* pickup = Spawn<ItemPlusBall>(21, 1, 1, 1);
  auto* laser = Spawn<ItemLaser>(18, 1, 2);
  auto* spinner = Spawn<ItemXoay>(24, 1, 3);
  engine::GameObject* remover = engine::GameObject::Create("Remover");
  remover->SetLayer(PlayLayers::kRemove);
  remover->transform().SetPosition({Cell(1, 2).x + 0.1f, Cell(1, 2).y});
  auto* box = remover->AddComponent<engine::BoxCollider2D>();
  // Five pitches centred near column 2 reach half a pitch beyond columns 0 and 4, and the 0.1
  // shift still leaves the four objects inside. The height of 0.4 keeps the box within row 1.
  box->SetSize({5 * PlayTemplates::kCellPitch, 0.4f});
  box->SetIsTrigger(true);
  Steps(2);
  for (const engine::Component* c : {static_cast<engine::Component*>(brick), static_cast<engine::Component*>(pickup),
                                     static_cast<engine::Component*>(laser), static_cast<engine::Component*>(spinner)})
    EXPECT_FALSE(Active(c)) << c->gameObject().name();
  // The cells keep their codes, unlike after a break, where the key becomes 0.
  EXPECT_EQ(Key(1, 0), 1);
  EXPECT_EQ(Key(1, 1), 21);
  EXPECT_EQ(Key(1, 2), 18);
  EXPECT_EQ(Key(1, 3), 24);
  EXPECT_EQ(ActiveIn(manager->brokenPooler), 0) << "no score, no effect";
  // The pickup went without being collected, so no ball is added.
  EXPECT_EQ(GameControll::otherBall, 0);
}

TEST_F(BrickTest, ABallThroughAnExtraBallPickupAddsOneBallAndEmptiesTheCell) {
  auto* pickup = Spawn<ItemPlusBall>(21, 0, 0, 3);
  EXPECT_EQ(pickup->text->text, "+3");
  const Vector2 at = Cell(0, 0);
  Launch({at.x, at.y - 2}, {0, 1});
  Steps(20);
  EXPECT_FALSE(Active(pickup));
  EXPECT_EQ(GameControll::keysDim[0], 0);
  EXPECT_EQ(GameControll::otherBall, 1) << "level mode: one ball whatever the pickup shows";
  EXPECT_EQ(ActiveIn(manager->effectPlusBallPooler), 1);
}

TEST_F(BrickTest, ALaserFiresAtEveryPassAndLeavesWhenTheVolleyIsBack) {
  auto* laser = Spawn<ItemLaser>(18, 3, 0);
  auto* untouched = Spawn<ItemLaser>(19, 6, 8);
  Item* inRow = Spawn<Item>(1, 3, 6, 20);
  Item* otherRow = Spawn<Item>(1, 4, 6, 20);
  const Vector2 at = Cell(3, 0);
  // Each pass launches another ball, and the brick in the laser's row goes from 20 to 19, 18 and
  // 17.
  for (int pass = 0; pass < 3; ++pass) {
    Launch({at.x, at.y - 1.5f}, {0, 1});
    Steps(25);  // through the laser and on up; the beam of this pass has hidden again
  }
  EXPECT_EQ(inRow->value, 17) << "three passes, three beams, three hits";
  EXPECT_EQ(otherRow->value, 20);
  EXPECT_TRUE(laser->active);
  EXPECT_TRUE(Active(laser)) << "a laser stays for the rest of the volley";
  // Raised by hand in place of the last ball's return. The touched laser leaves and clears its
  // cell.
  BallControll::eventEndTurn.Raise();
  EXPECT_FALSE(Active(laser));
  EXPECT_EQ(Key(3, 0), 0);
  EXPECT_TRUE(Active(untouched)) << "a laser nobody touched stays";
  EXPECT_EQ(Key(6, 8), 19);
  // A second volley end changes nothing for a laser that no ball has passed.
  BallControll::eventEndTurn.Raise();
  EXPECT_TRUE(Active(untouched));
  EXPECT_EQ(BallControll::eventEndTurn.SubscriberCount(), 1) << "only the laser on the board listens";
}

TEST_F(BrickTest, AVerticalBeamRunsDownTheLasersColumn) {
  Spawn<ItemLaser>(19, 4, 2);
  Item* below = Spawn<Item>(1, 0, 2, 5);
  Item* above = Spawn<Item>(1, 8, 2, 5);
  Item* beside = Spawn<Item>(1, 0, 3, 5);
  const Vector2 at = Cell(4, 2);
  // The ball crosses row 4 sideways and meets none of the bricks itself, so the hits in column 2
  // come from the beam. It reaches both ways, to row 0 and to row 8.
  Launch({at.x - 1.5f, at.y}, {1, 0});
  Steps(10);
  EXPECT_EQ(below->value, 4);
  EXPECT_EQ(above->value, 4);
  EXPECT_EQ(beside->value, 5);
}

TEST_F(BrickTest, ASpinnerThatABallPassedLeavesAtTheEndOfTheVolley) {
  auto* spinner = Spawn<ItemXoay>(24, 2, 2);
  auto* idle = Spawn<ItemXoay>(24, 6, 6);
  const Vector2 at = Cell(2, 2);
  Launch({at.x, at.y - 1.5f}, {0, 1});
  Steps(15);
  // A pass sets active but leaves the spinner in place; the end of the volley removes the ones
  // marked this way, and the idle one keeps its code 24.
  EXPECT_TRUE(spinner->active);
  EXPECT_FALSE(idle->active);
  BallControll::eventEndTurn.Raise();
  EXPECT_FALSE(Active(spinner));
  EXPECT_EQ(Key(2, 2), 0);
  EXPECT_TRUE(Active(idle));
  EXPECT_EQ(Key(6, 6), 24);
}
