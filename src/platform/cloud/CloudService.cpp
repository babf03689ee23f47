/*
 * Runs a cloud client as a queue of delayed work. A client call that needs an answer captures its
 * arguments and posts a closure; Update() runs the closures that are due, and these check the
 * sign-in state and the injected failures, ask the CloudStore and call back. Sign-in and
 * saved-game selection can park their callback in a member while a display is open, and picking or
 * closing then posts the answer. One display is open at a time, and requests that need another
 * meanwhile are turned down. ResolveConfig() creates the store, so it has to run before anything
 * that reads or writes data.
 */
#include "platform/cloud/CloudService.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/cloud/AccountPickerView.h"
#include "platform/cloud/LeaderboardView.h"
#include "platform/cloud/SavedGameSelectView.h"

namespace platform {

using engine::Log;
using engine::SettingsStore;
using engine::Time;

namespace {

// The account this device picked in the service's picker: the service's own device state.
constexpr char kDeviceAccountKey[] = "cloud_device_account";
// Each name is one that a Fails() check below asks for; a new operation needs both its name here
// and its own check.
const std::set<std::string> kOperations = {"signin", "open", "read", "commit", "score"};

// Lives outside the component, so a configuration given before the service exists is kept until
// Awake() resolves it.
CloudConfig& Configured() {
  static CloudConfig config;
  return config;
}

// Set by Get() and reset by OnDestroy(); Find() reads it to tell whether a service runs.
engine::Handle<CloudService>& Instance() {
  static engine::Handle<CloudService> instance;
  return instance;
}

// Wall-clock time, because the value is stored in the saved game and has to keep its meaning after
// this run.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// "a,b" into its names; false when one is not an operation of the service.
bool ParseOps(const std::string& text, std::set<std::string>& out) {
  // Collected apart from out, so a bad name leaves the caller's set as it was: "read,foo" returns
  // false and changes nothing.
  std::set<std::string> ops;
  std::stringstream in(text);
  for (std::string op; std::getline(in, op, ',');) {
    op.erase(0, op.find_first_not_of(' '));
    // For a text without any non-space character find_last_not_of gives npos, and npos + 1 wraps
    // to 0, so the erase empties the string instead of failing.
    op.erase(op.find_last_not_of(' ') + 1);
    if (op.empty()) continue;
    if (op == "all") {
      // "all" may stand among other names: "read,all" gives the full set, and a later unknown name
      // still fails the whole text.
      ops = kOperations;
    } else if (kOperations.contains(op)) {
      ops.insert(op);
    } else {
      return false;
    }
  }
  out = std::move(ops);
  return true;
}

std::string DefaultDir() {
  // Trailing slashes go first, so the suffix makes a sibling folder and not one inside the data
  // folder: "/data/game/" gives "/data/game-cloud". An empty setting gives "quellzor-cloud",
  // relative to the working directory.
  std::string data = engine::Engine::config().dataDir;
  while (data.size() > 1 && data.back() == '/') data.pop_back();
  return (data.empty() ? std::string("quellzor") : data) + "-cloud";
}

}  // namespace

std::string ToString(CloudService::Display display) {
  switch (display) {
    case CloudService::Display::None: return "none";
    case CloudService::Display::AccountPicker: return "accounts";
    case CloudService::Display::SavedGameSelect: return "savedgames";
    case CloudService::Display::Leaderboard: return "leaderboard";
  }
  // Reached only by a value that is none of the enumerators.
  return "none";
}

// Constructor and destructor are defined here because the header only forward-declares CloudView,
// and a unique_ptr needs the complete type to delete its object.
CloudService::CloudService() = default;
CloudService::~CloudService() = default;

// The shared copy is replaced before the running service resolves, since ResolveConfig() reads
// from that copy. Without a service only the copy changes.
void CloudService::Configure(const CloudConfig& config) {
  Configured() = config;
  if (CloudService* service = Find()) service->ResolveConfig();
}

CloudService& CloudService::Get() {
  if (CloudService* s = Find()) return *s;
  engine::GameObject* object = engine::GameObject::Create("CloudService");
  engine::GameObject::DontDestroyOnLoad(object);
  auto* service = object->AddComponent<CloudService>();
  // Find() returns the new component only from here on.
  Instance() = service;
  return *service;
}

// The engine is asked first, so the handle is not followed unless an engine is running.
CloudService* CloudService::Find() { return engine::Engine::IsInitialized() ? Instance().get() : nullptr; }

void CloudService::Awake() { ResolveConfig(); }

// Each value: the one configured, else the settings store's, else the default.
void CloudService::ResolveConfig() {
  // Starts again from the configured values each time, so nothing filled in from the settings
  // store earlier is carried over.
  config_ = Configured();
  if (!config_.dir && SettingsStore::HasKey("cloud_dir")) config_.dir = SettingsStore::GetString("cloud_dir");
  // An account configured as an empty string counts as set: it keeps the settings store's account
  // out, and DeviceAccount() then falls back to the one picked before.
  if (!config_.account && SettingsStore::HasKey("cloud_account"))
    config_.account = SettingsStore::GetString("cloud_account");
  if (!config_.latencySeconds && SettingsStore::HasKey("cloud_latency"))
    config_.latencySeconds = SettingsStore::GetFloat("cloud_latency");
  if (!config_.fail && SettingsStore::HasKey("cloud_fail")) config_.fail = SettingsStore::GetString("cloud_fail");

  // An empty folder name, from either source, counts as unset and leads to the default folder.
  if (config_.dir && config_.dir->empty()) config_.dir.reset();
  // Each resolve makes a new store, so a reference taken from store() must not be kept across
  // Configure().
  store_ = std::make_unique<CloudStore>(config_.dir.value_or(DefaultDir()));
  if (config_.account && !config_.account->empty() && !CloudStore::IsValidName(*config_.account)) {
    Log::Error("cloud: the account id \"" + *config_.account +
               "\" is not one the service takes (1 to 64 of A-Z a-z 0-9 . _ @ + -); no account on this device");
    config_.account.reset();
  }
  SetLatency(config_.latencySeconds.value_or(CloudConfig::kDefaultLatencySeconds));
  if (config_.fail && !SetFail(*config_.fail))
    Log::Error("cloud: unknown operation in \"" + *config_.fail + "\" (signin, open, read, commit, score, all)");
}

// Queued closures capture this, so they are dropped with the component; their callbacks get no
// answer.
void CloudService::OnDestroy() {
  view_.reset();
  queue_.clear();
  // The handle is cleared only while it still refers to this component, so destroying an older one
  // cannot unregister its successor.
  if (Instance().get() == this) Instance().reset();
}

// ---- Delivery ----

void CloudService::Post(std::function<void()> work, bool immediate) {
  // The frame and the time must both be reached. With a latency of 0.5, work posted in frame 10 at
  // 3.0 seconds runs in the first update from frame 11 on whose time is at least 3.5. An immediate
  // post drops the latency but still waits for the next frame.
  queue_.push_back({Time::frameCount() + 1, Time::unscaledTime() + (immediate ? 0.f : static_cast<float>(latency_)),
                    std::move(work)});
}

void CloudService::Update() {
  const long long frame = Time::frameCount();
  const float now = Time::unscaledTime();
  // Due work leaves the queue before any of it runs, because a callback may call Post() and grow
  // queue_, which would invalidate iterators into it.
  std::vector<Pending> due;
  // Answers keep the order of their calls; work that posts more waits for a later frame.
  auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                     [&](const Pending& p) { return !(p.notBeforeFrame <= frame && p.dueAt <= now); });
  std::move(split, queue_.end(), std::back_inserter(due));
  queue_.erase(split, queue_.end());
  for (Pending& p : due) p.run();
}

