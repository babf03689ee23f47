// The configuration object as the start scene runs it: its start reads the shipped tables through
// the resources, then hands over to GameData's load and save of the record; lookups follow the
// player's language.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/Configure.h"
#include "config/LogCapture.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/runtime/Engine.h"
#include "player/GameData.h"

namespace {

namespace fs = std::filesystem;

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One start scene with its GameData and Configure objects, over a fresh data directory; the record
// loads once the tables are read, as the start scene hands over.
class ConfigureTest : public ::testing::Test {
 protected:
  void StartScene(const std::string& assetsDir) {
    // The process id and the test name keep tests that run at the same time out of each other's
    // directory.
    dataDir = fs::temp_directory_path() / ("qz_config_test_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a directory of this name, and an old record in it
    // would not be a new player's.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    engine::EngineConfig config;
    config.assetsDir = assetsDir;
    config.dataDir = dataDir.string();
    engine::Engine::Init(config);
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    configure = engine::GameObject::Create("Configure")->AddComponent<Configure>();
    // Must be set before the tick below, in which the tables are read and the record is loaded.
    // The tests look at both right after StartScene.
    configure->onTablesRead = [] { GameData::instance->GetPlayerData(); };
    engine::Engine::Tick(1.0f / 60);
  }
  void TearDown() override {
    // The engine goes down first, so that its data directory is not deleted while it is still
    // running.
    engine::Engine::Shutdown();
    fs::remove_all(dataDir);
  }

  // As a member it exists before StartScene runs, so errors from the first reading of the tables
  // are caught too.
  LogCapture log;
  fs::path dataDir;
  // Null until StartScene has run, so each test calls that first.
  Configure* configure = nullptr;
};

TEST_F(ConfigureTest, StartReadsTheTablesThenLoadsAndSavesTheRecord) {
  StartScene(QZ_ASSETS_DIR);
  ASSERT_EQ(Configure::instance.get(), configure);
  EXPECT_FALSE(configure->LanguageDic.empty());
  EXPECT_FALSE(Configure::achieveCfg.empty());
  EXPECT_FALSE(Configure::missionCfg.empty());
  EXPECT_FALSE(Configure::ballCfg.empty());

  // The new player's daily missions come from the mission table, so it was read first.
  ASSERT_TRUE(GameData::instance && GameData::instance->playerData);
  const MsgStateMap& missions = GameData::instance->playerData->Missions;
  ASSERT_EQ(missions.size(), Configure::missionCfg.size());
  // Walks the missions and the table in step, so ids and order must both agree. The ASSERT on the
  // sizes keeps state from running past the end.
  auto state = missions.begin();
  for (const auto& [id, cfg] : Configure::missionCfg) EXPECT_EQ((state++)->first, id);
  GameData::FlushSave();  // the writer thread may still be at it
  EXPECT_TRUE(fs::exists(GameData::SavePath()));
  // The message is evaluated only on failure, when there is a first error to show.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ConfigureTest, LookupFollowsThePlayersLanguage) {
  StartScene(QZ_ASSETS_DIR);
  // The last case expects the key itself back, which is also what a text without an entry gives in
  // every language tried.
  const struct {
    int language;
    const char* yes;
  } cases[] = {{0, "Yes"}, {1, "是"}, {4, "Ja"}, {8, "Да"}, {9, "Yes"}};
  for (const auto& c : cases) {
    configure->SetLanguage(c.language);
    EXPECT_EQ(configure->GetLanguageTxt("Yes"), c.yes) << "language " << c.language;
    EXPECT_EQ(configure->GetLanguageTxt("no such text"), "no such text");
  }
}

TEST_F(ConfigureTest, ExtraBallsOfferReadsEnglishInTheSourceLanguage) {
  StartScene(QZ_ASSETS_DIR);
  // The key is Chinese. In language 0 the plain lookup hands back the key, so a caller that wants
  // English there passes its own caption to GetLanguageTxtOr.
  const std::string key = "看广告额外领取30个球";
  const std::string caption = "Get 30 extra balls from ads";
  configure->SetLanguage(0);
  EXPECT_EQ(configure->GetLanguageTxt(key), key);  // the lookup rule itself is unchanged
  EXPECT_EQ(configure->GetLanguageTxtOr(key, caption), caption);
  // In another language both lookups must agree and differ from the key, so a missing translation
  // fails the last check.
  configure->SetLanguage(3);
  EXPECT_EQ(configure->GetLanguageTxtOr(key, caption), configure->GetLanguageTxt(key));
  EXPECT_NE(configure->GetLanguageTxtOr(key, caption), key);
}

TEST_F(ConfigureTest, AchievementTiersByType) {
  StartScene(QZ_ASSETS_DIR);
  const std::vector<AchiebeInfo>* tiers = Configure::GetAchieveByType(static_cast<int>(AchieveType::ShootNum));
  ASSERT_NE(tiers, nullptr);
  // Comparing addresses shows that the result points into the table itself and is not a copy.
  EXPECT_EQ(tiers, &Configure::achieveCfg.at(static_cast<int>(AchieveType::ShootNum)).List);
  EXPECT_TRUE(log.errors.empty());

  // A type without tiers gives null, so callers must check for it; the one log line ends in the
  // type's number.
  EXPECT_EQ(Configure::GetAchieveByType(static_cast<int>(AchieveType::UseFiftyNum)), nullptr);
  EXPECT_EQ(log.errors, std::vector<std::string>{"get achievement config error 9"});
}

// Each reader starts from a fresh map: reading again must not append the language rows twice.
TEST_F(ConfigureTest, ReadingAgainReplacesEveryTable) {
  StartScene(QZ_ASSETS_DIR);
  // The counts are taken before the second reading; appended rows would make the "Shop" entry
  // longer.
  std::size_t columns = configure->LanguageDic.at("Shop").size();
  std::size_t balls = Configure::ballCfg.size();
  configure->LoadTables();
  EXPECT_EQ(configure->LanguageDic.at("Shop").size(), columns);
  EXPECT_EQ(Configure::ballCfg.size(), balls);
}

TEST_F(ConfigureTest, SecondConfigureDestroysItself) {
  StartScene(QZ_ASSETS_DIR);
  engine::GameObject* second = engine::GameObject::Create("Configure2");
  second->AddComponent<Configure>();
  // The handle is taken before the tick and turns false once the object is gone; the raw pointer
  // must not be used after that.
  engine::Handle<engine::GameObject> secondHandle(second);
  engine::Engine::Tick(1.0f / 60);
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(Configure::instance.get(), configure);
}

TEST_F(ConfigureTest, MissingTablesAreLoggedAndLeftEmpty) {
  // The directory exists but holds nothing, so all four tables are missing at once.
  fs::path emptyAssets = fs::temp_directory_path() / ("qz_config_test_no_assets_" + std::to_string(getpid()));
  fs::create_directories(emptyAssets);
  StartScene(emptyAssets.string());
  // Looks for each line among the errors instead of comparing the whole list, so other errors and
  // their order do not matter here.
  for (const char* line : {"read language config error missing resource Config/language",
                           "read achievement config error missing resource Config/achievement",
                           "read mission config error missing resource Config/mission",
                           "read ball config error missing resource Config/shop_ball"})
    EXPECT_TRUE(HasLine(log.errors, line)) << line;
  EXPECT_TRUE(configure->LanguageDic.empty());
  EXPECT_TRUE(Configure::missionCfg.empty());
  // With no language rows the lookup still gives back the key, so captions stay readable.
  EXPECT_EQ(configure->GetLanguageTxt("Shop"), "Shop");
  EXPECT_TRUE(GameData::instance->playerData) << "the record still loads";
  fs::remove_all(emptyAssets);
}

// Needs no scene, since these are static values. Writing out the numbers means that a change to a
// price or reward has to be made here as well.
TEST(ConfigureConstantsTest, EconomyValues) {
  EXPECT_EQ(Configure::EndGamePlayAddAddGolds, 50);
  EXPECT_EQ(Configure::FirstThreeStarAward, 10);
  EXPECT_EQ(Configure::ShopAdAddGolds, 50);
  EXPECT_EQ(Configure::ContinueGolds, 100);
  EXPECT_EQ(Configure::GoodsDefaultCount, 1);
  // The prices are looked up by the goods index constants, so there must be one for each index
  // below GOODS_MAX_COUNT.
  EXPECT_EQ(Configure::goodsPrice.size(), static_cast<std::size_t>(Configure::GOODS_MAX_COUNT));
  EXPECT_EQ(Configure::goodsPrice[Configure::BOMB_INDEX], 75);
  EXPECT_EQ(Configure::goodsPrice[Configure::MULTIPLE_INDEX], 50);
  EXPECT_EQ(Configure::goodsPrice[Configure::LANDMINE_INDEX], 100);
  EXPECT_FALSE(Configure::EndlessMode);
}

}  // namespace
