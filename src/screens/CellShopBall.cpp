/*
 * Fills one cell with a skin's row and puts its button into one of four states: in use, owned,
 * priced in coins, or not for sale. Init picks the state through IsUsed, IsOwned and ShowPrice,
 * and BtnClick repeats the same tests at the moment of the click rather than remembering what was
 * drawn. A successful click changes GameData first, then the running play, and last asks the
 * parent shop to refresh. The cell keeps no state besides cfg and its handles, so ownership is
 * read from GameData each time.
 */
#include "screens/CellShopBall.h"

#include <charconv>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "play/GameControll.h"
#include "play/GameEndless.h"
#include "play/ObjectPooler.h"
#include "play/ObjectPoolerManager.h"
#include "player/GameData.h"
#include "player/ScreenBasics.h"
#include "screens/DialogFill.h"
#include "screens/UIShop.h"

using screen_basics::Data;

namespace {

// The only cfg.GetType that gives an unowned skin a price and lets BtnClick buy it.
constexpr int kBoughtWithCoins = 4;
/// The caption moves right of the coin icon while a price is shown.
constexpr float kPriceShift = 34;

}  // namespace

bool CellShopBall::IsUsed() const {
  const GameData* data = Data();
  return data && data->playerData->BallShape == cfg.BallId;
}

bool CellShopBall::IsOwned() const {
  GameData* data = Data();
  return data && data->CheckHaveBall(cfg.BallId);
}

int CellShopBall::Price() const { return static_cast<int>(cfg.GetVal); }

std::string CellShopBall::PriceText(float price) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built from the start and the returned
  // end. Truncation to a whole number is only the fallback when the buffer does not suffice.
  const auto [end, error] = std::to_chars(text, text + sizeof text, price);
  return error == std::errc() ? std::string(text, end) : std::to_string(static_cast<int>(price));
}

void CellShopBall::Init() {
  // A skin without a shop-sized picture shows its play picture.
  const std::string big = "Sprites/" + cfg.Pic + kPictureSuffix;
  DialogFill::Picture(Pic, engine::Resources::LoadTexture(big) ? big : "Sprites/" + cfg.Pic);
  DialogFill::TrText(Name, cfg.Name);
  DialogFill::Text(Desc1, std::to_string(cfg.Hurt));
  DialogFill::Text(Desc2, "+" + std::to_string(cfg.ScoreAddition) + "%");
  DialogFill::Text(Desc1Name, DialogFill::Tr("Hurt") + ":");
  DialogFill::Text(Desc2Name, DialogFill::Tr("Score Addition") + ":");
  // The price-only pieces are hidden and the caption is centred first, so ShowPrice only has to
  // turn on what applies and a repeated Init leaves nothing over from an earlier state.
  DialogFill::Show(GoldIcon, false);
  DialogFill::Show(OffIcon, false);
  if (OriginalVal) OriginalVal->gameObject().SetActive(false);
  if (BtnTxt)
    if (auto* rect = BtnTxt->gameObject().GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 4});
  // The skin in use is tested before ownership, because an owned skin that is in use must read
  // "Used" and not "Use".
  if (IsUsed()) {
    DialogFill::TrText(BtnTxt, "Used");
    DialogFill::Picture(BtnImg, "Sprites/mission_btn3");
  } else if (IsOwned()) {
    DialogFill::TrText(BtnTxt, "Use");
    DialogFill::Picture(BtnImg, "Sprites/mission_btn2");
  } else {
    ShowPrice();
  }
}

void CellShopBall::ShowPrice() {
  if (cfg.GetType != kBoughtWithCoins) {
    // Not for sale: a dim button without a caption.
    DialogFill::Text(BtnTxt, "");
    DialogFill::Picture(BtnImg, "Sprites/mission_btn3");
    return;
  }
  DialogFill::Picture(BtnImg, "Sprites/mission_btn");
  DialogFill::Text(BtnTxt, PriceText(cfg.GetVal));
  if (BtnTxt)
    if (auto* rect = BtnTxt->gameObject().GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({kPriceShift, 4});
  DialogFill::Show(GoldIcon, true);
  if (!cfg.Discountlabel.empty()) {
    DialogFill::Show(OffIcon, true);
    DialogFill::Text(OffTxt, cfg.Discountlabel);
  }
  if (OriginalVal && !cfg.OriginalVal.empty()) {
    OriginalVal->gameObject().SetActive(true);
    OriginalVal->text = cfg.OriginalVal;
  }
}

// Without player data, or on the skin already in use, a click does nothing. A skin that is neither
// owned nor sold for coins only triggers a refresh.
void CellShopBall::BtnClick() {
  GameData* data = Data();
  if (!data || IsUsed()) return;
  UIShop* shop = gameObject().GetComponentInParent<UIShop>();
  if (IsOwned()) {
    Use();
  } else if (cfg.GetType == kBoughtWithCoins) {
    // The copied coin counter above the shop counts down to what is left.
    if (!data->ReduceGolds(shop ? shop->CoinText() : nullptr, Price())) {
      if (shop) shop->RefreshBall();
      return;
    }
    // Reached only after the coins have been taken; the skin is added before it is put to use.
    data->AddBall(cfg.BallId);
    Use();
  } else {
    if (shop) shop->RefreshBall();
    return;
  }
  ReskinRunningPlay();
  if (shop) shop->RefreshBall();
}

// Does not check for missing player data: BtnClick has done so before it calls this.
void CellShopBall::Use() {
  GameData* data = Data();
  data->playerData->BallShape = cfg.BallId;
  data->SetBallShape();
}

// Must run after Use, since it reads the current skin back from GameData instead of taking it from
// the cell.
void CellShopBall::ReskinRunningPlay() {
  const std::string shape = GameData::instance->GetCurBallShape();
  if (Configure::EndlessMode) {
    if (GameEndless::instane) GameEndless::instane->SetBallShape(shape);
  } else if (GameControll::instane) {
    GameControll::instane->SetBallShape(shape);
  }
  // Balls already in flight change too, so the volley on screen shows the new skin.
  ObjectPoolerManager* pools = ObjectPoolerManager::Instance.get();
  // The pooled balls are touched only while one of the two play scenes exists.
  if (!pools || !pools->ballPooler || (!GameControll::instane && !GameEndless::instane)) return;
  const engine::Sprite sprite = engine::Sprite::Whole(engine::Resources::LoadTexture("Sprites/" + shape));
  for (engine::GameObject* ball : pools->ballPooler->ActiveObjects())
    if (auto* renderer = ball->GetComponentInChildren<engine::SpriteRenderer>(true)) renderer->sprite = sprite;
}
