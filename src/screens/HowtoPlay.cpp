/*
 * Keeps one page number, state, and derives the picture, the label and the caption from it in
 * ShowPage. Opening the panel resets to page 1; the two paging methods move state by one within 1
 * to kPages and switch a button only when they leave or reach an end page. Both return early at
 * their end, so ShowPage is not asked for a page outside the arrays.
 */
#include "screens/HowtoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/BackDeviceGame.h"
#include "player/ScreenBasics.h"

using screen_basics::Tr;

// Entry 0 belongs to page 1, so the order here must follow tut1 to tut9. Each string is also the
// key that ShowPage gives to Tr.
const std::array<const char*, HowtoPlay::kPages> HowtoPlay::kCaptions = {
    "Touch and drag to aim, then let go to launch every ball",
    "Balls bounce off the walls and the ceiling",
    "A triangle's slope turns a ball to the side",
    "Each hit takes 1 off a brick's number; at 0 it breaks",
    "Catch a +1 ring: every volley after it has one more ball",
    "A laser hits its whole row or column; the spinner sends a ball a new way",
    "A blast brick clears its row, its column, both, or the bricks around it",
    "Bomb: every brick loses a quarter. Multiple: 50 more balls. Landmine: the lowest row blows up",
    "Points fill the star bar; a brick that reaches the bottom line ends the game",
};

namespace {

void PlayButton() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void HowtoPlay::OnEnable() {
  state = 1;
  if (textTitle) textTitle->text = Tr("How to play");
  ShowPage();
  // Both buttons are set here because the panel may have been closed on another page, such as page
  // 9 with the next button hidden.
  Show(butPrevious, false);
  Show(butNext, true);
  BackDeviceGame::status = BackDeviceGame::kHowtoPlay;
}

void HowtoPlay::ButNext() {
  PlayButton();
  if (state >= kPages) return;
  // Tested before the increment, while state still names the page being left.
  if (state == 1) Show(butPrevious, true);
  ++state;
  if (state == kPages) Show(butNext, false);
  ShowPage();
}

void HowtoPlay::ButPrevious() {
  PlayButton();
  if (state <= 1) return;
  if (state == kPages) Show(butNext, true);
  --state;
  if (state == 1) Show(butPrevious, false);
  ShowPage();
}

void HowtoPlay::ButClose() {
  PlayButton();
  BackDeviceGame::status = BackDeviceGame::kPause;
  gameObject().SetActive(false);
}

void HowtoPlay::ShowPage() {
  if (imgSlide) imgSlide->sprite = Picture(state);
  if (text) text->text = std::to_string(state) + "/" + std::to_string(kPages);
  if (textCaption) textCaption->text = Tr(kCaptions[state - 1]);
}

const engine::Sprite& HowtoPlay::Picture(int page) const {
  // An array of pointers copies no sprite, and the returned reference names a member that outlives
  // this call.
  const std::array<const engine::Sprite*, kPages> pictures = {&tut1, &tut2, &tut3, &tut4, &tut5,
                                                              &tut6, &tut7, &tut8, &tut9};
  return *pictures[page - 1];
}
