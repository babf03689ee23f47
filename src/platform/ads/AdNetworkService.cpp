/*
 * Simulates an ad network on the engine's main loop. Each live ad object has a record, each ad
 * unit id a slot of counters, and at most one full-screen ad shows at a time. Calls from the game
 * change state and queue events but raise none; Update then finishes due loads, moves the showing
 * ad along and delivers the events that are due. Events carry an object's id rather than a
 * pointer, so one whose object has gone is dropped. While a full-screen ad is open, the game is
 * paused with its time scale at 0.
 */
#include "platform/ads/AdNetworkService.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerAdView.h"
#include "platform/ads/FullScreenAdView.h"
#include "platform/ads/HouseAds.h"

namespace platform {

using engine::Log;
using engine::Time;

// Exists from Register to Unregister. The client pointer is not owned, and Unregister must remove
// the record before the object is gone.
struct AdNetworkService::Record {
  uint64_t id = 0;
  AdClient* client = nullptr;
  AdKind kind = AdKind::Rewarded;
  std::string unitId;
  AdState state = AdState::Idle;
  bool used = false;  // a full-screen ad that has been shown and closed
  // The load in flight: its result was drawn when it was asked for.
  long long loadFrame = 0;
  // Measured in unscaled time, so loads go on while the time scale is 0.
  float loadDoneAt = 0;
  bool willFill = false;
  // Banners.
  AdSize size;
  AdPosition position = AdPosition::Top;
  bool visible = false;   // Show called more lately than Hide
  bool onScreen = false;  // visible with an ad in it
  std::unique_ptr<BannerAdView> banner;
};

// Outlives the ad objects: counts add up over every object made with the same unit id, while the
// reported state is that of the newest one.
struct AdNetworkService::Slot {
  AdSlotInfo info;
  uint64_t newestId = 0;
};

// Goes from waiting (not opened) to running to ended, and is then removed by Close. Requests only
// set flags here, which StepShowing acts on.
struct AdNetworkService::Showing {
  uint64_t id = 0;
  AdKind kind = AdKind::Rewarded;
  long long showFrame = 0;
  bool opened = false;
  long long openFrame = 0;
  float endsAt = 0;
  bool ended = false;
  bool closeRequested = false;
  bool finishRequested = false;
  bool abandoned = false;  // the game dropped the ad object
  float previousTimeScale = 1;
  std::unique_ptr<FullScreenAdView> view;
};

namespace {
engine::Handle<AdNetworkService>& Instance() {
  static engine::Handle<AdNetworkService> instance;
  return instance;
}
}  // namespace

AdNetworkService::AdNetworkService() = default;
AdNetworkService::~AdNetworkService() = default;

AdNetworkService& AdNetworkService::Get() {
  if (AdNetworkService* n = Find()) return *n;
  engine::GameObject* object = engine::GameObject::Create("AdNetwork");
  engine::GameObject::DontDestroyOnLoad(object);
  auto* network = object->AddComponent<AdNetworkService>();
  Instance() = network;
  return *network;
}

// Gives nullptr once the engine has stopped, so each caller has to check.
AdNetworkService* AdNetworkService::Find() { return engine::Engine::IsInitialized() ? Instance().get() : nullptr; }

void AdNetworkService::Awake() { ApplyConfig(); }

void AdNetworkService::OnDestroy() {
  // The game's time comes back even when the network goes away under a showing ad.
  if (showing_ && showing_->opened) Time::SetTimeScale(showing_->previousTimeScale);
  showing_.reset();
  for (Record& r : records_) r.banner.reset();
  queue_.clear();
}

// ---- MobileAds and AdNetwork ----

void AdNetworkService::Initialize(const std::string& appId) {
  if (appId.empty()) {
    Log::Error("ads: MobileAds::Initialize needs the application id; no ad will load");
    return;
  }
  appId_ = appId;
  std::ostringstream line;
  line << "ads: house network started for " << appId << ", fill " << *config_.fillRate << ", latency "
       << *config_.latencySeconds << " s" << (config_.instant ? ", instant" : "");
  Log::Info(line.str());
}

void AdNetworkService::ApplyConfig() {
  // Resolve leaves fill rate and latency set, which is why other methods dereference both without
  // a check.
  config_ = AdNetwork::Resolve();
  uint64_t seed = config_.seed.value_or(engine::Engine::config().randomSeed);
  // A seed of 0 means a random one. The chosen seed is stored back, so the effective configuration
  // shows what was used. Applying the same non-zero seed again restarts its sequence; loads in
  // flight keep the result already drawn.
  if (seed == 0) seed = std::random_device{}();
  config_.seed = seed;
  random_.seed(seed);
}

std::vector<AdSlotInfo> AdNetworkService::Slots() const {
  std::vector<AdSlotInfo> out;
  for (const Slot& slot : slots_) {
    AdSlotInfo info = slot.info;
    const Record* r = FindRecord(slot.newestId);
    info.state = r ? r->state : AdState::Idle;
    // A visible banner's record stays Loaded; only this report calls it Showing.
    if (r && r->onScreen) info.state = AdState::Showing;
    if (r && showing_ && showing_->id == r->id) {
      info.secondsLeft = SecondsLeft(Time::unscaledTime());
      info.closeShown = showing_->opened && CloseOffered();
    }
    out.push_back(info);
  }
  return out;
}

bool AdNetworkService::RequestClose() {
  // A rewarded ad accepts this at once, an interstitial only after its countdown.
  if (!showing_ || !CloseOffered()) return false;
  showing_->closeRequested = true;
  return true;
}

bool AdNetworkService::RequestFinish() {
  if (!showing_) return false;
  showing_->finishRequested = true;
  return true;
}

// ---- The ad objects ----

void AdNetworkService::Register(AdClient& client, AdSize size, AdPosition position) {
  Record r;
  r.id = client.id();
  r.client = &client;
  r.kind = client.kind();
  r.unitId = client.adUnitId();
  r.size = size;
  r.position = position;
  records_.push_back(std::move(r));
  Slot& slot = SlotOf(records_.back());
  slot.newestId = client.id();
  slot.info.kind = client.kind();
  slot.info.position = position;
}

void AdNetworkService::Unregister(uint64_t id) {
  // The showing entry is only marked, because this can run inside a pause handler called from
  // Open, which still uses it. StepShowing closes it.
  if (showing_ && showing_->id == id) showing_->abandoned = true;
  std::erase_if(records_, [id](const Record& r) { return r.id == id; });
  std::erase_if(queue_, [id](const Pending& p) { return p.id == id; });
}

void AdNetworkService::Load(uint64_t id) {
  Record* r = RecordForCall(id, "LoadAd");
  if (!r) return;
  if (r->state == AdState::Loading) {
    Log::Info("ads: " + r->client->ToString() + " is already loading");
    return;
  }
  // Counts requests that fail below as well, but not a repeat made while loading.
  ++SlotOf(*r).info.loads;
  // The state is left alone here: an ad still on screen must stay Showing.
  if (r->kind != AdKind::Banner && (r->used || r->state == AdState::Showing)) {
    FailLoad(*r, AdError::kInvalidRequest, "This ad object was already shown; create a new one to load another ad");
    return;
  }
  if (!initialized()) {
    Log::Warning("ads: " + r->client->ToString() + " was loaded before MobileAds::Initialize");
    r->state = AdState::Failed;
    FailLoad(*r, AdError::kInternalError, "The ads SDK is not initialised: call MobileAds::Initialize first");
    return;
  }
  if (r->unitId.empty()) {
    r->state = AdState::Failed;
    FailLoad(*r, AdError::kInvalidRequest, "Invalid request: the ad unit id is empty");
    return;
  }
  r->state = AdState::Loading;
  r->loadFrame = Time::frameCount();
  // Instant mode makes the load due now, yet FinishDueLoads still waits for a later frame.
  r->loadDoneAt = Time::unscaledTime() + static_cast<float>(config_.instant ? 0 : *config_.latencySeconds);
  // The draw lies in [0, 1), so rate 0 never fills and rate 1 always does; at 0.9, a draw of 0.89
  // fills and 0.95 does not. Drawing at the request ties the results to the order of loads, not to
  // when they finish.
  r->willFill = std::uniform_real_distribution<double>(0, 1)(random_) < *config_.fillRate;
  if (r->kind == AdKind::Banner) {
    // A banner that reloads leaves the screen until its next creative comes.
    r->banner.reset();
    RefreshBanner(*r);
  }
}

bool AdNetworkService::IsLoaded(uint64_t id) const {
  const Record* r = FindRecord(id);
  return r && (r->state == AdState::Loaded || r->state == AdState::Showing);
}

void AdNetworkService::Show(uint64_t id) {
  Record* r = RecordForCall(id, "Show");
  if (!r) return;
  if (r->state == AdState::Showing) return FailShow(*r, AdError::kAdReused, "The ad is already showing");
  // Tested before readiness because a closed ad is Idle and would otherwise be reported as not
  // ready.
  if (r->used) return FailShow(*r, AdError::kAdReused, "The ad has already been shown; load a new one");
  if (r->state != AdState::Loaded) return FailShow(*r, AdError::kAdNotReady, "The ad is not ready to be shown");
  // A refused ad stays Loaded and can be shown once the other has closed.
  if (showing_) return FailShow(*r, AdError::kAnotherAdShowing, "Another full-screen ad is already showing");
  r->state = AdState::Showing;
  showing_ = std::make_unique<Showing>();
  showing_->id = id;
  showing_->kind = r->kind;
  showing_->showFrame = Time::frameCount();
}

void AdNetworkService::SetBannerVisible(uint64_t id, bool visible) {
  if (Record* r = RecordForCall(id, visible ? "Show" : "Hide")) {
    // The wish is kept even with no ad loaded; FinishLoad applies it when a creative arrives.
    r->visible = visible;
    RefreshBanner(*r);
  }
}

void AdNetworkService::SetBannerPosition(uint64_t id, AdPosition position) {
  if (Record* r = RecordForCall(id, "SetPosition")) {
    r->position = position;
    SlotOf(*r).info.position = position;
    if (r->banner) r->banner->SetPosition(position);
  }
}

// ---- The frame's step ----

void AdNetworkService::Update() {
  const long long frame = Time::frameCount();
  const float now = Time::unscaledTime();
  // Tells Post that events raised in these steps may go out in this same frame. It is cleared
  // before dispatch, so an event posted by a handler waits for the next frame.
  stepping_ = true;
  FinishDueLoads(frame, now);
  StepShowing(frame, now);
  stepping_ = false;
  DispatchDue(frame);
}

void AdNetworkService::FinishDueLoads(long long frame, float now) {
  // Results are queued, not raised, so no event handler can add or erase records during this loop.
  for (Record& r : records_)
    if (r.state == AdState::Loading && frame > r.loadFrame && now >= r.loadDoneAt) FinishLoad(r);
}

void AdNetworkService::FinishLoad(Record& r) {
  if (!r.willFill) {
    r.state = AdState::Failed;
    FailLoad(r, AdError::kNoFill, "No fill");
    return;
  }
  r.state = AdState::Loaded;
  ++SlotOf(r).info.fills;
  Log::Info("ads: " + r.client->ToString() + " loaded");
  if (r.kind == AdKind::Banner) {
    const uint64_t id = r.id;
    // Captures the id and not the record, whose address changes when records_ grows or shrinks.
    r.banner = std::make_unique<BannerAdView>(HouseAds::At(nextProduct_++), r.size, r.position, [id] {
      if (AdNetworkService* n = Find()) n->Click(id);
    });
    RefreshBanner(r);
  }
  Post(r.id, [](AdClient& c) { c.RaiseLoaded(); });
}

void AdNetworkService::StepShowing(long long frame, float now) {
  if (!showing_) return;
  if (!showing_->opened && !showing_->abandoned) {
    if (frame <= showing_->showFrame) return;  // opens on the frame after Show
    Open(frame, now);
  }
  Showing& s = *showing_;
  // Covers an ad dropped before it opened as well as one dropped by a pause handler during Open.
  if (s.abandoned) return Close();
  // An ad stays open for at least one frame even with a countdown of 0. In instant mode, Show in
  // frame 10 opens the ad in frame 11 and ends and closes it in frame 12.
  if (!s.ended && (s.finishRequested || (frame > s.openFrame && now >= s.endsAt))) End();
  if (engine::Input::GetBackKeyDown() && CloseOffered()) s.closeRequested = true;
  // Runs after End, so a finished rewarded ad queues its reward ahead of its closed event.
  if (s.finishRequested || (config_.instant && s.ended) || (s.closeRequested && CloseOffered())) return Close();
  s.view->Refresh(SecondsLeft(now), s.ended, CloseOffered());
}

void AdNetworkService::Open(long long frame, float now) {
  Showing& s = *showing_;
  Record& r = *FindRecord(s.id);
  s.opened = true;
  s.openFrame = frame;
  s.endsAt = now + Countdown(s.kind);
  ++SlotOf(r).info.shows;
  const uint64_t id = s.id;
  s.view = std::make_unique<FullScreenAdView>(
      s.kind, HouseAds::At(nextProduct_++),
      [] {
        if (AdNetworkService* n = Find()) n->RequestClose();
      },
      [id] {
        if (AdNetworkService* n = Find()) n->Click(id);
      });
  s.view->Refresh(Countdown(s.kind), false, CloseOffered());
  Log::Info("ads: " + r.client->ToString() + " opened");
  Post(id, [](AdClient& c) { c.RaiseOpening(); });
  // The ad takes the screen the way a phone's ad activity does: the game is paused underneath.
  // Its pause handlers run first, so a pause panel they open keeps the time scale they set.
  engine::Engine::SendApplicationPause(true);
  // Read again through showing_ after the handlers. The record is not touched any more, since a
  // handler that makes or drops an ad object can move it.
  showing_->previousTimeScale = Time::timeScale();
  Time::SetTimeScale(0);
}

void AdNetworkService::End() {
  Showing& s = *showing_;
  s.ended = true;
  // For an interstitial, ending only makes the close button available.
  if (s.kind != AdKind::Rewarded) return;
  // The record is there: StepShowing has already closed an ad whose object was dropped.
  Record& r = *FindRecord(s.id);
  ++SlotOf(r).info.rewards;
  Log::Info("ads: " + r.client->ToString() + " ran to its end; reward earned");
  Post(s.id, [reward = config_.reward](AdClient& c) { c.RaiseEarnedReward(reward); });
}

void AdNetworkService::Close() {
  // Emptied first, so that resume handlers below find no ad showing and may show another.
  std::unique_ptr<Showing> s = std::move(showing_);
  s->view.reset();
  if (Record* r = FindRecord(s->id)) {
    r->state = AdState::Idle;
    r->used = true;
    Log::Info("ads: " + r->client->ToString() + " closed");
    Post(s->id, [](AdClient& c) { c.RaiseClosed(); });
  }
  // An ad that never opened did not pause the game, so there is nothing to resume.
  if (!s->opened) return;
  // Restored before the resume handlers run, so a scale they set is kept.
  Time::SetTimeScale(s->previousTimeScale);
  engine::Engine::SendApplicationPause(false);
}

void AdNetworkService::DispatchDue(long long frame) {
  std::vector<Pending> due, later;
  for (Pending& p : queue_) (p.notBeforeFrame <= frame ? due : later).push_back(std::move(p));
  // Handlers post into this new queue while the due events sit in a local list, so the loop below
  // never changes under itself.
  queue_ = std::move(later);
  // Handlers may drop ad objects, their own included: each event looks its object up again.
  for (Pending& p : due)
    if (Record* r = FindRecord(p.id)) p.raise(*r->client);
}

// ---- Helpers ----

AdNetworkService::Record* AdNetworkService::FindRecord(uint64_t id) {
  // The pointer found holds only until a record is added or erased.
  auto it = std::find_if(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
  return it == records_.end() ? nullptr : &*it;
}

const AdNetworkService::Record* AdNetworkService::FindRecord(uint64_t id) const {
  return const_cast<AdNetworkService*>(this)->FindRecord(id);
}

AdNetworkService::Record* AdNetworkService::RecordForCall(uint64_t id, const char* what) {
  Record* r = FindRecord(id);
  if (!r)
    Log::Warning(std::string("ads: ") + what +
                 " on an ad object that is not in the network (made before the engine restarted)");
  // With no record there is no client to tell, so the log line is the only sign of the failure.
  return r;
}

AdNetworkService::Slot& AdNetworkService::SlotOf(const Record& record) {
  auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.info.unitId == record.unitId; });
  if (it != slots_.end()) return *it;
  Slot slot;
  slot.info.unitId = record.unitId;
  slot.info.kind = record.kind;
  // Adding a slot can move the others, so a reference from an earlier call must not be kept.
  slots_.push_back(slot);
  return slots_.back();
}