bool CloudService::Fails(const std::string& op) const { return failing_.contains(op); }

bool CloudService::SetFail(const std::string& ops) { return ParseOps(ops, failing_); }

// Names come out in the set's alphabetical order, so "read,open" reads back as "open,read";
// SetFail() accepts the result again.
std::string CloudService::failing() const {
  std::string out;
  for (const std::string& op : failing_) out += (out.empty() ? "" : ",") + op;
  return out;
}

// Holds the value within 0 to 600 seconds: -1 becomes 0 and 700 becomes 600. Work already queued
// keeps the due time it was given.
void CloudService::SetLatency(double seconds) { latency_ = std::clamp(seconds, 0.0, 600.0); }

// ---- Sign-in ----

void CloudService::Activate(bool savedGamesEnabled, bool debugLogging) {
  activated_ = true;
  Log::Info(std::string("cloud: client active") + (savedGamesEnabled ? " with saved games" : "") +
            (debugLogging ? ", debug logging" : "") + ", data in " + store_->dir());
}

// A configured account wins over the picked one. The stored pick is checked again, since it comes
// from the settings, and an invalid one counts as no account.
std::string CloudService::DeviceAccount() const {
  if (config_.account && !config_.account->empty()) return *config_.account;
  const std::string picked = SettingsStore::GetString(kDeviceAccountKey, "");
  return CloudStore::IsValidName(picked) ? picked : "";
}

