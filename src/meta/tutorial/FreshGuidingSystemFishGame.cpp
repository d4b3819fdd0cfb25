/*
 * Runs the lobby tutorial against the save: each late frame it checks the open step, or else tries
 * to open the one after the last finished. A step opens only in the lobby, with no waiting screen
 * up and the objects and eggs or cards it needs in place. Steps whose purpose is already met are
 * passed over, and a player who has strayed from a lesson is taken back to its start. Progress is
 * saved whenever a step opens, finishes, is withdrawn or is passed over, and nothing runs until
 * the save has loaded.
 */
#include "meta/tutorial/FreshGuidingSystemFishGame.h"

#include <algorithm>

#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "app/save/StuffThingData.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanNewBase.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/tutorial/UIFreshGuidingUnitHoster.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/UIFunctionManager.h"
#include "ui/waiting/UILoading.h"
#include "ui/waiting/UIUpdating.h"

namespace fathom {
namespace {

constexpr float kScrollToSpareCards = 700;  // of a screen 1920 high
constexpr float kLongestRemovalDelay = 1;   // seconds
// Seconds after the release before a lesson starts again. A press ends a step and its widget acts on the release, so
// the screen that the step led away from stays up for as long as the finger stays down, and a moment after.
constexpr float kStrayedLongEnough = 1;

/// None until the save has loaded.
std::shared_ptr<StuffThingData> Progress() {
  const auto saves = SaveLoadData::kInstance();
  return saves && saves->LoadFinished ? saves->MyGameSaveData->stuffSaveData : nullptr;
}

// Needs the save to be there; its callers have already used Progress() by the time they get here.
void SaveNow() { SaveLoadData::kInstance()->SaveGameSaveData(false); }

bool IsShowing(Ref<UIWindow> window) { return window && window->SelfActived(); }
bool AWaitingScreenIsShowing() { return IsShowing(UILoading::Instance()) || IsShowing(UIUpdating::Instance()); }

// Looks at the main card of the card set now in use. Without such a set the answer is no, as if
// the card could not be levelled.
bool TheBattleCardCanLevelUp() {
  const CardLogicSystem& cards = *CardLogicSystem::kInstance();
  const auto set = cards.FindCardCombination(cards.CurrentCardCombinaIdnex());
  return set && cards.CanLevelUp(set->mainCardID);
}

}  // namespace

FATHOM_REGISTER(FreshGuidingSystemFishGame);

void FreshGuidingSystemFishGame::Describe(Schema<FreshGuidingSystemFishGame>& schema) {
  using Self = FreshGuidingSystemFishGame;
  schema.Base<FreshGuidingSystemBase>();
  schema.Field("UseThisFunction", &Self::UseThisFunction);
  schema.Field("kNeedOpenFor", &Self::kNeedOpenFor).Names(kTutorialStep);
  schema.Field("kNeedCloseFor", &Self::kNeedCloseFor).Names(kTutorialStep);
  schema.Field("fOpen610BeforeTimeCountDownFinishedSeconds", &Self::fOpen610BeforeTimeCountDownFinishedSeconds);
  schema.Field("kNeedKeepClosedWhen610Open", &Self::kNeedKeepClosedWhen610Open);
  schema.Field("i610PointedEggID", &Self::i610PointedEggID).Names(kEggId);
  schema.Field("k610PointedCardIDNum", &Self::k610PointedCardIDNum);
  // Each pair of the reward is a card and its count.
  if (const Node* reward = schema.Authored() ? schema.Authored()->Find("k610PointedCardIDNum") : nullptr) {
    for (const Node& pair : reward->Items()) {
      Names::Use(kCardId, std::to_string(ValueOf<int>(pair.Items()[0])), pair.Items()[0]);
    }
  }
  schema.Field("i610PointedCoinNum", &Self::i610PointedCoinNum);
  schema.Operation("OnDoWhenBeforeUIClose610", &Self::OnDoWhenBeforeUIClose610);
}

// The list must stay sorted for the binary search. An id that isn't in it, such as 603, gives the
// invalid type, and IsLive then keeps that step from ever opening, so a new step has to be added
// here as well.
auto FreshGuidingSystemFishGame::SGetEnumTypeFromInt(int id) -> E_FG_FRESH_GUIDING_TYPE {
  constexpr int kSteps[] = {500, 600, 601, 610, 615, 700, 701, 702, 703, 704, 705, 800, 801, 802, 803, 804, 805};
  return std::ranges::binary_search(kSteps, id) ? E_FG_FRESH_GUIDING_TYPE{id} : E_FG_FRESH_GUIDING_TYPE_INVALID;
}

// Null entries are ignored, and an empty list is satisfied either way.
bool FreshGuidingSystemFishGame::CheckIfListGBOpenOrCloseSatisfy(ObjectList objects, bool open) {
  return std::ranges::all_of(objects, [open](Ref<Object> object) { return !object || object->IsActiveSelf() == open; });
}

bool FreshGuidingSystemFishGame::CheckIfListGBOpenAndCloseSatisfy(ObjectList open, ObjectList closed) {
  return CheckIfListGBOpenOrCloseSatisfy(open, true) && CheckIfListGBOpenOrCloseSatisfy(closed, false);
}

void FreshGuidingSystemFishGame::OnCreated() {
  FreshGuidingSystemBase::OnCreated();
  PublishInstance();
  SetUseThisFUnction(UseThisFunction);
}

// Keeps the base class's update switch opposite to this setting. Switching on also restarts an
// update that had stopped because all steps were finished; the next pass through the loop stops it
// again.
void FreshGuidingSystemFishGame::SetUseThisFUnction(bool use) {
  UseThisFunction = use;
  bNoNeedUpdateAtAll = !use;
}

// Gives the UI camera to overlay canvases that have none, and leaves the others as they are. Steps
// whose overlay isn't bound yet are skipped.
void FreshGuidingSystemFishGame::DoInitCanvasOfChildren() {
  for (const auto& step : kFreshGuidingAllUnits) {
    const Ref<Canvas> canvas = step && step->MyUIHoster ? step->MyUIHoster->GetObject().Find<Canvas>() : nullptr;
    if (canvas && !canvas->GetCamera()) canvas->SetCamera(UIFunctionManager::kInstance()->kUICamera());
  }
}

bool FreshGuidingSystemFishGame::BaselyValid() const { return Progress() && GameSceneManager::kInstance(); }

// Null means either that the save hasn't loaded or that no step is left. AllFinished tells the two
// apart, as it is false without a save.
auto FreshGuidingSystemFishGame::CurrentNeedChargeGuidingUnitOfFishGame() -> cFreshGuidingUnit* {
  const auto progress = Progress();
  return progress ? GetCurrentNeedChargeGuidingUnit(progress->iFreshGuidingStepFinished) : nullptr;
}

bool FreshGuidingSystemFishGame::AllFinished() const {
  const auto progress = Progress();
  return progress && IfAllFinished(progress->iFreshGuidingStepFinished);
}

void FreshGuidingSystemFishGame::OnLateFrameUpdate() {
  // The base goes first: it counts the wait down and drops a step whose overlay has closed, so the
  // code below sees the state of this frame.
  FreshGuidingSystemBase::OnLateFrameUpdate();
  if (bNoNeedUpdateAtAll || !UILoading::Instance() || !Progress()) return;
  if (!ChargeOnceLUAfterLoadSaveFinished) OnChargeOnceLUAfterLoadSaveFinished();
  if (NeedWaitWhileDelayNextFresh()) return;

  if (const cFreshGuidingUnit* open = CurrentOpenUIFreshGuidingUnitHoster()) {
    OnLoopCheck(*open);
  } else if (const cFreshGuidingUnit* next = CurrentNeedChargeGuidingUnitOfFishGame()) {
    const E_FG_FRESH_GUIDING_TYPE type = SGetEnumTypeFromInt(next->iMyIniID);
    // CanCheck comes first because the test that follows uses the lobby. After a step is passed
    // over, the one behind it waits for the next frame, so several obsolete steps are cleared one
    // per frame.
    if (CanCheck(*next) && IsNoLongerPossible(type)) return PassOver(*next);
    OnLoopCheck(*next);
    // Straying is considered only when the next step could not open in this frame.
    if (!CurrentOpenUIFreshGuidingUnitHoster()) TakeUpTheLessonAgain(*next);
  }
  if (AllFinished()) bNoNeedUpdateAtAll = true;
}

void FreshGuidingSystemFishGame::OnChargeOnceLUAfterLoadSaveFinished() {
  ChargeOnceLUAfterLoadSaveFinished = true;
  // The repair precedes the deletion, which reads the finished step from the same progress.
  Progress()->DoRepairGuidingID();
  DeleteFinishedGB();
}

void FreshGuidingSystemFishGame::OnLoopCheck(const cFreshGuidingUnit& step) {
  if (!IsLive(step)) return;

  const E_FG_FRESH_GUIDING_TYPE type = SGetEnumTypeFromInt(step.iMyIniID);
  if (!step.MyUIHoster->SelfOpen()) {
    if (CanOpen(step)) Open(step);
  } else if (AWaitingScreenIsShowing()) {
    Withdraw(step);  // it opened just as a run was starting, and must not follow the player there
  } else if (type == E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEggingFinish) {
    // Repeated in each checked frame while the step is open, so an object that something else
    // switches on again is switched off once more.
    for (const Ref<Object>& object : kNeedKeepClosedWhen610Open) {
      if (object) object->SetActive(false);
    }
  }
}

// The order matters: the overlay is tested before it is asked anything, and BaselyValid confirms
// the scene manager before it is used.
bool FreshGuidingSystemFishGame::IsLive(const cFreshGuidingUnit& step) const {
  return SGetEnumTypeFromInt(step.iMyIniID) != E_FG_FRESH_GUIDING_TYPE_INVALID && step.MyUIHoster &&
         step.MyUIHoster->Inited() && BaselyValid() && GameSceneManager::kInstance()->CurrentInLobbyScene();
}

bool FreshGuidingSystemFishGame::CanCheck(const cFreshGuidingUnit& step) const {
  return IsLive(step) && !AWaitingScreenIsShowing();
}

bool FreshGuidingSystemFishGame::CanOpen(const cFreshGuidingUnit& step) const {
  return CanCheck(step) && !step.MyUIHoster->SelfOpen() && LobbyIsReadyFor(SGetEnumTypeFromInt(step.iMyIniID));
}

// Tells whether the player has already done what the step would teach. It reads the lobby and the
// card system, so the step must have passed CanCheck.
bool FreshGuidingSystemFishGame::IsNoLongerPossible(E_FG_FRESH_GUIDING_TYPE step) const {
  switch (step) {
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgg:
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgging:
      // The first egg is hatching already, so there is nothing left to start.
      return GameEnterUIMgr::Instance()->TheFirstDanIsOpenAndEgging();
    // The card may have been levelled already, with the copies that the first egg gave. The lesson is then passed over
    // on the cards' own screen, where the steps after it point.
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickMainCardButton:
      return !TheBattleCardCanLevelUp() && LobbyIsReadyFor(step);
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickMainCardLvUpButton:
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickCardDetailLvUpButton: return !TheBattleCardCanLevelUp();
    // After a level-up the card may well be unable to level again while this step is still needed.
    // It is passed over only when the lobby isn't ready for it either.
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickLeaveLvUp: return !TheBattleCardCanLevelUp() && !LobbyIsReadyFor(step);
    default: return false;
  }
}

// Counts the step as finished without opening it or calling its hooks, so anything a finishing
// hook would pay is not paid.
void FreshGuidingSystemFishGame::PassOver(const cFreshGuidingUnit& step) {
  Progress()->SetFreshGuidingLastFinished(step.iMyIniID, 0);
  SaveNow();
  DeleteFinishedGB();
}

void FreshGuidingSystemFishGame::TakeUpTheLessonAgain(const cFreshGuidingUnit& step) {
  // The restart id names the last step to count as finished, so the lesson starts at the step
  // after it: with 700 as the restart id and 701 next in the list, the start is 701. If that is
  // the step already waiting, there is nothing to go back to.
  const cFreshGuidingUnit* start = step.iIDForRestart ? GetCurrentNeedChargeGuidingUnit(step.iIDForRestart) : nullptr;
  const bool strayed = start && start != &step && !Input::PointerIsHeld() && CanOpen(*start);
  // The time must be unbroken. A held pointer, or a frame in which the lesson's first step could
  // not open, puts it back to zero.
  strayedFor_ = strayed ? strayedFor_ + Time::Delta() : 0;
  if (strayedFor_ < kStrayedLongEnough) return;

  strayedFor_ = 0;
  // Moves progress backwards. This works because DeleteFinishedGB has kept the overlays of the
  // steps that now come round again.
  Progress()->SetFreshGuidingLastFinished(step.iIDForRestart, 0);
  SaveNow();
}

bool FreshGuidingSystemFishGame::LobbyIsReadyFor(E_FG_FRESH_GUIDING_TYPE step) const {
  // A step without a list gets an empty one, which demands nothing.
  const auto listed = [step](const OrderedMap<int, Objects>& lists) {
    const Objects* list = lists.Find(step);
    return list ? ObjectList(*list) : ObjectList();
  };
  if (!CheckIfListGBOpenAndCloseSatisfy(listed(kNeedOpenFor), listed(kNeedCloseFor))) return false;

  const Ref<GameEnterUIMgr> lobby = GameEnterUIMgr::Instance();
  switch (step) {
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgg:
      // While another egg hatches, the first one's popup has no button to start it with.
      return lobby->TheFirstDanIsOpen() && !lobby->ADanIsEgging();
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEgging:
      // Only over the first egg: the steps after it follow that one.
      return !lobby->TheFirstDanIsOpenAndEgging() && lobby->TheFirstDanIsOpen() && lobby->TheFirstDanIsInDetail();
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEggingFinish:
      return lobby->TheFirstDanIsOpenAndEggingFinished(fOpen610BeforeTimeCountDownFinishedSeconds);
    case E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickBreakEgg: return !lobby->TheFirstDanIsOpenAndEggingFinished(0);
    // These four steps all need a spare card to swap in; without one they wait.
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickEnterButton:
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickForSwitchCard:
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickUseCard:
    case E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickTargetForSwitch: return lobby->ExistAtLeastOneCardForSwitch();
    default: return true;
  }
}

void FreshGuidingSystemFishGame::Open(const cFreshGuidingUnit& step) {
  strayedFor_ = 0;
  const Ref<GameEnterUIMgr> lobby = GameEnterUIMgr::Instance();
  // The scroll is set before the overlay opens, so that the overlay doesn't appear over the old
  // position.
  if (step.iMyIniID == E_FG_FRESH_GUIDING_TYPE_Card_Step_ClickEnterButton) {
    lobby->SetUICardCenterMoveY(kScrollToSpareCards);
  }
  if (step.iMyIniID == E_FG_FRESH_GUIDING_TYPE_OpenEgg_Step_ClickEggingFinish) {
    const auto& egg = lobby->danNewBases.front()->danSaveUnit;
    // Remembers which egg the step points at, so that OnDoWhenBeforeUIClose610 can later tell
    // whether that same egg is still there. 0 stands for none.
    pointedEgg_ = egg ? egg->danSID : 0;
  }
  // The step becomes current, and its overlay gets the click delay, before the overlay is shown.
  RefreshCurrentOpenUIFreshGuidingUnitHoster(step, true);
  step.DoOpenSelf();
}

// Closes the overlay without finishing the step, so it stays next in line and opens again once the
// lobby allows it.
void FreshGuidingSystemFishGame::Withdraw(const cFreshGuidingUnit& step) {
  RefreshCurrentOpenUIFreshGuidingUnitHoster(step, false);
  step.DoCloseSelf();
}

void FreshGuidingSystemFishGame::RefreshCurrentOpenUIFreshGuidingUnitHoster(const cFreshGuidingUnit& step, bool open) {
  const cFreshGuidingUnit* next = CurrentNeedChargeGuidingUnitOfFishGame();
  // The opening hook runs before the step becomes current, so a hook that asks for the current
  // step won't get this one.
  if (open && next) CallHook(next->kNeedCallWhenOpenThisGuidInDetailInstance);
  FreshGuidingSystemBase::RefreshCurrentOpenUIFreshGuidingUnitHoster(step, open);
  if (!next) return;
  // Saved at once, so that a game left during the step resumes from the restart id.
  Progress()->JustSetFixFreshGuidingStepIDWhenQuitWhileDOing(next->iIDForRestart);
  SaveNow();
}

bool FreshGuidingSystemFishGame::OnFinishStepCalled(int id) {
  if (!IsCurrent(id)) return false;

  // Ahead of the hook, which may pay and save: no save may hold a reward without the step that earned it.
  Progress()->SetFreshGuidingLastFinished(id, 0);
  // The hook is read from the current step, so it must run before the base class clears that step.
  CallHook(CurrentOpenUIFreshGuidingUnitHoster()->kNeedCallWhenFinsihThisGuidInDetailInstance);
  FreshGuidingSystemBase::OnFinishStepCalled(id);
  SaveNow();
  DeleteFinishedGB();
  return true;
}

void FreshGuidingSystemFishGame::CallHook(const std::string& name) {
  if (!name.empty()) UT_Helper::SInvokePointedInstancePointedMethord(this, name);
}

// Suppose 701 is finished and the later step 702 restarts from 700. The limit becomes 700, and the
// overlay of 701 stays, because going back to 700 opens 701 again. Restart ids of steps already
// finished don't count, and 0 sets no limit.
void FreshGuidingSystemFishGame::DeleteFinishedGB() {
  // Keeps the overlays of finished steps that a lesson taken up again would show once more.
  const int finished = Progress()->iFreshGuidingStepFinished;
  int removedUpTo = finished;
  for (const auto& step : kFreshGuidingAllUnits) {
    if (step && step->iMyIniID > finished && step->iIDForRestart != 0) {
      removedUpTo = std::min(removedUpTo, step->iIDForRestart);
    }
  }
  RefreshAllFinished(removedUpTo);
  for (const cFreshGuidingUnit* step : kAllFInishedTempCache) {
    if (!step->MyUIHoster) continue;
    step->DoCloseSelf();
    // The overlay is closed at once and destroyed at a random moment within a second, which
    // spreads the work when many steps are removed together.
    step->MyUIHoster->GetObject().Destroy(Random::Float(0, kLongestRemovalDelay));
  }
}

// A press that the overlay does not read, such as one beside a finger that rests on the screen, reaches the egg, which
// then opens for real. That opening stands, and the reward, which takes the egg's place, is not paid beside it.
void FreshGuidingSystemFishGame::OnDoWhenBeforeUIClose610() {
  DanLogicSystem& eggs = *DanLogicSystem::kInstance();
  // Takes the id and leaves 0 behind, so a second close can't bring the same egg here again.
  const int egg = std::exchange(pointedEgg_, 0);
  // An egg that is no longer in the save has already been opened, and the reward is then skipped.
  if (!eggs.FindDanSaveUnit(egg)) return;
  eggs.OpenPointRewardDan(i610PointedEggID, k610PointedCardIDNum, i610PointedCoinNum, egg);
}

}  // namespace fathom
