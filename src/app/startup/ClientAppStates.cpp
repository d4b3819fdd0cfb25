/*
 * Drives the app's start-up through three behaviours on the states of an animator graph. While a
 * state is active, its update writes MyState to ClientApp; pre-start then waits for two readiness
 * flags, and updating waits for a timer. When the wait ends, the state sets a bool on the
 * Animator, and the graph's transition on that bool brings the exit, which closes the state's own
 * screen. Updating's exit also opens the lobby, so gaming has nothing to do but log.
 */
#include "app/startup/ClientAppStates.h"

#include <limits>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/SdkEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/PublicConst.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/animation/Animator.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/analytics/GameInit.h"
#include "ui/waiting/UILoading.h"
#include "ui/waiting/UIUpdating.h"

namespace fathom {
namespace {

// Seconds of real time. A longer update screen would hold the start for as good as ever.
constexpr float kLongestUpdateScreen = 60;

void ReportStep(GameInit step, const std::string& name) {
  Log::Warning("{}", name);
  E_VRLDataSubmit record{SubmitType::Game_init};
  record.SubmitData["initid"] = static_cast<int>(step);
  record.SubmitData["initname"] = name;
  record.SubmitData["initresult"] = 0;
  EventManager::Call(record);
}

}  // namespace

FATHOM_REGISTER(ClientAppStateBHPreStart);
FATHOM_REGISTER(ClientAppStateBHPreUpdating);
FATHOM_REGISTER(ClientAppStateBHPreGaming);

void ClientAppStateBHBase::Describe(Schema<ClientAppStateBHBase>& schema) {
  schema.Field("MyState", &ClientAppStateBHBase::MyState);
}

// Writes only the current status, so LastClientAppStatus keeps its earlier value until the first
// update makes the two equal.
void ClientAppStateBHBase::OnAnimStateEnter(Animator&, const AnimatorState&) {
  ClientApp::kInstance()->CurrentClientAppStatus = MyState;
}

void ClientAppStateBHBase::OnAnimStateUpdate(Animator&, const AnimatorState&) {
  ClientApp& app = *ClientApp::kInstance();
  app.LastClientAppStatus = app.CurrentClientAppStatus = MyState;
}

void ClientAppStateBHPreStart::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  ClientAppStateBHBase::OnAnimStateEnter(animator, state);
  // Cleared on entry because the behaviour keeps its fields between visits; left true, a second
  // visit would never pass the check in the update.
  b2UpdatingIng = false;
  Log::Warning("进入预加载状态");
  UILoading::Instance()->OpenSelf();
  if (const auto lobby = GameEnterUIMgr::Instance()) lobby->CloseSelf();
}

void ClientAppStateBHPreStart::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  ClientAppStateBHBase::OnAnimStateUpdate(animator, state);
  if (b2UpdatingIng || !ClientApp::kInstance()->ifCertificationFinish || !SaveLoadData::kInstance()->LoadFinished) {
    return;
  }
  // Latches the request, so later updates during the transition don't repeat it.
  b2UpdatingIng = true;
  animator.SetBool(PublicConst::cStr_PreStartOver, true);
}

void ClientAppStateBHPreStart::OnAnimStateExit(Animator& animator, const AnimatorState&) {
  Log::Warning("离开预加载状态");
  // Set again here so that the bool is true after any exit, even one that didn't come through the
  // update.
  animator.SetBool(PublicConst::cStr_PreStartOver, true);
  UILoading::Instance()->CloseSelf();
}

void ClientAppStateBHPreUpdating::Describe(Schema<ClientAppStateBHPreUpdating>& schema) {
  schema.Base<ClientAppStateBHBase>();
  // Only the upper end is limited: a negative length is accepted, and is over at the first update.
  schema.Field("fUpdateTimeLen", &ClientAppStateBHPreUpdating::fUpdateTimeLen)
      .Range(std::numeric_limits<float>::lowest(), kLongestUpdateScreen);
}

void ClientAppStateBHPreUpdating::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  ClientAppStateBHBase::OnAnimStateEnter(animator, state);
  ReportStep(GameInit::GoUpdate, "进入更新状态");
  // Given before the screen opens, so the slider and the timer below work from the same length.
  UIUpdating::Instance()->SliderTimeLen = fUpdateTimeLen;
  UIUpdating::Instance()->OpenSelf();
  bEntingGaming = false;
  fEnterUpdatingTimeStart = Time::Real();
}

void ClientAppStateBHPreUpdating::OnAnimStateUpdate(Animator& animator, const AnimatorState& state) {
  ClientAppStateBHBase::OnAnimStateUpdate(animator, state);
  // The comparison is strict: with a length of 0.5 and entry at 10.0, an update at 10.5 still
  // waits and one at 10.6 goes on.
  if (bEntingGaming || Time::Real() - fEnterUpdatingTimeStart <= fUpdateTimeLen) return;
  // Keeps E_UpdateGameFinished to one call per visit, however many updates run before the exit.
  bEntingGaming = true;
  animator.SetBool(PublicConst::cStr_UpdatingOver, true);
  EventManager::Call(E_UpdateGameFinished{});
}

// Left however the graph leads on, the lobby still takes over from the updating screen; only an app root that is going
// away, as when the app quits in mid-start, opens nothing.
void ClientAppStateBHPreUpdating::OnAnimStateExit(Animator& animator, const AnimatorState&) {
  if (!animator.IsActiveAndEnabled()) return;
  ReportStep(GameInit::ExitUpdate, "离开更新状态");
  EventManager::Call(E_VRLDataSubmit{SubmitType::Game_start});
  UIUpdating::Instance()->CloseSelf();
  if (const auto lobby = GameEnterUIMgr::Instance()) lobby->OpenSelf(GameEnterUIMgr::kMainTab);
}

void ClientAppStateBHPreGaming::OnAnimStateEnter(Animator& animator, const AnimatorState& state) {
  ClientAppStateBHBase::OnAnimStateEnter(animator, state);
  Log::Warning("进入游戏状态");
}

void ClientAppStateBHPreGaming::OnAnimStateExit(Animator&, const AnimatorState&) { Log::Warning("离开游戏状态"); }

}  // namespace fathom