void AdNetworkService::Post(uint64_t id, std::function<void(AdClient&)> raise) {
  // A call from the game in frame 10 is answered in frame 11 at the earliest; a step of Update in
  // frame 10 is answered in frame 10.
  queue_.push_back({id, Time::frameCount() + (stepping_ ? 0 : 1), std::move(raise)});
}

void AdNetworkService::FailLoad(const Record& record, int code, const std::string& message) {
  const AdError error{code, message};
  Log::Info("ads: " + record.client->ToString() + " failed to load: " + error.ToString());
  Post(record.id, [error](AdClient& c) { c.RaiseFailedToLoad(error); });
}

void AdNetworkService::FailShow(const Record& record, int code, const std::string& message) {
  const AdError error{code, message};
  Log::Info("ads: " + record.client->ToString() + " failed to show: " + error.ToString());
  Post(record.id, [error](AdClient& c) { c.RaiseFailedToShow(error); });
}

float AdNetworkService::Countdown(AdKind kind) const {
  if (config_.instant) return 0;
  return static_cast<float>(kind == AdKind::Rewarded ? config_.rewardedSeconds : config_.interstitialSeconds);
}

void AdNetworkService::RefreshBanner(Record& r) {
  const bool on = r.visible && r.state == AdState::Loaded && r.banner;
  if (r.banner) r.banner->SetVisible(on);
  // Counts only the change from off to on, so repeated Show calls on a visible banner add nothing.
  if (on && !r.onScreen) ++SlotOf(r).info.shows;
  r.onScreen = on;
}

