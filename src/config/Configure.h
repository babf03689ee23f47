#pragma once
// The configuration singleton: the mission, achievement and ball-skin tables, the economy
// constants, the mode flag, the translation table and the player's language. One object in the
// start scene that lives for the whole process; its Start reads every table and then hands over to
// whatever the start scene set in onTablesRead.
#include <array>
#include <functional>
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
  /// Runs at the end of Start, once every table is read.
  std::function<void()> onTablesRead;

  static constexpr const char* kLanguagePath = "Config/language";
  static constexpr const char* kAchievementPath = "Config/achievement";
  static constexpr const char* kMissionPath = "Config/mission";
  static constexpr const char* kBallPath = "Config/shop_ball";

  /// Becomes the singleton and survives scene loads, or destroys a second copy.
  void Awake() override;
  /// Reads the tables, then runs onTablesRead.
  void Start() override;
  /// Reads, in this order, the translation, achievement, mission and ball tables from resources.
  void LoadTables();

  /// The text of str in the player's language; str itself when there is none.
  std::string GetLanguageTxt(const std::string& str) const;
  /// The translation of key, or of fallback when the lookup gives key back unchanged. The level's
  /// extra-balls offer uses it: its key is Chinese, so the source language shows the English caption.
  std::string GetLanguageTxtOr(const std::string& key, const std::string& fallback) const;
  /// The player's language, a device setting read once per process and cached.
  int GetLanguage() const;
  void SetLanguage(int val);
  /// The tiers of achievement type tid; nullptr (and an error line) when the table has none.
  static const std::vector<AchiebeInfo>* GetAchieveByType(int tid);

 private:
  mutable int languageId_ = -1;
};
