/*
 * Slows enemies with auras that pulse around a sender. A pulse picks the enabled controllers in
 * range out of a shared registry, and each one starts a hold for that buff or renews the one it
 * has. In the late update the holds age, and the sum of those left goes into one additive unit of
 * the base class, through which it reaches the swimming speed.
 */
#include "movement/speed/SpeedControllerEnemy.h"

#include <algorithm>

#include "app/events/ControlEvents.h"
#include "foundation/containers/SimpleObjectContainer.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

SimpleObjectContainer<SpeedControllerEnemy>& AllEnemyControllerEnemy() {
  return Global<SimpleObjectContainer<SpeedControllerEnemy>>();
}

struct AuraScratch {
  std::vector<Ref<SpeedControllerEnemy>> inReach;
};

}  // namespace

// Both ends are checked before their positions are read. The limits themselves still count: with a
// reach of 5, DistancePow is 25, and an enemy 3 and 4 units away on two axes (9 + 16 = 25) is
// still held.
bool cSpeedAddedByAddjustFromBuffSender::IfStillValid() const {
  return BuffSender && Hoster && LastLen >= 0 &&
         LengthSquared(Hoster->Position() - BuffSender->Position()) <= DistancePow;
}

// The new time replaces the old one and isn't added to it: 0.4 s left, renewed with 2, gives 2.
// Strength, reach and sender stay as they were at the first catch.
bool cSpeedAddedByAddjustManager::RefreshExistOnlyBySID(int buffSID, float seconds) {
  cSpeedAddedByAddjustFromBuffSender* aura = Find(buffSID);
  if (aura) aura->ChangeLastLen(seconds);
  return aura != nullptr;
}

void cSpeedAddedByAddjustManager::AddNew(const cSpeedAddedByAddjustFromBuffSender& aura) {
  if (!Find(aura.BuffSID)) kMyAllOwnList.push_back(aura);
}

// Ageing comes first, so a hold that runs out in this frame no longer counts. Holds of -0.2 and
// -0.1 give -0.3, which alone makes a speed factor of 0.7.
float cSpeedAddedByAddjustManager::OnUpdate(float delta) {
  for (auto& aura : kMyAllOwnList) aura.OnUpdate(delta);
  std::erase_if(kMyAllOwnList, [](const auto& aura) { return !aura.IfStillValid(); });

  float sum = 0;
  for (const auto& aura : kMyAllOwnList) sum += aura.DltBy;
  return sum;
}

// The pointer goes into the vector, so adding or erasing a hold can invalidate it.
cSpeedAddedByAddjustFromBuffSender* cSpeedAddedByAddjustManager::Find(int buffSID) {
  const auto aura = std::ranges::find(kMyAllOwnList, buffSID, &cSpeedAddedByAddjustFromBuffSender::BuffSID);
  return aura != kMyAllOwnList.end() ? &*aura : nullptr;
}

FATHOM_REGISTER(SpeedControllerEnemy);

int SpeedControllerEnemy::SGetRangedEnemySpeedController(float distanceLimit, Vec3 center,
                                                         std::vector<Ref<SpeedControllerEnemy>>& found) {
  found.clear();
  for (const auto& [sid, enemy] : AllEnemyControllerEnemy().DicObjects) {
    const Object& object = enemy->GetObject();
    if (!object.IsActiveSelf() || !enemy->IsEnabled()) continue;
    if (UT_Helper::IfDstVector3InRangedFromSrc(center, object.Position(), std::abs(distanceLimit))) {
      found.push_back(enemy);
    }
  }
  return static_cast<int>(found.size());
}

void SpeedControllerEnemy::SRefreshNewSpeedAddedByAddjust(int buffSID, float distance, float delta, Ref<Object> sender,
                                                          float seconds) {
  auto& inReach = Global<AuraScratch>().inReach;
  SGetRangedEnemySpeedController(distance, sender->Position(), inReach);

  E_SpeedDebuffFromMain caught;
  for (const Ref<SpeedControllerEnemy>& enemy : inReach) {
    if (enemy->RefreshNewSpeedAddedByAddjust(buffSID, distance, delta, sender, seconds)) caught.kEnemy.push_back(enemy);
  }
  // Called after the loop, so a handler that starts another pulse can't refill the shared list
  // while it is being walked.
  if (!caught.kEnemy.empty()) EventManager::Call(std::move(caught));
}

bool SpeedControllerEnemy::RefreshNewSpeedAddedByAddjust(int buffSID, float distance, float delta, Ref<Object> sender,
                                                         float seconds) {
  if (auras_.RefreshExistOnlyBySID(buffSID, seconds)) return false;
  // The reach is squared once here, to match the squared length in IfStillValid.
  auras_.AddNew({buffSID, distance * distance, delta, &GetObject(), sender, seconds});
  return true;
}

void SpeedControllerEnemy::OnCreated() { AllEnemyControllerEnemy().AddObject(this); }

void SpeedControllerEnemy::OnStarted() {
  SpeedControllerBase::OnStarted();
  InitSpeedPerAddjustmentUnit();
}

void SpeedControllerEnemy::InitSpeedPerAddjustmentUnit() {
  MySpeedPerAddjustDebuffFromMianPlayer = AddSingleSpeedPerAddjustmentUnit(0, kUntilRemoved, true);
}

void SpeedControllerEnemy::OnDestroyed() {
  SpeedControllerBase::OnDestroyed();
  AllEnemyControllerEnemy().RemoveObject(Id());
}

void SpeedControllerEnemy::OnLateFrameUpdate() {
  // Looked up by id in each frame, because the base class doesn't let the pointer be kept. The sum
  // overwrites the old value, so the unit returns to 0 once no aura is left.
  if (auto* unit = FindSingleSpeedPerAddjustmentUnit(MySpeedPerAddjustDebuffFromMianPlayer))
    unit->fSpeedAddjustPer = auras_.OnUpdate(Time::Delta());
}

}  // namespace fathom
