/*
 * Decides when a trigger fires, and what that costs it. At intervals it walks the registered
 * agents and tests type, conditions, position and the time since that agent last fired it. A
 * firing shows its effects, records the time, tells the agent, may broadcast an event, and then
 * takes life; when life runs out the trigger kills itself. The base type filter is empty, so a
 * subclass must name types before anything can fire.
 */
#include "combat/triggers/GameLogicHitTriggerSystemBaseTrigger.h"

#include <algorithm>

#include "app/events/DropEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/PostSound.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace fathom {
namespace {

using Trigger = GameLogicHitTriggerSystemBaseTrigger;

constexpr Vec2 kDestructionDelay{1.0f, 2.5f};  // spreads the work when many vanish together

double OrNow(double time) { return time < 0.0 ? Time::Real() : time; }

}  // namespace

FATHOM_REGISTER(GameLogicHitTriggerSystemBaseTrigger);

void Trigger::Describe(Schema<Trigger>& schema) {
  schema.Field("iLifeSubEveryTriggered", &Trigger::iLifeSubEveryTriggered);
  schema.Field("iIniMaxLifeValueWhenRepeatSupport", &Trigger::iIniMaxLifeValueWhenRepeatSupport);
  schema.Field("fTriggerIntervalWithSameAgent", &Trigger::fTriggerIntervalWithSameAgent);
  schema.Field("fTriggerIntervalAtLeastBetween2Next", &Trigger::fTriggerIntervalAtLeastBetween2Next);
  schema.Field("kTriggerHosterComent", &Trigger::kTriggerHosterComent);
  schema.Field("kMyTriggerCheckBoxCollider", &Trigger::kMyTriggerCheckBoxCollider);
  schema.Field("fCheckForLoopInterval", &Trigger::fCheckForLoopInterval);
  schema.Field("bRealKillSelfWhenFinished", &Trigger::bRealKillSelfWhenFinished);
  schema.Field("bNeedBoardcastBaseTriggeredEvent", &Trigger::bNeedBoardcastBaseTriggeredEvent);
  schema.Field("kSoundEffectWhenBorn", &Trigger::kSoundEffectWhenBorn).Names(kSound);
  schema.Field("kSoundEffectWhenTriggered", &Trigger::kSoundEffectWhenTriggered).Names(kSound);
  schema.Field("kEffectWhenBorn", &Trigger::kEffectWhenBorn).Names(kEffect);
  schema.Field("kEffectWhenTriggered", &Trigger::kEffectWhenTriggered).Names(kEffect);
}

void Trigger::OnStarted() {
  CollectAllCOnditions2Container();
  Force2ResetMyLifeValue(true);
  Show(kSoundEffectWhenBorn, kEffectWhenBorn);
}

// Passing false refills life but leaves a killed trigger killed and switched off. The recorded
// firing times are kept either way, so the intervals still apply after a reset.
void Trigger::Force2ResetMyLifeValue(bool bSetActiveAndClearKillFlag) {
  LifeValue = iIniMaxLifeValueWhenRepeatSupport;
  if (!bSetActiveAndClearKillFlag) return;
  KilledSelf = false;
  GetObject().SetActive(true);
}

// Only the first call counts, so a later one can't change the delay. Without
// bRealKillSelfWhenFinished the object is merely switched off, and Force2ResetMyLifeValue can
// bring it back.
void Trigger::KillSelf(float delay) {
  if (KilledSelf) return;
  KilledSelf = true;
  LifeValue = -1;
  GetObject().SetActive(false);
  if (!bRealKillSelfWhenFinished) return;
  GetObject().Destroy(delay < 0.0f ? UT_Helper::GetRandomValueInVector2Range(kDestructionDelay) : delay);
}

