// The tables that ship in assets/Config: they load without a single error line, cover every mission
// and achievement the game reports, price the skins on a sensible ladder, and translate every text
// the game passes through the lookup into every language column.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/AchieveType.h"
#include "config/ConfigTableReader.h"
#include "config/LanguageTable.h"
#include "config/LogCapture.h"
#include "config/MissType.h"

namespace {

constexpr std::size_t kLanguageColumns = 9;  // the source text and eight languages

std::string ReadAsset(const std::string& name) {
  std::ifstream file(std::string(QZ_ASSETS_DIR) + "/Config/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every source text that the play objects and screens pass through the lookup themselves; the
// table keys (mission, achievement and skin names) are checked from the tables.
const char* const kShownTexts[] = {
    // level and endless play
    "Tips",
    "Adjust the angle and launch",
    "Touch to start",
    "Stage",
    "Best",
    "Score",
    "看广告额外领取30个球",
    "Get 30 extra balls from ads",
    // continue offer and result panel
    "Keep playing?",
    "Clear 3 lines",
    "Win",
    "Lose",
    "Rewards by Ads",
    "Next",
    // pause panel and confirmations
    "Menu",
    "Retry",
    "Continue",
    "Sound On",
    "Sound Off",
    "Do you want to exit?",
    "Do you want to exit and replay ?",
    "Yes",
    "No",
    "Pause",
    "How to play",
    // how-to-play captions
    "Touch and drag to aim, then let go to launch every ball",
    "Balls bounce off the walls and the ceiling",
    "A triangle's slope turns a ball to the side",
    "Each hit takes 1 off a brick's number; at 0 it breaks",
    "Catch a +1 ring: every volley after it has one more ball",
    "A laser hits its whole row or column; the spinner sends a ball a new way",
    "A blast brick clears its row, its column, both, or the bricks around it",
    "Bomb: every brick loses a quarter. Multiple: 50 more balls. Landmine: the lowest row blows up",
    "Points fill the star bar; a brick that reaches the bottom line ends the game",
    // main menu
    "Shop",
    "Theme",
    "Challenge",
    "Battle",
    "Hundred ball",
    "Receive",
    // missions, achievements, daily award
    "Task",
    "Today's task has been completed, refresh at 00:00 every day",
    "Daily",
    "Achievement",
    "Claim all",
    "Received",
    "GO",
    "Daily Award",
    // shop and item dialogs
    "Store",
    "Coin",
    "Ball",
    "Free",
    "Hurt",
    "Score Addition",
    "Used",
    "Use",
    "Sights",
    "50 golden sights are obtained, and the probability of 3-star trajectory prediction is increased by 30%.",
    "50 silver sights are obtained, and the probability of 3-star trajectory prediction is increased by 30%.",
    "Number",
    "Super Quellzor",
    "Quellzor",
    "Add 50 balls in each game within 30 minutes, and increase the 3-star probability by 30%",
    "Add 20 balls in each game within 30 minutes, and increase the 3-star probability by 30%",
    "Effective Time",
    "x50",
    "Buy",
    // settings, language and rate dialogs
    "Setting",
    "Language",
    "English",
    "Sound",
    "Cloud Sync",
    "Cloud Login",
    "Rate Us",
    "Share",
    "Rate",
    "Enjoying Super Quellzor?",
    "Give us a 5 star review.",
};

class ShippedTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    languageText = ReadAsset("language.txt");
    language = LanguageTable::Read(languageText);
    achievements = ConfigTableReader::ReadAchievement(ReadAsset("achievement.txt"));
    missions = ConfigTableReader::ReadMission(ReadAsset("mission.txt"));
    balls = ConfigTableReader::ReadBall(ReadAsset("shop_ball.txt"));
  }

  // The table keys shown through the lookup: titles, descriptions, skin names.
  std::vector<std::string> TableKeys() const {
    std::vector<std::string> keys;
    for (const auto& [id, m] : missions) keys.insert(keys.end(), {m.Title, m.Desc});
    for (const auto& [id, a] : achievements) keys.insert(keys.end(), {a.Title, a.Desc});
    for (const auto& [id, b] : balls) keys.push_back(b.Name);
    return keys;
  }

  LogCapture log;
  std::string languageText;
  LanguageMap language;
  AchieveTable achievements;
  MissionTable missions;
  BallTable balls;
};

TEST_F(ShippedTablesTest, LoadWithoutAnErrorLine) {
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
  EXPECT_FALSE(achievements.empty());
  EXPECT_FALSE(missions.empty());
  EXPECT_FALSE(balls.empty());
}

TEST_F(ShippedTablesTest, EveryReportedMissionHasAReachableTarget) {
  for (MissType t : {MissType::SeeAd, MissType::PlayGame, MissType::GetStars, MissType::Online}) {
    SCOPED_TRACE(static_cast<int>(t));
    auto it = missions.find(static_cast<int>(t));
    ASSERT_NE(it, missions.end());
    EXPECT_GT(it->second.Num, 0);
    EXPECT_GT(it->second.AddGolds, 0);
  }
  // An ad completes its mission at once with progress 1, so its target must be 1 to read "1/1".
  EXPECT_EQ(missions.at(static_cast<int>(MissType::SeeAd)).Num, 1);
  // No mission that nothing in the game ever advances.
  EXPECT_FALSE(missions.contains(static_cast<int>(MissType::Share)));
  for (const auto& [id, m] : missions) EXPECT_TRUE(id >= 1 && id <= 5) << id;
}

TEST_F(ShippedTablesTest, EveryReportedAchievementHasAGrowingLadder) {
  const AchieveType reported[] = {
      AchieveType::GameTime,       AchieveType::HorizontalNum,
      AchieveType::ClassicNum,     AchieveType::AddBallsNum,
      AchieveType::ThreeStarsPass, AchieveType::SmallBallsNum,
      AchieveType::UseBackItemNum, AchieveType::ShootNum,
      AchieveType::UnlockLevel,    AchieveType::UseGoldAimAssistNum,
      AchieveType::RewardAdNum,    AchieveType::UseBombNum,
      AchieveType::UseLandmineNum, AchieveType::UseMultipleNum,
      AchieveType::Rate,           AchieveType::UseClearThree,
  };
  for (AchieveType t : reported)
    EXPECT_TRUE(achievements.contains(static_cast<int>(t))) << "no row for type " << static_cast<int>(t);

  std::set<int> tierIds;
  for (const auto& [typeId, a] : achievements) {
    SCOPED_TRACE(a.Title);
    EXPECT_TRUE(typeId >= 1 && typeId <= 19);
    ASSERT_FALSE(a.List.empty());
    for (std::size_t k = 0; k < a.List.size(); ++k) {
      const AchiebeInfo& tier = a.List[k];
      EXPECT_TRUE(tierIds.insert(tier.Id).second) << "tier id " << tier.Id << " used twice";
      EXPECT_GT(tier.Num, 0);
      EXPECT_GT(tier.AddGolds, 0);
      if (k > 0) {
        EXPECT_GT(tier.Num, a.List[k - 1].Num);
        EXPECT_GE(tier.AddGolds, a.List[k - 1].AddGolds);
      }
    }
  }
}

TEST_F(ShippedTablesTest, SkinsClimbAPriceLadderOfDamageAndScore) {
  EXPECT_GE(balls.size(), 12u);
  ASSERT_TRUE(balls.contains(1));
  EXPECT_NE(balls.at(1).GetType, 4) << "every player owns skin 1; it is not for sale";

  std::vector<BallCfg> forSale;
  int discounted = 0;
  for (const auto& [id, b] : balls) {
    SCOPED_TRACE(b.Name);
    EXPECT_GE(b.Hurt, 1);
    EXPECT_GE(b.ScoreAddition, 0);
    if (id == 1) continue;
    EXPECT_EQ(b.GetType, 4);
    EXPECT_GT(b.GetVal, 0);
    // The caption shows GetVal and the purchase charges its whole part: they must agree.
    EXPECT_EQ(b.GetVal, static_cast<float>(static_cast<int>(b.GetVal)));
    if (!b.Discountlabel.empty()) {
      ++discounted;
      EXPECT_GT(std::stof(b.OriginalVal), b.GetVal) << "a discount shows a higher former price";
    }
    forSale.push_back(b);
  }
  EXPECT_GE(discounted, 1);
  std::sort(forSale.begin(), forSale.end(), [](const BallCfg& a, const BallCfg& b) { return a.GetVal < b.GetVal; });
  for (std::size_t k = 1; k < forSale.size(); ++k) {
    SCOPED_TRACE(forSale[k].Name);
    EXPECT_GE(forSale[k].Hurt, forSale[k - 1].Hurt);
    EXPECT_GT(forSale[k].Hurt * 1000 + forSale[k].ScoreAddition,
              forSale[k - 1].Hurt * 1000 + forSale[k - 1].ScoreAddition)
        << "a dearer skin must be better";
  }
}

TEST_F(ShippedTablesTest, EveryLanguageRowHasEveryColumnFilled) {
  EXPECT_FALSE(languageText.ends_with('\n')) << "a final line feed adds an empty row";
  EXPECT_EQ(languageText.find('\r'), std::string::npos) << "carriage returns would end up in the texts";
  for (const auto& [key, texts] : language) {
    SCOPED_TRACE(key);
    ASSERT_EQ(texts.size(), kLanguageColumns) << "a missing column, or the key on two rows";
    for (const std::string& text : texts) EXPECT_FALSE(text.empty());
  }
}

TEST_F(ShippedTablesTest, EveryShownTextHasARow) {
  for (const char* text : kShownTexts) EXPECT_TRUE(language.contains(text)) << text;
  for (const std::string& key : TableKeys()) EXPECT_TRUE(language.contains(key)) << key;
}

// Descriptions get every capital X replaced by the target: each translation must keep exactly the
// placeholders of its key, and no other capital X.
TEST_F(ShippedTablesTest, TranslationsKeepTheTargetPlaceholder) {
  for (const std::string& key : TableKeys()) {
    auto row = language.find(key);
    if (row == language.end()) continue;  // reported by EveryShownTextHasARow
    long placeholders = std::count(key.begin(), key.end(), 'X');
    for (const std::string& text : row->second)
      EXPECT_EQ(std::count(text.begin(), text.end(), 'X'), placeholders) << key << " -> " << text;
  }
}

// Only the source language falls back to the English caption; every other column has its own.
TEST_F(ShippedTablesTest, ExtraBallsOfferIsTranslatedInEveryLanguage) {
  const std::string key = "看广告额外领取30个球";
  const std::string caption = "Get 30 extra balls from ads";
  EXPECT_EQ(LanguageTable::LookupOr(language, key, caption, 0), caption);
  for (int id = 1; id < static_cast<int>(kLanguageColumns); ++id) {
    EXPECT_EQ(LanguageTable::LookupOr(language, key, caption, id), LanguageTable::Lookup(language, caption, id))
        << "language " << id << ": the offer and the HUD caption should read alike";
    EXPECT_NE(LanguageTable::Lookup(language, caption, id), caption) << "language " << id;
  }
}

}  // namespace
