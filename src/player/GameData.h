#pragma once
// The player data and economy object: holds the one live player record for the whole process,
// loads it at start-up (the start scene hands it Configure's tables the moment they are read),
// rewrites the save file at the end of every frame that changed it (on the engine's writer
// thread), and offers the wallet, skins, VIP, missions,
// achievements, clocks and awards. One long-lived component in the start scene, reached through
// `instance`.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AchieveType.h"
#include "config/MissType.h"
#include "data/AtomicFile.h"
#include "data/CloudPayload.h"
#include "data/MsgPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/UiEvent.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

struct MissionCfg;
struct AchiebeInfo;

class GameData : public engine::Component {
 public:
  // ---- Object, record and save file ----
  static engine::Handle<GameData> instance;
  /// Current record layout; written into every loaded record.
  static constexpr int DataVersion = 1;
  /// The save file's name inside the data directory.
  static std::string filename;
  /// Set by the cloud sync when the cloud copy was written by a newer record layout.
  static bool needUpdate;
  /// A decompressed cloud copy larger than this is refused: a real record is a few hundred bytes.
  static constexpr size_t MaxDecompressedBytes = CloudPayload::MaxRecordBytes;

  /// Empty until the load; then always present.
  std::optional<MsgPlayer> playerData;
  /// The record's level in progress, made when missing; a scratch one while no record is loaded.
  static MsgNowLevel& NowLevel();
  int BallHurt = 1;
  int ScoreAddition = 1;
  int playGameNum = 0;
  bool IsShowDayAwardUI = false;
  float OnlineTimeTotal = 0;
  /// Raised by SetVip before it saves; the ad wrapper listens to hide the banner for good.
  engine::UiEvent<> OnVipGranted;
  // Filled and used by the shop screen only.
  std::vector<engine::Handle<engine::UiImage>> ShopGoldImageList;
  engine::Handle<engine::UiText> ShopGoldText;
  engine::Handle<engine::Component> uishop;

  void Awake() override;
  /// The record changed in this frame reaches the disk before the object goes.
  void OnDestroy() override;
  /// The running-time counter: one Online mission unit and one GameTime unit per 60 game seconds.
  void Update() override;

  /// Loads the record, applies the new-player defaults, the day rollover and the skin, and saves
  /// the record once. True when the day rolled over. Needs Configure's tables: a new day rebuilds
  /// the missions, the skin's damage comes from the ball table. A save file that cannot be read
  /// or decoded is kept aside under "<filename>.corrupt-YYYYMMDD-HHMMSS"; a missing or unreadable
  /// one makes the load go on from "<filename>.bak" (the record before the last save) when that
  /// decodes (an unreadable .bak is kept aside too), else from the new-player defaults. A record
  /// of a newer DataVersion is copied to "<filename>.newer-..." before it is saved as this one.
  bool GetPlayerData();
  /// Marks the record for saving: at the end of the frame it is encoded once, however often it
  /// changed, and the writer thread rewrites the save file atomically.
  void SavePlayerData();
  /// Encodes the record now if it is due and waits until every save is on disk and reported:
  /// for whoever reads the save file back.
  static void FlushSave();
  /// The encoded record from the save file (flushed first): empty when there is none, nullopt
  /// (and a log line) when the file exists but is not a readable envelope.
  std::optional<std::vector<uint8_t>> GetFile();
  /// Writes the save file from an encoded record and waits for it, replacing a save still due;
  /// false (and a log line) when it failed, the old file then being left whole.
  bool SaveFile(const std::vector<uint8_t>& bytes);
  /// The save file's path: the data directory and filename joined with "/".
  static std::string SavePath();
  /// The last good copy: the record before the last save.
  static std::string BackupPath();

  /// Why the progress is not reaching the disk at the moment, for the notice shown to the player.
  enum class SaveTrouble { None, DiskFull, ReadOnly, Other };
  SaveTrouble GetSaveTrouble() const;

  /// One zlib stream (RFC 1950) at the default level.
  static std::vector<uint8_t> CompressData(const std::vector<uint8_t>& bytes);
  /// nullopt (and a log line) when the bytes are not one whole zlib stream or inflate beyond
  /// MaxDecompressedBytes.
  static std::optional<std::vector<uint8_t>> DecompressData(const std::vector<uint8_t>& bytes);

  /// The compressed record for the cloud; empty when the encoding failed.
  std::vector<uint8_t> LocalUploadGoogle();
  /// Reconciles with a cloud copy: 0 nothing to upload (taken, or nothing to take), 1 upload the
  /// local record, 2 the copy comes from a newer layout, -1 the copy is not a readable zlib
  /// stream or the local file could not be kept aside (nothing changed; the sync stops there and
  /// does not store the account). A record taken is used unchanged but for the best scores: the
  /// same player's two copies keep each level's higher best, and a taken copy that rose is
  /// uploaded again (1). The save file it replaces is kept as "<filename>.before-cloud-YYYYMMDD-HHMMSS".
  int GoogleCoverLocal(const std::vector<uint8_t>& data, bool isCover);

  // ---- Device settings ----
  bool IsPlayAudio();
  void SetPlayAudio(int state);
  bool IsUseGooglePlay();
  void SetUseGooglePlay(int state);
  std::string GetGMail();
  void SetGMail(const std::string& gmail);
  bool IsEvaluate();
  void SetEvaluate();

