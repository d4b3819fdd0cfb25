/*
 * Keeps the list of enabled targets and passes explosions on to those they hit. A search by
 * position fills a second shared list, which stands until the next search. The announcement of an
 * explosion walks that list, and each target checks the explosion's SIDs before it reacts.
 */
#include "combat/bombs/BombTargetBase.h"

#include "app/events/CombatEvents.h"
#include "combat/bombs/BombLogicManager.h"
#include "platform/content/Schema.h"

namespace fathom {
namespace {

struct BombTargets {
  BombTargetManager::List AllBombTargetBases;
  BombTargetManager::List lastBombTargetBases;
};

}  // namespace

FATHOM_REGISTER(BombTargetBase);
FATHOM_REGISTER(BombTargetManager);

void BombTargetBase::Describe(Schema<BombTargetBase>& schema) {
  schema.Field("BombTargetId", &BombTargetBase::BombTargetId);
  schema.Field("CanBeBomb", &BombTargetBase::CanBeBomb);
  schema.Field("CanTriggerBomb", &BombTargetBase::CanTriggerBomb);
  schema.Field("TriggerBombR", &BombTargetBase::TriggerBombR);
}

// An override that doesn't call this leaves its target out of the searches.
void BombTargetBase::OnEnabled() { Global<BombTargets>().AllBombTargetBases.push_back(this); }

void BombTargetBase::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  std::erase(Global<BombTargets>().AllBombTargetBases, Ref(this));
}

void BombTargetBase::OnBombed2SelfEvent(const cBombRunningVisualObj& bomb) {
  // The SIDs are the explosion's own record, so being in the shared list isn't enough to react.
  for (const int sid : bomb.MyTargetsSID) {
    if (sid == MyLocalSID()) OnGetBomb(bomb);
  }
}

void BombTargetBase::OnGetBomb(const cBombRunningVisualObj&) {
  // Hits add up: a scale of 1 becomes 2 after one and 4 after two.
  GetObject().SetLocalScale(GetObject().LocalScale() * 2.0f);
}

const BombTargetManager::List& BombTargetManager::AllBombTargetBases() {
  return Global<BombTargets>().AllBombTargetBases;
}

// Returns the shared list itself for the caller to trim, as FindBombTargetsFromEnemy does.
// Trimming a copy would leave the unwanted targets in place for CallSpecificBombTarget.
BombTargetManager::List& BombTargetManager::FindDistancedAliveBombTarget(Vec3 position, float radius) {
  List& found = Global<BombTargets>().lastBombTargetBases;
  found.clear();
  for (const Ref<BombTargetBase>& target : AllBombTargetBases()) {
    if (target->CanBeBomb && target->IsWithin(radius, position)) found.push_back(target);
  }
  return found;
}

void BombTargetManager::OnEnabled() {
  AddRegeistID([this](const E_AnnounceTargetsBeBombed& blast) { CallSpecificBombTarget(*blast.kBomber); });
}

void BombTargetManager::CallSpecificBombTarget(const cBombRunningVisualObj& bomb) {
  // One reaction may start another search, or send a later target to its pool.
  for (const Ref<BombTargetBase>& target : List(Global<BombTargets>().lastBombTargetBases)) {
    if (target && target->IsActiveAndEnabled()) target->OnBombed2SelfEvent(bomb);
  }
}

}  // namespace fathom
