/*
 * Fills the rating prompt's labels and closes it on either button; the rate button then also calls
 * GoEvaluate on the ad service object, if there is one.
 */
#include "screens/UIRate.h"

#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "services/admob.h"

namespace {

void SetTr(const engine::Handle<engine::UiText>& label, const std::string& text) {
  // Without a Configure the English text, which doubles as the lookup key, is shown.
  if (label) label->text = Configure::instance ? Configure::instance->GetLanguageTxt(text) : text;
}

}  // namespace

void UIRate::Start() {
  SetTr(Title, "Rate");
  SetTr(Desc1, "Enjoying Super Quellzor?");
  SetTr(Desc2, "Give us a 5 star review.");
  SetTr(GoBtn, "Rate Us");
}

void UIRate::RateBtnClick() {
  engine::GameObject::Destroy(&gameObject());
  if (admob::Inis) admob::Inis->GoEvaluate();
}

void UIRate::CloseBtnClick() { engine::GameObject::Destroy(&gameObject()); }