  // ---- Coins and stars ----
  int GetGolds();
  /// Adds (or takes, when negative, down to 0) coins and saves; animates coinText towards the new
  /// balance when it is active, with the coin flight from startImage when its object has one.
  void AddGolds(int addGolds, engine::UiImage* startImage, engine::UiText* coinText, std::function<void()> close);
  /// False, changing nothing, when fewer than qty coins are held.
  bool ReduceGolds(engine::UiText* coinText, int qty);
  /// Counts coinText from its shown number to coinValue in changeCount steps of spaceTime
  /// seconds; stops the counter that was running.
  void ShowCoin(engine::UiText* coinText, int coinValue, int changeCount, float spaceTime);
  int GetTotalStars();
  void AddTotalStars(int addStars);

  // ---- Aim assist ----
  void AddAimAssist(int addNum);
  void DecAimAssist();
  /// 0 none left, 1 silver (uses left), 2 gold (uses left and VIP).
  int GetAimAssistType();
  int GetAimAssist();

  // ---- Extra-balls bonus ----
  /// 50 (VIP) or 20 while the bonus runs, else 0.
  int GetAddBalls();
  /// Seconds left of the bonus, 0 when it does not run.
  int GetAddBallsTime();
  /// Extends a running bonus by addTime seconds or starts one; the end saturates at the largest
  /// second the record holds.
  bool SetAddBalls(int addTime);
  /// The time left as "MM:SS" (minutes may have more digits), "00:00" when none.
  std::string InitAddBallsLeftTime();

  // ---- Ball skins ----
  bool CheckHaveBall(int ballId);
  void AddBall(int ballId);
  /// Applies the skin in BallShape (see ApplyBallShape), then saves.
  void SetBallShape();
  /// Sprite name of the skin in use (empty, with a log line, when the ball table lacks it).
  std::string GetCurBallShape();

  // ---- VIP ----
  bool IsVip();
  bool IsRemoveAD();
  void SetVip();
  /// The daily VIP goods (one bomb, one landmine); false when not VIP or already given today.
  bool RewardVipItem();

  // ---- Missions and achievements ----
  void MissionComplete(MissType t, int addNum);
  /// The progress of mission t, or nullptr.
  MsgState* MissionGet(int t);
  int MissionCompleteNum();
  /// The coins granted, or -1 when the mission is not complete or already claimed.
  int MissionAward(const MissionCfg& m, engine::UiImage* startImage, engine::UiText* coinText);
  bool HaveMissionRedPoint();
  void AchieveComplete(AchieveType tid, int num);
  /// The progress of the last tier reached of type tid (claimed or complete), or nullptr.
  MsgState* AchieveGet(int tid);
  bool AchieveAward(const AchiebeInfo* info, engine::UiImage* startImage, engine::UiText* coinText);
  bool HaveAchieveRedPoint();
  /// The tab the award button opens (1 missions, 2 achievements: missions first) and whether its
  /// red point shows; the menu and the HUD both follow it.
  struct AwardPoint {
    int tab = 1;
    bool red = false;
  };
  AwardPoint GetAwardPoint();

  // ---- Clocks ----
  /// Seconds since 1970-01-01 00:00:00 local wall-clock time, rounded half to even (64 bits:
  /// the record's 32-bit fields saturate instead).
  static int64_t GetNowTime();
  /// Whole days since 2020-01-01 00:00:00 local time.
  static int GetNowDays();

  // ---- Daily award ----
  /// True once per process while today's award is unclaimed.
  bool ShowDayAward();
  void AddDayAward(int rate, engine::UiImage* imageGold, engine::UiText* coinText, std::function<void()> close);

 private:
  // Load steps.
  void ApplyNewPlayerDefaults();
  bool RollOverDay();
  /// Copies the damage and score bonus of the skin in BallShape.
  void ApplyBallShape();
  void LoadRecord();
  /// Decodes a save file's bytes into playerData; false after a log line when they do not decode.
  bool DecodeFile(const std::string& path, const std::vector<uint8_t>& file);
  bool DecodeInto(const std::vector<uint8_t>& bytes);
  /// Moves an unreadable file aside as "<path>.corrupt-YYYYMMDD-HHMMSS"; what names it in the log.
  void KeepAside(const std::string& path, const std::string& what);
  void KeepNewerAside(const std::string& path);
  /// Loads the last good copy; why says in its log line why the save file was not used.
  bool RecoverFromBackup(const std::string& why);
  /// Encodes the live record and queues its write.
  void WriteRecord();
  /// Queues the envelope of an encoded record for the writer thread; the outcome is filled there.
  std::shared_ptr<AtomicFile::Outcome> QueueWrite(const std::vector<uint8_t>& bytes);
  void ReportSave(const AtomicFile::Outcome& outcome);
  /// Copies the save file to a timestamped name before a cloud record replaces it.
  bool KeepBeforeCloud();

  /// The nearest value a 32-bit record field can hold.
  static int SaturateToInt(int64_t value);
  /// GoodsCount[index], padding a short list with zeros first.
  int& GoodsAt(int index);

  engine::Routine CoinCounter(engine::Handle<engine::UiText> coinText, int coinValue, int changeCount,
                              float spaceTime);

  // Set when a broken save file could not be moved aside: saving would overwrite the player's
  // only copy, so this run keeps its changes in memory.
  bool saveBlocked_ = false;
  // errno of the last save: 0 while saves work. Kept to log a failure only when it changes.
  int saveErrorNumber_ = 0;
};
