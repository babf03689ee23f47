// PlayController: the shared rules compiled once for each controller. The parts are written in
// the .inl files beside this one; this file holds the small helpers, the statics of each mode and
// the two instantiations.
#include "play/PlayController.h"

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/PlayControllerAim.inl"
#include "play/PlayControllerSkill.inl"
#include "play/PlayControllerTurn.inl"

// Each mode's statics are its own: PlayController<GameControll>::levelBall is not
// PlayController<GameEndless>::levelBall.
template <class C>
engine::Handle<C> PlayController<C>::instane;
template <class C>
int PlayController<C>::levelBall = 0;
template <class C>
int PlayController<C>::skillBall = 0;
template <class C>
int PlayController<C>::otherBall = 0;
template <class C>
int PlayController<C>::adRewardBall = 0;
template <class C>
int PlayController<C>::vipAddBall = 0;
template <class C>
bool PlayController<C>::needUpdateTxt = false;
template <class C>
std::vector<int32_t> PlayController<C>::keysDim;
template <class C>
std::vector<int32_t> PlayController<C>::valuesDim;
template <class C>
bool PlayController<C>::isSkill = false;
template <class C>
GameEvent PlayController<C>::eventBallComeBack;
template <class C>
GameEvent PlayController<C>::eventX2;

template <class C>
void PlayController<C>::WireScene() {
  if (wireScene_) wireScene_(self());
}

template <class C>
void PlayController<C>::OnDestroy() {
  // The multiplier is the ball class's and outlives the scene.
  ResetSpeedUp();
  if (instane.get() == &self()) instane.reset();
}

template <class C>
std::string PlayController<C>::Tr(const std::string& text) {
  return Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

template <class C>
void PlayController<C>::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class C>
void PlayController<C>::SetText(const engine::Handle<engine::UiText>& label, const std::string& text) {
  if (label) label->text = text;
}

template class PlayController<GameControll>;
template class PlayController<GameEndless>;