void AdNetworkService::Click(uint64_t id) {
  Record* r = FindRecord(id);
  if (!r) return;
  ++SlotOf(*r).info.clicks;
  Log::Info("ads: " + r->client->ToString() + " pressed (a house ad: nothing to open)");
  // A banner press plays out leaving and coming back as three events, delivered in this order. A
  // rewarded ad's press is counted and logged but raises no event.
  if (r->kind == AdKind::Banner) {
    Post(id, [](AdClient& c) { c.RaiseOpening(); });
    Post(id, [](AdClient& c) { c.RaiseLeavingApplication(); });
    Post(id, [](AdClient& c) { c.RaiseClosed(); });
  } else if (r->kind == AdKind::Interstitial) {
    Post(id, [](AdClient& c) { c.RaiseLeavingApplication(); });
  }
}

bool AdNetworkService::CloseOffered() const {
  return showing_ && (showing_->kind == AdKind::Rewarded || showing_->ended);
}

float AdNetworkService::SecondsLeft(float now) const {
  if (!showing_ || showing_->ended) return 0;
  if (!showing_->opened) return Countdown(showing_->kind);
  // The frame that passes the end may be late, so the result is held at 0: an end at 103 read at
  // 103.02 gives 0, not -0.02.
  return std::max(0.f, showing_->endsAt - now);
}

}  // namespace platform
