/*
 * Draws the collection screen from lists that the tab above it has put into its fields: the battle
 * set by slot, the spare cards and those not owned. DataRenewal hands the tiles their cards and
 * lets them redraw themselves, the overlay last. The tiles report back by setting the pick and
 * edit mode here and then asking the tab for a refresh, so the same path runs again. Fading,
 * scrolling and the spark's flight each have a tween handle, which is killed before a new tween
 * starts.
 */
#include "meta/collection/UICardCenter.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "meta/collection/CardInformation.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/collection/UICardAffixDataShow.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/collection/UIMainPlayerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/layout/Layout.h"
#include "ui/framework/Fade.h"
#include "ui/tips/UIRisingSpaceWindow.h"

namespace fathom {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kLayoutDelaySeconds = 0.1f;
constexpr float kEffectFlightSeconds = 1.5f;

// Between these heights a picked tile is clear of the top bar, and its buttons of the dock.
constexpr float kLowestTile = 0.328125f * Screen::kHeight;
constexpr float kHighestTile = 0.8333333f * Screen::kHeight;

/// The tab that fetches the cards for a screen at or below it, and through which its tiles reach the screen.
bool HasTabAbove(const Object& screen) {
  for (const Object* object = &screen; object; object = object->Parent().Get()) {
    if (object->Find<UIBackpackInterface>()) return true;
  }
  return false;
}

int SignOfDifference(auto a, auto b) { return (a > b) - (a < b); }

Ref<CardLogicRunningInfo> CardAt(const UICardCenter::Cards& cards, size_t index) {
  return index < cards.size() ? cards[index] : nullptr;
}

void ShowOn(UICardDataShow& tile, const Ref<CardLogicRunningInfo>& card) {
  tile.CardRunningInfo = card;
  tile.DataRenewal();
}

}  // namespace

FATHOM_REGISTER(UICardCenter);

void UICardCenter::Describe(Schema<UICardCenter>& schema) {
  schema.Field("uIMainPlayerCardDataShow", &UICardCenter::uIMainPlayerCardDataShow).NotEmpty();
  schema.Field("MyPitchCard", &UICardCenter::MyPitchCard).NotEmpty();
  schema.Field("PitchOnObjs", &UICardCenter::PitchOnObjs).NotEmpty();
  schema.Field("NotPitchOnObjs", &UICardCenter::NotPitchOnObjs).NotEmpty();
  schema.Field("NotGetObjs", &UICardCenter::NotGetObjs).NotEmpty();
  schema.Field("CardInformation", &UICardCenter::CardInformation).NotEmpty();
  schema.Field("AllCard", &UICardCenter::AllCard).NotEmpty();
  schema.Field("MyAllNotUseCards", &UICardCenter::MyAllNotUseCards).NotEmpty();
  schema.Field("AllNotPitchOnCanvasGroup", &UICardCenter::AllNotPitchOnCanvasGroup).NotEmpty();
  schema.Field("MyUIRisingSpaceWindow", &UICardCenter::MyUIRisingSpaceWindow).NotEmpty();
  schema.Field("PitchOnEffect", &UICardCenter::PitchOnEffect);
  schema.Field("PitchOnEffectMoveEndTra", &UICardCenter::PitchOnEffectMoveEndTra);
  schema.Field("MoveY", &UICardCenter::MoveY);
  schema.Field("UICardAffixInterface", &UICardCenter::UICardAffixInterface).NotEmpty();
  schema.Field("AllCardAffix", &UICardCenter::AllCardAffix).NotEmpty();
  schema.Field("fishModelsRoot", &UICardCenter::fishModelsRoot_);
  schema.Operation("OpenUICardAffixInterface", &UICardCenter::OpenUICardAffixInterface);
  const UICardCenter& self = schema.Self();
  // The target is needed only along with the effect, because the flight reads its position without
  // a check.
  schema.Need("PitchOnEffectMoveEndTra", static_cast<bool>(self.PitchOnEffect) && !self.PitchOnEffectMoveEndTra);
  if (schema.Complete()) {
    schema.Needs(HasTabAbove(schema.Self().GetObject()), "a UIBackpackInterface on its object or above it");
  }
}