// The name is checked before EnsureAccount() turns it into a folder. A failure returns before
// userId_ changes, so an earlier sign-in stays in place.
bool CloudService::SignInAs(const std::string& account) {
  std::string error;
  if (!CloudStore::IsValidName(account) || !store_->EnsureAccount(account, error)) {
    Log::Error("cloud: cannot sign in: " + (error.empty() ? "the account id is not valid" : error));
    return false;
  }
  userId_ = account;
  // Runs for a configured account too, so that account is also remembered as the device's pick.
  SettingsStore::SetString(kDeviceAccountKey, account);
  return true;
}

void CloudService::Authenticate(bool mayPrompt, StatusCallback callback) {
  if (!activated_ || IsAuthenticated() || Fails("signin")) {
    // The status is fixed at the time of the call; a missing activation outranks the other two
    // cases.
    const CloudStatus status = !activated_         ? CloudStatus::InternalError
                               : IsAuthenticated() ? CloudStatus::Success
                                                   : CloudStatus::NetworkError;
    Post([callback, status] { callback(status); });
    return;
  }
  Post([this, mayPrompt, callback] {
    // Asked again because another sign-in may have finished while this one waited in the queue.
    if (IsAuthenticated()) return callback(CloudStatus::Success);
    const std::string account = DeviceAccount();
    if (!account.empty()) return callback(SignInAs(account) ? CloudStatus::Success : CloudStatus::InternalError);
    // An open display also refuses the prompt; otherwise a second sign-in would overwrite the
    // callback parked for the first.
    if (!mayPrompt || display_ != Display::None) return callback(CloudStatus::SignInRequired);
    signInPending_ = callback;
    Show(Display::AccountPicker, std::make_unique<AccountPickerView>(
                                     store_->Accounts(), [this](const std::string& id) { PickAccount(id); },
                                     [this] { AddAccount(); }, [this] { CloseDisplay(); }));
  });
}

void CloudService::PickAccount(const std::string& account) {
  // Without an open picker there is no sign-in to complete, so the call is ignored.
  if (display_ != Display::AccountPicker) return;
  const bool ok = SignInAs(account);
  StatusCallback callback = std::move(signInPending_);
  Show(Display::None, nullptr);
  // Posted as immediate, since the request already waited out the latency before the picker
  // opened.
  if (callback) Post([callback, ok] { callback(ok ? CloudStatus::Success : CloudStatus::InternalError); }, true);
}

void CloudService::AddAccount() {
  const std::vector<std::string> known = store_->Accounts();
  std::string id;
  // Takes the lowest free number: with player1 and player3 known, the loop tries player1, finds it
  // taken and stops at player2.
  for (int n = 1; id.empty() || std::ranges::find(known, id) != known.end(); ++n) id = "player" + std::to_string(n);
  PickAccount(id);
}

// Takes effect without the queue, so open, read and commit work still waiting finds another
// userId_ and answers SignInRequired. A configured account is not forgotten.
void CloudService::SignOut() {
  userId_.clear();
  SettingsStore::DeleteKey(kDeviceAccountKey);
}

// ---- Saved games ----

void CloudService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictResolution,
                                                       MetadataCallback callback) {
  // Captured now and compared on delivery, so a sign-out or account change in between cannot open
  // a game for the wrong player.
  const std::string account = userId_;
  Post([this, account, name, callback] {
    if (account.empty() || account != userId_) return callback(CloudStatus::SignInRequired, {});
    if (Fails("open")) return callback(CloudStatus::NetworkError, {});
    std::string error;
    std::optional<SavedGameMetadata> meta =
        CloudStore::IsValidName(name) ? store_->Open(account, name, error) : std::nullopt;
    if (!meta) {
      Log::Error("cloud: cannot open the saved game \"" + name +
                 "\": " + (error.empty() ? "not a valid name" : error));
      return callback(CloudStatus::InternalError, {});
    }
    callback(CloudStatus::Success, *meta);
  });
}

void CloudService::ReadBinaryData(const SavedGameMetadata& game, DataCallback callback) {
  // The account comes from the metadata, so metadata obtained under another account is refused.
  // The store is asked by name alone: the bytes are those stored at delivery, even if they were
  // committed after the metadata was obtained.
  Post([this, game, callback] {
    if (game.account.empty() || game.account != userId_) return callback(CloudStatus::SignInRequired, {});
    if (Fails("read")) return callback(CloudStatus::NetworkError, {});
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = store_->Read(game.account, game.name, error);
    if (!bytes) {
      Log::Error("cloud: cannot read the saved game: " + error);
      return callback(CloudStatus::InternalError, {});
    }
    callback(CloudStatus::Success, *bytes);
  });
}

