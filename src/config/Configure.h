#pragma once
// The configuration singleton: the mission, achievement and ball-skin tables, the economy
// constants, the mode flag and the translation table. One object in the start scene that lives
// for the whole process; its Start reads every table and then has GameData load the player record.
#include <array>
#include <string>
#include <vector>

#include "config/ConfigTableReader.h"
#include "config/LanguageTable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Configure : public engine::Component {
 public:
  static engine::Handle<Configure> instance;

  // Tables, keyed by TypeId, Id and BallId; walked in file order. Read-only after start-up.
  static inline AchieveTable achieveCfg;
  static inline MissionTable missionCfg;
  static inline BallTable ballCfg;

  // Economy.
  static inline int EndGamePlayAddAddGolds = 50;  // coins for the ad on the level result panel
  static inline int FirstThreeStarAward = 10;     // coins the first time a level gets three stars
  static inline int ShopAdAddGolds = 50;          // coins for the shop's free-coins ad
  static inline int ContinueGolds = 100;          // price of continuing a lost game
  static inline int GoodsDefaultCount = 1;        // each goods count of a new player
  static constexpr int GOODS_MAX_COUNT = 3;
  static constexpr int BOMB_INDEX = 0;
  static constexpr int MULTIPLE_INDEX = 1;
  static constexpr int LANDMINE_INDEX = 2;
  /// Price of one booster use bought on the spot, by goods index.
  static inline std::array<int, GOODS_MAX_COUNT> goodsPrice{75, 50, 100};

  /// True while an endless play scene runs; tells balls, bricks and screens which controller to use.
  static inline bool EndlessMode = false;

  /// The translation table (see LanguageTable).
  LanguageMap LanguageDic;

  static constexpr const char* kLanguagePath = "Config/language";
  static constexpr const char* kAchievementPath = "Config/achievement";
  static constexpr const char* kMissionPath = "Config/mission";
  static constexpr const char* kBallPath = "Config/shop_ball";

  /// Becomes the singleton and survives scene loads, or destroys a second copy.
  void Awake() override;
  /// Reads the tables, then loads the player record and saves it when the load changed it.
  void Start() override;
  /// Reads, in this order, the translation, achievement, mission and ball tables from resources.
  void LoadTables();

  /// The text of str in the player's language; str itself when there is none.
  std::string GetLanguageTxt(const std::string& str) const;
  /// The translation of key, or of fallback when the lookup gives key back unchanged. The level's
  /// extra-balls offer uses it: its key is Chinese, so the source language shows the English caption.
  std::string GetLanguageTxtOr(const std::string& key, const std::string& fallback) const;
  /// The tiers of achievement type tid; nullptr (and an error line) when the table has none.
  static const std::vector<AchiebeInfo>* GetAchieveByType(int tid);

 private:
  static int PlayerLanguage();
  void LoadPlayerRecord();
};