void UICardCenter::OnCreated() {
  if (!PitchOnObjs) return Log::Error("PitchOnObjs节点未配置");
  const Object& modelsRoot = fishModelsRoot_ ? *fishModelsRoot_ : GetObject();
  AllUIMainPlayers = modelsRoot.FindAllBelow<UIMainPlayerBase>(Hidden::kInclude);
  // Hidden tiles must be found as well, since tiles and whole groups are switched off when they
  // have nothing to show. The order in which they are found is the slot order that ShowSet relies
  // on.
  uIEquipCardDataShows = PitchOnObjs->FindAllBelow<UICardDataShow>(Hidden::kInclude);
  uINotEquipCardDataShows = NotPitchOnObjs->FindAllBelow<UICardDataShow>(Hidden::kInclude);
  uINotGetCardDataShows = NotGetObjs->FindAllBelow<UICardDataShow>(Hidden::kInclude);
  uICardAffixDataShows = GetObject().FindAllBelow<UICardAffixDataShow>(Hidden::kInclude);
}

void UICardCenter::OnEnabled() {
  UICardAffixInterface->SetActive(false);
  // Clears the pick and edit mode before the refresh, so that the redraw no longer shows them.
  ResetTheParameters();
  UIBackpackInterface::Refresh();
  // An opening uses MoveY up: the first one scrolls to the configured height and later ones to 0,
  // unless it is set again.
  ScrollTo(std::exchange(MoveY, 0.0f));
  CardInformation->ClosePanel();
}

// The weighted comparison isn't a strict weak order, which the standard sorts require. Insertion needs none.
void UICardCenter::SortData(Cards& cards) {
  if (cards.size() < 2) return;
  // The first card decides for the whole list, so a list must hold either owned cards or cards not
  // owned, not a mixture.
  const bool owned = cards.front()->MyCardSaveData != nullptr;
  const auto level = [owned](const CardLogicRunningInfo& card) {
    return owned ? card.CurrentCardLv() : card.GetCardInitLv();
  };
  const auto goesBefore = [&](const CardLogicRunningInfo& x, const CardLogicRunningInfo& y) {
    const int byID = SignOfDifference(x.MyCardUnitData->cardIniID, y.MyCardUnitData->cardIniID);
    const int byLevel = SignOfDifference(level(x), level(y));
    const int byQuality = SignOfDifference(x.CurrentCardType(), y.CurrentCardType());
    // Quality counts 3, level 2 and id 1. A card ahead in quality alone scores 3 - 2 - 1 = 0
    // against one ahead in level and id, so neither goes before the other. With equal levels it
    // scores 3 - 1 = 2 and goes first.
    return byID + 2 * byLevel + 3 * byQuality > 0;
  };
  for (size_t next = 1; next < cards.size(); ++next) {
    // Moves a card forward while it goes before its neighbour. A score of 0 stops it, so ties keep
    // their order, and the loops end whatever the comparison says.
    for (size_t i = next; i > 0 && goesBefore(*cards[i], *cards[i - 1]); --i) std::swap(cards[i], cards[i - 1]);
  }
}

void UICardCenter::DataRenewal() {
  ShowSet();
  ShowGroup(NotPitchOnGetedCardRunningInfos, uINotEquipCardDataShows, *NotPitchOnObjs);
  ShowGroup(MyNotGetCardRuningInfo, uINotGetCardDataShows, *NotGetObjs);
  OpenOnePlayer(goToWarCardCombinationSaveUnit ? goToWarCardCombinationSaveUnit->mainCardID : 0);
  After(kLayoutDelaySeconds, [this] { RefreshContentSizeFitter(); });
  // Last, because the overlay looks for its card among the spare tiles, which must have their
  // cards by then.
  MyPitchCard->DataRenewal();
}

