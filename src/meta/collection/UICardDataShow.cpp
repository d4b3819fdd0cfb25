/*
 * Draws a tile for one card or an empty slot. The same component serves as the overlay over the
 * picked card and, through the second DataRenewal, as a card that turns over to reveal itself. The
 * usual redraw first undoes what earlier tweens have left, then shows the card or the empty state,
 * and for the overlay adds position, buttons and movement. CardRunningInfo must be set before
 * either kind of redraw.
 */
#include "meta/collection/UICardDataShow.h"

#include <algorithm>
#include <array>

#include "foundation/ContentNames.h"
#include "meta/collection/CardLooks.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/collection/UICardCenter.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "platform/content/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/FadeGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/framework/NamedSprite.h"
#include "ui/framework/Pop.h"

namespace fathom {
namespace {

struct QualityLook {
  std::string_view frame, ground, mark;
};

// A row's position is the quality number, so rows can't be reordered or left out.
constexpr std::array<QualityLook, 9> kQualityLooks{{
    {"Card_Frame_iron", "Card_BG_iron", "UI_Mark_kadengji1"},
    {"Card_Frame_bronze", "Card_BG_bronze", "UI_Mark_kadengji2"},
    {"Card_Frame_silver", "Card_BG_silver", "UI_Mark_kadengji3"},
    {"Card_Frame_gold", "Card_BG_gold", "UI_Mark_kadengji4"},
    {"UI_Img_Daojvdi5", "UI_Mark_kadengji5", "UI_Mark_kadengji5"},
    {"UI_Img_Daojvdi6", "UI_Img_Daojvdi6", "UI_Img_Daojvdi6"},
    {"UI_Img_Daojvdi7", "UI_Img_Daojvdi7", "UI_Img_Daojvdi7"},
    {"UI_Img_Daojvdi8", "UI_Img_Daojvdi8", "UI_Img_Daojvdi8"},
    {"UI_Img_Daojvdi9", "UI_Img_Daojvdi9", "UI_Img_Daojvdi9"},
}};

constexpr std::string_view kPlainGround = "Card_BG_silver";  // for a quality without a ground of its own

std::vector<std::string> NamesOfLooks() {
  std::vector<std::string> names{std::string(kPlainGround)};
  for (const QualityLook& look : kQualityLooks) {
    for (const std::string_view part : {look.frame, look.ground, look.mark}) names.emplace_back(part);
  }
  return names;
}

[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(kSprite, NamesOfLooks(), "the card screens show");

constexpr float kBattleScale = 1.2f;
constexpr float kAssistScale = 0.9f;
constexpr float kHeldScale = 1.3f;  // the overlay in edit mode
constexpr float kNotOwnedAlpha = 0.15f;
constexpr float kWobbleDegrees = 2;
constexpr float kMoveSeconds = 0.3f;
constexpr float kTurnSeconds = 0.5f;

// A quality without a row leaves the image with the sprite that it had. The last parameter chooses
// the column: quality 2 with the ground gives Card_BG_silver.
void ShowQuality(Image& image, int quality, std::string_view QualityLook::*part) {
  if (quality >= 0 && quality < std::ssize(kQualityLooks)) image.SetSprite(SpriteNamed(kQualityLooks[quality].*part));
}

float ScaleOfRole(int role) {
  if (role == UICardDataShow::kBattleSlot) return kBattleScale;
  return role == UICardDataShow::kAssistSlot ? kAssistScale : 1.0f;
}

std::string CountOf(const UnlockedAffixes& affixes) { return affixes ? std::to_string(affixes->size()) : "9999"; }

// x is the number of copies that the next level takes, and y the figure that JinJingNum shows.
Vec2Int CostOfNextLevel(const CardLogicRunningInfo& card) {
  return CardLogicSystem::kInstance()->GetCardLevelUpConsume(card.MyCardUnitData->cardIniID);
}

}  // namespace

FATHOM_REGISTER(UICardDataShow);

void UICardDataShow::Describe(Schema<UICardDataShow>& schema) {
  schema.Field("MyIndex", &UICardDataShow::MyIndex);
  schema.Field("isMyPitchCard", &UICardDataShow::isMyPitchCard);
  schema.Field("Card", &UICardDataShow::Card);
  schema.Field("CardImage", &UICardDataShow::CardImage);
  schema.Field("LevelImage", &UICardDataShow::LevelImage);
  schema.Field("ClickImage", &UICardDataShow::ClickImage);
  schema.Field("NumText", &UICardDataShow::NumText);
  schema.Field("LevelText", &UICardDataShow::LevelText);
  schema.Field("MainAffixText", &UICardDataShow::MainAffixText);
  schema.Field("AssociateAffixText", &UICardDataShow::AssociateAffixText);
  schema.Field("slider", &UICardDataShow::slider);
  schema.Field("Buttons", &UICardDataShow::Buttons);
  schema.Field("JinJingNum", &UICardDataShow::JinJingNum);
  schema.Field("canvasGroup", &UICardDataShow::canvasGroup);
  schema.Field("QualityImage", &UICardDataShow::QualityImage);
  schema.Field("Num", &UICardDataShow::Num);
  schema.Operation("PitchOnCard", &UICardDataShow::PitchOnCard);
  schema.Operation("Use", &UICardDataShow::Use);
  schema.Operation("Remove", &UICardDataShow::Remove);
  schema.Operation("LvUp", &UICardDataShow::LvUp);
  schema.Operation("Message", &UICardDataShow::Message);
  schema.Operation("ResetTheParameters", &UICardDataShow::ResetTheParameters);
}

void UICardDataShow::ChangePJPicture(Image& image, int quality) { ShowQuality(image, quality, &QualityLook::frame); }
void UICardDataShow::ChangeBGPJPicture(Image& image, int quality) { ShowQuality(image, quality, &QualityLook::ground); }
void UICardDataShow::ChangeWordPJPicture(Image& image, int quality) { ShowQuality(image, quality, &QualityLook::mark); }

void UICardDataShow::SetObjActive(Object& object, bool open, bool animate, float delay) {
  open ? PopIn(object, animate, delay) : object.SetActive(false);
}

// Both the tab and its screen must exist by now, so the methods that come through here work only
// once the tab has been created.
UICardCenter& UICardDataShow::Center() const { return *UIBackpackInterface::KInstance()->uICardCenter; }

// Compares the tile itself and not MyIndex, because the overlay takes over the MyIndex of the tile
// that was picked.
bool UICardDataShow::IsBattleTile() const { return Center().uIMainPlayerCardDataShow == this; }

std::optional<int> UICardDataShow::UnlockedAssistSlot() const {
  const UICardCenter::Tiles& tiles = Center().uIEquipCardDataShows;
  // With three slots unlocked and five tiles, the third tile yields 2 and the fourth nothing. The
  // smaller number also keeps the index within the tiles.
  const int unlocked = std::min<int>(CardLogicSystem::kInstance()->UnlockedAssistCardBitNum(), std::ssize(tiles));
  for (int slot = 0; slot < unlocked; ++slot) {
    if (tiles[slot] == this) return slot;
  }
  return std::nullopt;
}

void UICardDataShow::DataRenewal() {
  // The overlay may still be growing or moving from edit mode, so that is stopped before the scale
  // is reset.
  moving_.Kill();
  GetObject().SetLocalScale(Vec3(ScaleOfRole(MyIndex)));
  ShowAsTarget(Center().ChangeKey() && (IsBattleTile() || UnlockedAssistSlot()));
  if (!CardRunningInfo) return ShowEmpty();

  // Comes before the overlay's part, which reads the _IsNotGetCard that is set here.
  ShowCard();
  if (isMyPitchCard) ShowAsOverlay();
  GetObject().SetActive(true);
  CardImage->GetObject().SetActive(true);
  if (canvasGroup) canvasGroup->SetAlpha(_IsNotGetCard ? kNotOwnedAlpha : 1.0f);
}

void UICardDataShow::ShowAsTarget(bool target) {
  Object& tile = GetObject();
  ClickImage->GetObject().SetActive(false);
  MySequence.Kill();
  // Back to rest first, so that a tile which is no longer a target doesn't stay tilted. A target
  // starts at -2 degrees and swings to 2 and back.
  tile.SetLocalRotation(FromEuler({0, 0, target ? -kWobbleDegrees : 0}));
  if (!target) return;

  PopIn(ClickImage->GetObject());
  MySequence = Tween::RotateLocal(tile, {0, 0, kWobbleDegrees}, kMoveSeconds).Eased(Ease::InOutSine).Yoyo();
}

void UICardDataShow::ShowCard() {
  const CardLogicRunningInfo& card = *CardRunningInfo;
  _IsNotGetCard = !card.MyCardSaveData;
  quality_ = static_cast<int>(card.CurrentCardType());
  // Put on first, because a quality without a ground would otherwise keep the sign or the ground
  // shown before.
  Card->SetSprite(SpriteNamed(kPlainGround));
  ShowCardFace(card, *Card, *CardImage, *LevelImage);
  LevelText->SetText(std::to_string(card.CurrentCardLv()));

  const int needed = CostOfNextLevel(card).x;
  NumText->SetText(card.CardMaxLv() ? "Max" : fmt::format("{}/{}", card.CardNum(), needed));
  // A card with 3 of 10 copies shows 3/10 and a bar at 0.3. At the highest level the bar is full
  // whatever the copies.
  slider->SetValue(card.CardMaxLv() ? 1.0f : ShareOfCopies(card.CardNum(), needed));
  MainAffixText->SetText(CountOf(card.GetUnlockedMainAffixs()));
  AssociateAffixText->SetText(CountOf(card.GetUnlockedAssociateAffixs()));
}

// The overlay hides its card and a tile outside the set hides itself, while a slot of the set
// stays as a place to tap, with the sign for open or locked.
void UICardDataShow::ShowEmpty() {
  if (isMyPitchCard) return Card->GetObject().SetActive(false);
  if (MyIndex == kOutsideTheSet) return GetObject().SetActive(false);
  CardImage->GetObject().SetActive(false);
  Card->SetSprite(SpriteNamed(IsBattleTile() || UnlockedAssistSlot() ? kOpenSlotSign : kLockedSlotSign));
}

void UICardDataShow::ShowAsOverlay() {
  UICardCenter& center = Center();
  Object& overlay = GetObject();
  for (const Ref<UICardDataShow>& spare : center.uINotEquipCardDataShows) {
    // Each refresh sorts the spare cards anew, so the overlay looks up where its card is now. A
    // card of the set isn't found here and stays where Pick put it.
    if (spare->CardRunningInfo == CardRunningInfo) overlay.SetPosition(spare->GetObject().Position());
  }

  // Off by default, so that the early returns below leave no buttons showing.
  SetButtonsActive(kNoAction, kNoAction);
  if (CardRunningInfo != center.FirstCard) return;
  PopIn(ClickImage->GetObject());
  if (_IsNotGetCard) return;

  if (center.ChangeKey()) {
    moving_ = Tween::Sequence(this)
                  .Then(Tween::Scale(overlay, kHeldScale, kMoveSeconds))
                  .With(Tween::MoveLocal(overlay, Vec3(0), kMoveSeconds));
    return center.ScrollTo(0);
  }

  center.ScrollIntoView(overlay);
  const bool canLevelUp = CardLogicSystem::kInstance()->CanLevelUp(CardRunningInfo->MyCardUnitData->cardIniID);
  if (canLevelUp) JinJingNum->SetText(std::to_string(CostOfNextLevel(*CardRunningInfo).y));
  // MyIndex is the picked tile's, so a card of the set is offered removal and a spare one use.
  SetButtonsActive(canLevelUp ? kLevelUp : kDetails, MyIndex == kOutsideTheSet ? kUse : kRemove);
}

void UICardDataShow::SetButtonsActive(Action a, Action b) {
  if (Buttons.empty()) return;
  Buttons.front()->GetObject().Parent()->SetActive(a != kNoAction || b != kNoAction);
  // Button i serves the action with the value i, so the order of Buttons must match the
  // enumeration.
  for (int i = 0; i < std::ssize(Buttons); ++i) Buttons[i]->GetObject().SetActive(i == a || i == b);
}

// Doesn't go through Center, so it needs no tab. The tile stays hidden until its turn begins, or
// altogether if it has no card.
void UICardDataShow::DataRenewal(float delay, int count, bool) {
  CardRotateTweener.Kill();
  GetObject().SetActive(false);
  ClickImage->GetObject().SetActive(false);
  SetButtonsActive(kNoAction, kNoAction);
  if (!CardRunningInfo) return;
  ShowCard();
  OpenDanShow(delay, count);
}

void UICardDataShow::OpenDanShow(float delay, int count) {
  Object& tile = GetObject();
  if (!Num) Num = tile.FindDescendant("Num")->Find<Text>();
  if (!QualityImage) QualityImage = tile.FindDescendant("QualityImage")->Find<Image>();
  Num->SetText(fmt::format("×{}", count));
  ChangeWordPJPicture(*QualityImage, quality_);

  // At 90 degrees the tile is edge-on, and the turn to 360 ends face-on. The tile is switched on
  // only as the tween starts, so it isn't seen waiting.
  tile.SetLocalRotation(FromEuler({0, 90, 0}));
  CardRotateTweener = Tween::RotateLocal(tile, {0, 360, 0}, kTurnSeconds).Delay(delay).OnStart(this, [this] {
    GetObject().SetActive(true);
    PlayLobbySound(SoundEffectDreb::O);
  });
}

}  // namespace fathom