void Trigger::OnLoopCheckAllAgents() {
  double now = Time::Real();
  // At the default interval of 0.12333 seconds this lets through about eight checks a second,
  // however high the frame rate.
  if (now - LastCheckForLoop < fCheckForLoopInterval) return;
  LastCheckForLoop = now;

  const Agent::Registry& agents = Agent::SGetAllAgents_GameLogicHitTriggerSystemBaseAgent();
  // Life and the gap between firings are tested again before each agent. With the default gap of
  // 0.335 seconds, one firing normally ends the walk, and the other agents wait for a later check.
  // The size is read anew as well, since a firing may add or remove agents.
  for (size_t i = 0; i < agents.size() && Working() && CheckIntervalBetweenTwice(now); ++i) {
    Agent& agent = *agents.At(i).second;
    // Inactive agents stay registered, so they have to be passed over here.
    if (!agent.GetObject().IsActive() || !TryTriggeredByAgent(agent)) continue;
    BoardcastMyTriggeredEvent(agent);
    if (KilledSelf) return;  // by what it has just set off
    // By default a life of 1 less 99999 is far below zero, so the first firing is the last. With a
    // life of 3 and a cost of 1 it fires three times.
    LifeValue -= iLifeSubEveryTriggered;
    if (DeadAlready()) KillSelf();
    // The firing recorded a time later than the one this walk began with, so the gap must be
    // measured from a fresh reading.
    now = Time::Real();
  }
}

bool Trigger::TryTriggeredByAgent(Agent& agent) {
  const bool qualifies = IfFliterContainTypeIn(agent.MyAgentType()) && IfConditionOKForCheck(agent) &&
                         IfMyTriggerCheckBoxContainsAgentTarget(agent) && CheckIntervalForAgent(agent.Id());
  if (!qualifies) return false;
  Show(kSoundEffectWhenTriggered, kEffectWhenTriggered);
  OnTriggeredByThisTrigger(agent);
  return true;
}

bool Trigger::IfFliterContainTypeIn(int agentType) const {
  // An empty filter matches no agent, whereas the empty condition list below lets every agent
  // pass.
  return std::ranges::count(MyFliterValidTypeForAgent(), agentType) > 0;
}

bool Trigger::IfConditionOKForCheck(const Agent& agent) const {
  return std::ranges::all_of(MyAllConditionsChecker,
                             [&agent](const auto* condition) { return condition->IfConditionSatisfied(agent); });
}

// One check point inside one box is enough. Missing boxes and points are skipped, and a trigger
// without boxes contains nobody.
bool Trigger::IfMyTriggerCheckBoxContainsAgentTarget(const Agent& agent) const {
  for (const Ref<BoxCollider>& box : kMyTriggerCheckBoxCollider) {
    if (!box) continue;
    const Bounds bounds = box->WorldBounds();
    for (const Ref<Object>& point : agent.kAllBeCheckedPostion) {
      if (point && bounds.Contains(point->Position())) return true;
    }
  }
  return false;
}

// An agent that has never fired this trigger passes at once. After that the interval must be
// exceeded: with 1 second and a firing at 10.0, it fails at 11.0 and passes at 11.1.
bool Trigger::CheckIntervalForAgent(int agentID, double time) const {
  const auto last = kMyAgentIntervalCache.find(agentID);
  return last == kMyAgentIntervalCache.end() || OrNow(time) - last->second > fTriggerIntervalWithSameAgent;
}

void Trigger::AddjustIntervalForAgent(int agentID, double time) { kMyAgentIntervalCache[agentID] = OrNow(time); }

// The last firing starts out as -1, so the default gap is already over when the clock reads 0: 1
// is more than 0.335.
bool Trigger::CheckIntervalBetweenTwice(double time) const {
  return OrNow(time) - LastTimeTriggered > fTriggerIntervalAtLeastBetween2Next;
}

void Trigger::OnTriggeredByThisTrigger(Agent& agent) {
  // The times are recorded before the agent hears of it. If its reaction tries this trigger again
  // straight away, the agent's interval turns it down.
  LastTimeTriggered = Time::Real();
  AddjustIntervalForAgent(agent.Id(), LastTimeTriggered);
  agent.OnAgentTriggeredThisTrigger(*this);
}

void Trigger::BoardcastMyTriggeredEvent(Agent& agent) {
  if (bNeedBoardcastBaseTriggeredEvent) EventManager::Call(E_GameLogicTriggered{this, &agent});
}

void Trigger::Show(const std::string& sound, const std::string& effect) const {
  const Vec3 position = GetObject().Position();
  PostSound(sound, position);
  if (!effect.empty()) EffectsManager::CreateEffect(effect, position);
}

}  // namespace fathom