void CloudService::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                std::vector<uint8_t> bytes, MetadataCallback callback) {
  // The bytes are moved into the closure, so the caller's buffer need not outlive the call.
  // NowMs() is read on delivery, so the modification time excludes the latency.
  Post([this, game, update, bytes = std::move(bytes), callback] {
    if (game.account.empty() || game.account != userId_) return callback(CloudStatus::SignInRequired, {});
    if (Fails("commit")) return callback(CloudStatus::NetworkError, {});
    std::string error;
    bool keptOther = false;
    std::optional<SavedGameMetadata> stored = store_->Commit(game, update, bytes, NowMs(), keptOther, error);
    if (!stored) {
      Log::Error("cloud: cannot commit the saved game: " + error);
      return callback(CloudStatus::InternalError, {});
    }
    // Still a Success: the caller receives the metadata of the kept copy, not of the bytes it
    // sent.
    if (keptOther) Log::Info("cloud: another device committed a longer played time meanwhile; its copy is kept");
    callback(CloudStatus::Success, *stored);
  });
}

void CloudService::ShowSelectUI(const std::string& title, int maxDisplayed, bool, bool, MetadataCallback callback) {
  const std::string account = userId_;
  Post([this, account, title, maxDisplayed, callback] {
    // Signed out at the time of the call gives SignInRequired; an account changed since, or a
    // display already open, gives Canceled.
    if (account.empty() || account != userId_ || display_ != Display::None)
      return callback(account.empty() ? CloudStatus::SignInRequired : CloudStatus::Canceled, {});
    std::vector<SavedGameMetadata> games;
    for (const std::string& name : store_->SavedGames(account)) {
      // Names arrive sorted, so the limit keeps the alphabetically first games that can be opened;
      // unreadable ones are left out and do not count. A limit of 0 or less shows none.
      if (static_cast<int>(games.size()) >= maxDisplayed) break;
      std::string error;
      if (std::optional<SavedGameMetadata> meta = store_->Open(account, name, error)) games.push_back(*meta);
    }
    selectPending_ = callback;
    Show(Display::SavedGameSelect, std::make_unique<SavedGameSelectView>(
                                       title, account, games,
                                       [this](const SavedGameMetadata& game) {
                                         MetadataCallback done = std::move(selectPending_);
                                         Show(Display::None, nullptr);
                                         if (done) Post([done, game] { done(CloudStatus::Success, game); }, true);
                                       },
                                       [this] { CloseDisplay(); }));
  });
}

// ---- Leaderboards ----

void CloudService::ReportScore(int64_t score, const std::string& board, ScoreCallback callback) {
  const std::string account = userId_;
  Post([this, account, score, board, callback] {
    // Unlike the saved-game calls, this does not compare with userId_: a score reported before a
    // sign-out is still recorded for the account that earned it.
    if (account.empty() || Fails("score")) return callback(false);
    std::string error;
    const bool ok = CloudStore::IsValidName(board) && store_->ReportScore(board, account, score, error);
    if (!ok) Log::Error("cloud: cannot record the score on \"" + board + "\": " + error);
    callback(ok);
  });
}

void CloudService::ShowLeaderboardUI(const std::string& board) {
  const std::string account = userId_;
  Post([this, account, board] {
    // There is no callback, so a request without an account or with another display open ends
    // silently.
    if (account.empty() || display_ != Display::None) return;
    std::string error;
    std::vector<LeaderboardEntry> rows =
        CloudStore::IsValidName(board) ? store_->Scores(board, error) : std::vector<LeaderboardEntry>{};
    // The display still opens after an error, with whatever rows were returned.
    if (!error.empty()) Log::Error("cloud: " + error);
    Show(Display::Leaderboard, std::make_unique<LeaderboardView>(board, rows, account, [this] { CloseDisplay(); }));
  });
}

// ---- Displays ----

void CloudService::Show(Display display, std::unique_ptr<CloudView> view) {
  view_ = std::move(view);
  display_ = display;
}

void CloudService::CloseDisplay() {
  // Read before Show() resets it, because it decides which parked callback is answered with
  // Canceled. A leaderboard has none.
  const Display was = display_;
  StatusCallback signIn = std::move(signInPending_);
  MetadataCallback select = std::move(selectPending_);
  Show(Display::None, nullptr);
  if (was == Display::AccountPicker && signIn) Post([signIn] { signIn(CloudStatus::Canceled); }, true);
  if (was == Display::SavedGameSelect && select) Post([select] { select(CloudStatus::Canceled, {}); }, true);
}

}  // namespace platform