void UICardCenter::ShowSet() {
  ShowOn(*uIMainPlayerCardDataShow, CardAt(PitchOnCardRunningInfos, 0));
  for (size_t i = 0; i < uIEquipCardDataShows.size(); ++i) {
    ShowOn(*uIEquipCardDataShows[i], CardAt(PitchOnCardRunningInfos, i + 1));
  }

  const int assistSlots = CardLogicSystem::kInstance()->UnlockedAssistCardBitNum();
  for (int slot = 0; slot < std::ssize(uICardAffixDataShows); ++slot) {
    UICardAffixDataShow& panel = *uICardAffixDataShows[slot];
    panel.CardRunningInfo = CardAt(PitchOnCardRunningInfos, slot);
    // Panel 0 is the battle card's and is locked only while the list is empty. With two assist
    // slots unlocked, panels 1 and 2 are open and panel 3 is locked.
    panel.IsLock = slot == 0 ? PitchOnCardRunningInfos.empty() : slot > assistSlots;
    panel.DataRenewal();
  }
}

void UICardCenter::ShowGroup(Cards& cards, const Tiles& tiles, Object& area) {
  SortData(cards);
  area.SetActive(!cards.empty());
  // Tiles beyond the end of the list are given null, and cards beyond the last tile aren't shown.
  for (size_t i = 0; i < tiles.size(); ++i) ShowOn(*tiles[i], CardAt(cards, i));
}

void UICardCenter::RefreshContentSizeFitter() { RebuildLayout(*MyAllNotUseCards); }

void UICardCenter::SetChangeKey(bool editing) {
  privateChangeKey = editing;
  fading_.Kill();
  fading_ = FadeTo(*AllNotPitchOnCanvasGroup, editing ? 0.0f : 1.0f, kMoveSeconds);
  AllNotPitchOnCanvasGroup->SetCatchesPointer(!editing);  // a card that can't be seen shouldn't open its details
}

// Changes the state without redrawing the tiles, so the caller has to refresh afterwards.
void UICardCenter::ResetTheParameters() {
  MyPitchCard->CardRunningInfo = FirstCard = NextCard = nullptr;
  SetChangeKey(false);
}

// An id that no fish has hides them all. DataRenewal passes 0 when there is no set.
void UICardCenter::OpenOnePlayer(int cardID) {
  for (const Ref<UIMainPlayerBase>& fish : AllUIMainPlayers) fish->GetObject().SetActive(fish->ID == cardID);
}

void UICardCenter::PitchOnEffectMove(Ref<Object> start) {
  if (!PitchOnEffect || !start) return;
  const Vec3 from = start->Position();
  PitchOnEffect->GetObject().SetActive(false);
  PitchOnEffect->GetObject().SetPosition(from);

  const auto fly = [this, from](float time) {
    // The start was copied, but the target is read at each step, so the spark follows a target
    // that moves.
    PitchOnEffect->GetObject().SetPosition(Lerp(from, PitchOnEffectMoveEndTra->Position(), time));
  };
  effectFlight_.Kill();
  effectFlight_ = Tween::Number(this, 0, 1, kEffectFlightSeconds, fly).Eased(Ease::InOutFlash);
  effectFlight_.OnStart(this, [this] {
    PitchOnEffect->GetObject().SetActive(true);
    PitchOnEffect->Play();
  });
  effectFlight_.OnComplete(this, [this] {
    PitchOnEffect->Stop();
    PitchOnEffect->GetObject().SetActive(false);
  });
}

void UICardCenter::OpenUICardAffixInterface(bool open) {
  if (open) Tween::MoveLocalY(*AllCardAffix, 0, kMoveSeconds);
  UICardAffixInterface->SetActive(open);
}

void UICardCenter::ScrollTo(float y) {
  scrolling_.Kill();
  scrolling_ = Tween::MoveLocal(*AllCard, {0, y, 0}, kMoveSeconds);
}

void UICardCenter::ScrollIntoView(const Object& tile) {
  const float y = ClientApp::kInstance()->UICamera->WorldToScreen(tile.Position()).y;
  // Zero while the tile is between the limits. At 0.25 of the height the shortfall is +0.078125 of
  // it, so the content moves up; at 0.9 it is about -0.067 of it, so the content moves down.
  const float shortfall = std::clamp(y, kLowestTile, kHighestTile) - y;
  if (shortfall != 0) ScrollTo(AllCard->LocalPosition().y + shortfall);
}

}  // namespace fathom
