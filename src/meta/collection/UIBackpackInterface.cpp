/*
 * Fetches the battle set and the card lists from CardLogicSystem and hands them to the collection
 * screen below it, which then redraws itself from them. The tiles ask for this through the static
 * Refresh, and the work waits until a save is live.
 */
#include "meta/collection/UIBackpackInterface.h"

#include "app/save/SaveLoadData.h"
#include "meta/collection/UICardCenter.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "ui/framework/Pop.h"

namespace fathom {
namespace {

constexpr float kSaveRetrySeconds = 0.2f;

}  // namespace

FATHOM_REGISTER(UIBackpackInterface);

void UIBackpackInterface::Refresh() {
  if (const auto tab = KInstance()) tab->AllDataRenewal();
}

void UIBackpackInterface::SetObjActive(Object& object, bool open, bool animate) {
  open ? PopIn(object, animate) : PopOut(object, animate);
}

void UIBackpackInterface::OnCreated() {
  PublishInstance();
  uICardCenter = GetObject().FindBelow<UICardCenter>(Hidden::kInclude);
  if (!uICardCenter) Log::Error("未找到UICardCenter");
}

void UIBackpackInterface::OnFrameUpdate() {
  if (Input::WentDown(Key::kH)) AllDataRenewal();
}

void UIBackpackInterface::AllDataRenewal() {
  // Without a live save, the call puts itself off by 0.2 seconds and tries again, as often as it
  // takes.
  if (!SaveLoadData::LiveSave()) return CombineEquipmentAction([this] { AllDataRenewal(); }, kSaveRetrySeconds);
  if (!uICardCenter) return;
  // The lists must reach the screen before it redraws, or it would show the previous ones.
  DataRenewal();
  uICardCenter->DataRenewal();
}

void UIBackpackInterface::DataRenewal() {
  CardLogicSystem& cards = *CardLogicSystem::kInstance();
  const int index = cards.CurrentCardCombinaIdnex();
  AllCard = cards.GetCardLibrarySort(index);

  // A set that doesn't exist yet is added, so that the tiles have a record to write to.
  const auto set = cards.FindCardCombination(index);
  uICardCenter->goToWarCardCombinationSaveUnit = set ? set : cards.AddNewCardCombination(index, 0);
  uICardCenter->PitchOnCardRunningInfos = AllCard[CardLogicSystem::kInTheSet];
  uICardCenter->NotPitchOnGetedCardRunningInfos = AllCard[CardLogicSystem::kSpare];
  uICardCenter->MyNotGetCardRuningInfo = AllCard[CardLogicSystem::kNotOwned];
}

}  // namespace fathom
