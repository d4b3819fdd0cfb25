// What the player does with a tile of the collection screen.

#include <algorithm>

#include "meta/collection/CardInformation.h"
#include "meta/collection/CardLooks.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/collection/UICardCenter.h"
#include "meta/collection/UICardDataShow.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "ui/tips/UIRisingSpaceWindow.h"

namespace fathom {

// The order of the cases matters. A card not owned opens its details even in edit mode. In edit
// mode, the tap names this tile as the target. Outside it, a tap on the picked card drops the
// pick, and so does one on an empty tile with nothing picked, as both sides are null then.
void UICardDataShow::PitchOnCard() {
  UICardCenter& center = Center();
  // ShowEmpty doesn't reset _IsNotGetCard, so the flag counts only while there is a card.
  if (CardRunningInfo && _IsNotGetCard) return Message();
  if (center.ChangeKey()) {
    center.NextCard = CardRunningInfo;
    return Use();
  }
  if (CardRunningInfo == center.FirstCard) {
    PlayLobbySound(SoundEffectDreb::B);
    return ResetTheParameters();
  }
  if (CardRunningInfo) Pick();
}

void UICardDataShow::Pick() {
  PlayLobbySound(SoundEffectDreb::A);
  UICardDataShow& overlay = *Center().MyPitchCard;
  Center().FirstCard = overlay.CardRunningInfo = CardRunningInfo;
  overlay.MyIndex = MyIndex;  // and with the role, its size
  // Set before the refresh, which finds a new position for the overlay only when its card is among
  // the spare ones.
  overlay.GetObject().SetPosition(GetObject().Position());
  UIBackpackInterface::Refresh();
}

void UICardDataShow::Use() {
  UICardCenter& center = Center();
  // The first call only starts edit mode. The second comes through PitchOnCard on the tapped tile
  // and changes the set.
  if (!center.ChangeKey()) {
    PlayLobbySound(SoundEffectDreb::A);
    center.SetChangeKey(true);
    return UIBackpackInterface::Refresh();
  }

  const std::optional<int> slot = UnlockedAssistSlot();
  if (center.FirstCard && IsBattleTile()) {
    PlayLobbySound(SoundEffectDreb::J);
    center.goToWarCardCombinationSaveUnit->mainCardID = center.FirstCard->MyCardUnitData->cardIniID;
  } else if (center.FirstCard && center.FirstCard != center.NextCard && slot) {
    FillAssistSlot(*slot);
  } else {
    PlayLobbySound(SoundEffectDreb::B);
  }
  ResetTheParameters();
}

// While the list is shorter than the unlocked slots, the card goes to its end whichever slot was tapped.
void UICardDataShow::FillAssistSlot(int slot) {
  UICardCenter& center = Center();
  const CardLogicRunningInfo& card = *center.FirstCard;
  std::vector<int>& assists = center.goToWarCardCombinationSaveUnit->AssistCardIDList;
  // With three slots unlocked and one entry, a tap on slot 2 appends at index 1. Without room, the
  // list is at least as long as the number of unlocked slots, so the slot is a valid index.
  const bool hasRoom = std::ssize(assists) < CardLogicSystem::kInstance()->UnlockedAssistCardBitNum();
  (hasRoom ? assists.emplace_back() : assists[slot]) = card.MyCardUnitData->cardIniID;

  PlayLobbySound(SoundEffectDreb::J);
  if (center.MyUIRisingSpaceWindow) {
    center.MyUIRisingSpaceWindow->Open(DescribeUnlocked(card.AllAssociateAffixs(), card.CurrentCardLv()));
  }
  center.PitchOnEffectMove(&GetObject());
}

// A removed assist leaves 0 behind instead of being erased, so the others keep their slots. The
// tile must hold a card.
void UICardDataShow::Remove() {
  GoToWarCardCombinationSaveUnit& set = *Center().goToWarCardCombinationSaveUnit;
  const int id = CardRunningInfo->MyCardUnitData->cardIniID;
  if (set.mainCardID == id) {
    set.mainCardID = 0;
  } else if (const auto assist = std::ranges::find(set.AssistCardIDList, id); assist != set.AssistCardIDList.end()) {
    *assist = 0;
  }
  ResetTheParameters();
}

void UICardDataShow::LvUp() {
  PlayLobbySound(SoundEffectDreb::A);
  Message();
}

void UICardDataShow::Message() {
  Center().CardInformation->UpdateData(CardRunningInfo, this, true);
  UIBackpackInterface::Refresh();
}

void UICardDataShow::ResetTheParameters() {
  Center().ResetTheParameters();
  UIBackpackInterface::Refresh();
}

}  // namespace fathom
