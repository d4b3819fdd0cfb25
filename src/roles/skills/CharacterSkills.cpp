/*
 * Drives six skills of the player's fish, which set animator states and play the effects that go
 * with them. Kun's follows the rush and is polled each frame, while the others start at a button
 * press and Flicker's also ends at the release. Kun and HLuo hold a state that they must switch
 * off again, whereas the rest fire a trigger. Waves, bites and healing are added on top, through
 * timers, the eat logic and the HP logic.
 */
#include "roles/skills/CharacterSkills.h"

#include <algorithm>

#include "app/events/BuffEvents.h"
#include "app/events/ControlEvents.h"
#include "app/events/MainRoleEvents.h"
#include "combat/buffs/BuffGBMonoHosterBase.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"
#include "roles/hosters/AnimationEventHosterFishRoleMain.h"

namespace fathom {
namespace {

// Seconds that must pass after a use before Kun's skill can start again, even if the fish stops
// and rushes anew at once.
constexpr float kKunRetryDelay = 0.1f;
constexpr float kShortestWaveTime = 0.1f;
constexpr float kLookingAfterLastWave = 0.1f;
constexpr float kBuffsOwnLength = -1.0f;

/// The effect that the skill shows while it is held is one of its fish's.
template <class Skill>
void NeedSkillEffect(const Schema<Skill>& schema, const std::optional<std::string>& lacking) {
  // The optional holds a message only when the effect is missing, so an empty one means that the
  // need is met.
  if (lacking) schema.Needs(false, *lacking);
}

}  // namespace

FATHOM_REGISTER(SkillMainUser01Kun);
FATHOM_REGISTER(SkillMainUserDakouWa);
FATHOM_REGISTER(SkillMainUserDakouWaFlicker);
FATHOM_REGISTER(SkillMainUserHLuoFish);
FATHOM_REGISTER(SkillMainUserJuNianFish);
FATHOM_REGISTER(SkillMainUserRanYiFish);

// Kun.

void SkillMainUser01Kun::Describe(Schema<SkillMainUser01Kun>& schema) {
  schema.Base<RoleSkillLogicFishGameMainPlayer>();
  schema.Field("iSkillEffectFromTransHoster", &SkillMainUser01Kun::iSkillEffectFromTransHoster);
  if (schema.Complete()) {
    NeedSkillEffect(schema, schema.Self().LacksSkillEffect(schema.Self().iSkillEffectFromTransHoster));
  }
}

void SkillMainUser01Kun::UseSkill() {
  // Despite its name, fLastTimeUseSkill is a countdown and not a time stamp: it is set below and
  // runs down in OnFrameUpdate.
  if (UsingSkill() || fLastTimeUseSkill > 0) return;
  HoldSkillState(true, iSkillEffectFromTransHoster);
  fLastTimeUseSkill = kKunRetryDelay;
  OnDoPlayEffectAfterUseSkill();
}

void SkillMainUser01Kun::ShutDownUsingSkill() {
  if (UsingSkill()) HoldSkillState(false, iSkillEffectFromTransHoster);
}

void SkillMainUser01Kun::OnFrameUpdate() {
  if (fLastTimeUseSkill > 0) fLastTimeUseSkill -= Time::Delta();
  // One of the two calls is made every frame, and both are harmless when repeated because each
  // tests UsingSkill first. The skill ends with the rush or with the fish's death, whichever comes
  // first.
  if (MyEatAttackLogic->InRushStatus() && !MyEatAttackLogic->MyHPLogic()->DeadAlready()) {
    UseSkill();
  } else {
    ShutDownUsingSkill();
  }
}

// DakouWa.

void SkillMainUserDakouWa::OnEnabled() {
  RoleSkillLogicFishGameMainPlayer::OnEnabled();
  UseOnButtonPress();
}

void SkillMainUserDakouWa::UseSkill() {
  MyAnimatorHelper->SetAnimatorStateParemeter_t(kSkillTrigger);
  OnDoPlayEffectAfterUseSkill();
  OnUseSkill2SetCouldNotBeAttacked();
}

void SkillMainUserDakouWa::ShutDownUsingSkill() {
  // Only the trigger is withdrawn. The effects and the protection begun in UseSkill are not
  // touched here.
  if (UsingSkill()) MyAnimatorHelper->ResetAnimatorStateTrigger(kSkillTrigger);
}

// Flicker.

void SkillMainUserDakouWaFlicker::OnEnabled() {
  RoleSkillLogicFishGameMainPlayer::OnEnabled();
  UseOnButtonPress();
  AddRegeistID<E_SkillButtonReleaseTriggered>(&SkillMainUserDakouWaFlicker::ShutDownUsingSkill);
}

void SkillMainUserDakouWaFlicker::UseSkill() {
  if (UsingSkill()) return;
  // The previous release left this flag true. It has to be lowered before the trigger is set, or
  // the new flicker would count as over from the start.
  MyAnimatorHelper->SetAnimatorStateParemeter_b(cStrFlickerStep_OverFlag, false);
  MyAnimatorHelper->SetAnimatorStateParemeter_t(kSkillTrigger);
  OnDoPlayEffectAfterUseSkill();
}

// Runs on every release, whether or not the skill is in use. The trigger is reset first, so that a
// press not yet acted on does not start a flicker after its button is up.
void SkillMainUserDakouWaFlicker::ShutDownUsingSkill() {
  MyAnimatorHelper->ResetAnimatorStateTrigger(kSkillTrigger);
  MyAnimatorHelper->SetAnimatorStateParemeter_b(cStrFlickerStep_OverFlag, true);
}

// HLuo.

void SkillMainUserHLuoFish::Describe(Schema<SkillMainUserHLuoFish>& schema) {
  schema.Base<RoleSkillLogicFishGameMainPlayer>();
  schema.Field("iSkillEffectFromTransHoster", &SkillMainUserHLuoFish::iSkillEffectFromTransHoster);
  schema.Field("fSkillEffectTimeLen", &SkillMainUserHLuoFish::fSkillEffectTimeLen);
  schema.Field("fSkillAttackInterval", &SkillMainUserHLuoFish::fSkillAttackInterval);
  if (schema.Complete()) {
    NeedSkillEffect(schema, schema.Self().LacksSkillEffect(schema.Self().iSkillEffectFromTransHoster));
  }
}

void SkillMainUserHLuoFish::OnEnabled() {
  RoleSkillLogicFishGameMainPlayer::OnEnabled();
  UseOnButtonPress();
}

void SkillMainUserHLuoFish::UseSkill() {
  if (UsingSkill()) return;
  HoldSkillState(true, iSkillEffectFromTransHoster);
  // Starts the countdown that OnFrameUpdate runs down. Protection is raised together with the held
  // state and falls with it in ShutDownUsingSkill.
  fSkillConsistantLen = fSkillEffectTimeLen;
  MyEatAttackLogic->SetProtection(Protection::kSkill, true);
  OnDoPlayEffectAfterUseSkill();
}

void SkillMainUserHLuoFish::ShutDownUsingSkill() {
  // The countdown asks for a shutdown on every frame once it has run out, so this test lets the
  // release happen only while the skill is in use and its animator flag is up.
  if (!UsingSkill() || !MyAnimatorHelper->GetAnimatorStateParemeter_b(kSkillFlag)) return;
  HoldSkillState(false, iSkillEffectFromTransHoster);
  MyEatAttackLogic->SetProtection(Protection::kSkill, false);
}

void SkillMainUserHLuoFish::OnFrameUpdate() {
  fSkillConsistantLen -= Time::Delta();
  if (fSkillConsistantLen < 0) {
    // The countdown also runs while the skill is idle. Pinning it at -1 stops it from sinking
    // without end.
    fSkillConsistantLen = -1.0f;
    ShutDownUsingSkill();
  }
  if (UsingSkill()) BiteOnInterval();
}

void SkillMainUserHLuoFish::BiteOnInterval() {
  fAttackInterval -= Time::Delta();
  // With no targets near, the countdown stays expired, so the first one to arrive is bitten at
  // once.
  if (fAttackInterval > 0 || kSkillAttackTargetsPre.empty()) return;
  // Reset before the choice of targets, so a try that finds nobody suitable still costs a full
  // interval.
  fAttackInterval = fSkillAttackInterval;
  if (ChooseSuitableTargetsInPre(false, false) == 0) return;
  const auto prey = SConvertTargetFromListAgent2ListAttackLogic(kTempCacheRoleAttackedTargetUnitAgent);
  MyEatAttackLogic->ForceExcuteSingleAttack(&prey, false, false, true);
}

// JuNian.

void SkillMainUserJuNianFish::cJuNianSkillEffectTrigerUnit::Describe(Schema<cJuNianSkillEffectTrigerUnit>& schema) {
  schema.Field("fTimeDelayFromStart", &cJuNianSkillEffectTrigerUnit::fTimeDelayFromStart);
  schema.Field("iSkillBuffIniID", &cJuNianSkillEffectTrigerUnit::iSkillBuffIniID).Names(kBuffId);
}

void SkillMainUserJuNianFish::Describe(Schema<SkillMainUserJuNianFish>& schema) {
  schema.Base<RoleSkillLogicFishGameMainPlayer>();
  schema.Field("kSkillTriggeredEffectUnits", &SkillMainUserJuNianFish::kSkillTriggeredEffectUnits);
}

void SkillMainUserJuNianFish::OnEnabled() {
  RoleSkillLogicFishGameMainPlayer::OnEnabled();
  UseOnButtonPress();
}

void SkillMainUserJuNianFish::UseSkill() {
  if (UsingSkill()) return;
  MyAnimatorHelper->SetAnimatorStateParemeter_t(kSkillTrigger);
  OnDoPlayEffectAfterUseSkill();
  OnUseSkill2SetCouldNotBeAttacked();

  if (kSkillTriggeredEffectUnits.empty()) return;
  // The search for targets starts now and must still be running when the last wave goes out, hence
  // the margin. Waves at 0.5 and 1.2 seconds keep it open for 1.3.
  MyAnimationEventHosterFishRoleMain->SetPreLookingForTargetsStatus(
      true, JuNianSkillConistantTimeLen() + kLookingAfterLastWave);
  for (const cJuNianSkillEffectTrigerUnit& wave : kSkillTriggeredEffectUnits) {
    // The buff id is copied into the function because it runs from a timer, after this loop has
    // ended.
    const auto send = [this, buffID = wave.iSkillBuffIniID] { SendWave(buffID); };
    UT_Helper::SequenceSingleOP(this, send, wave.fTimeDelayFromStart);
  }
}

float SkillMainUserJuNianFish::JuNianSkillConistantTimeLen() const {
  float length = 0.0f;
  for (const auto& wave : kSkillTriggeredEffectUnits) {
    // Takes the longest delay and not the last, so the waves may be listed in any order. A single
    // wave with delay 0 counts as 0.1, and an empty list gives 0.
    length = std::max({length, wave.fTimeDelayFromStart, kShortestWaveTime});
  }
  return length;
}

// Targets are chosen when the wave goes out and not when the skill is used, so fish that came near
// in between are hit too.
void SkillMainUserJuNianFish::SendWave(int buffID) {
  if (ChooseSuitableTargetsInPre(false, false) == 0) return;
  std::vector<int> hosts;
  for (const auto& agent : kSkillAttackTargetsPre) {
    // Targets without a buff hoster are left out, and the others are served by one event for the
    // whole group.
    if (const auto& host = agent->MyBuffHosterBase()) hosts.push_back(host->SID());
  }
  EventManager::Call(E_AddForGroupSingleBuff{std::move(hosts), buffID, kBuffsOwnLength});
}

// RanYi.

void SkillMainUserRanYiFish::Describe(Schema<SkillMainUserRanYiFish>& schema) {
  schema.Base<RoleSkillLogicFishGameMainPlayer>();
  schema.Field("iSkillPowerNeed", &SkillMainUserRanYiFish::iSkillPowerNeed);
  schema.Field("kSkillResumeHP", &SkillMainUserRanYiFish::kSkillResumeHP);
}

void SkillMainUserRanYiFish::OnEnabled() {
  RoleSkillLogicFishGameMainPlayer::OnEnabled();
  UseOnButtonPress();
  // Experience gained is what charges the skill, point for point, up to iSkillPowerNeed.
  AddRegeistID([this](const E_MainRoleAddedExpAnnounced& event) { AddjustMyPower(event.iExpDltAdded); });
}

void SkillMainUserRanYiFish::OnStarted() {
  RoleSkillLogicFishGameMainPlayer::OnStarted();
  // Goes through the setter so that the bar in the interface is told to show empty at the start.
  SetMyPowerDirectly(0);
}

void SkillMainUserRanYiFish::SetMyPowerDirectly(int power) {
  power_ = Clamp(power, 0, iSkillPowerNeed);
  // The offsets put a full bar just above 1, whatever the rounding.
  EventManager::Call(E_MainPlayerSkillUIPowerDstInfo{(power_ + 0.001f) / (iSkillPowerNeed + 0.0001f)});
}

void SkillMainUserRanYiFish::AddjustMyPower(int delta) {
  // The sum is formed as a double because adding two large ints could overflow. The setter then
  // clamps it.
  SetMyPowerDirectly(ToInt(static_cast<double>(power_) + delta));
}

void SkillMainUserRanYiFish::UseSkill() {
  if (UsingSkill()) return;
  OnDoPlayEffectAfterUseSkill();
  MyAnimatorHelper->SetAnimatorStateParemeter_t(kSkillTrigger);
  OnUseSkill2SetCouldNotBeAttacked();
  SetMyPowerDirectly(0);

  HPLogicBase& hp = *MyEatAttackLogic->MyHPLogic();
  // The two parts of the healing are independent, and a part of 0 or less is skipped. The y part
  // is passed with the same flags as the HP from a meal in OnEatEnemies, while the x part differs
  // in the first flag.
  if (kSkillResumeHP.x > 0) hp.ChangeCurrentHP(kSkillResumeHP.x, true, true);
  if (kSkillResumeHP.y > 0) hp.ChangeCurrentHP(kSkillResumeHP.y, false, true);
}

}  // namespace fathom
