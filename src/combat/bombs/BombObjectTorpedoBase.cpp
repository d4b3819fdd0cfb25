/*
 * Takes torpedoes from their drift to their end, by explosion or by being swallowed. At intervals
 * a torpedo looks for a target in range, and if one sets it off, it sends a bomb request and
 * deactivates itself. Otherwise, once the player's fish has outgrown it and has it within its
 * bite, it shrinks into the mouth and then deactivates. The manager switches torpedoes on and off
 * by their distance from the fish. These switches pass through OnEnabled and OnDisabled too, which
 * is why those restore scale and position.
 */
#include "combat/bombs/BombObjectTorpedoBase.h"

#include <algorithm>

#include "app/ClientApp.h"
#include "app/events/CombatEvents.h"
#include "combat/bombs/BombSources.h"
#include "combat/bombs/BombTargetFish.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/stats/ValueLogicOfEnemy.h"

namespace fathom {
namespace {

constexpr float kFarthestBite = 40;
constexpr float kMouthClosingTime = 0.3f;

// One cache serves all torpedoes: the first successful lookup fills it, and the manager's
// OnDestroyed empties it.
struct TorpedoQuarry {
  Ref<RoleEatAttackLogic> roleEatAttackLogic;
};

}  // namespace

FATHOM_REGISTER(BombObjectBase);
FATHOM_REGISTER(BombObjectTorpedoBase);
FATHOM_REGISTER(BombObjectTorpedoManager);

void cEnemiesBomberIniUnit::Describe(Schema<cEnemiesBomberIniUnit>& schema) {
  schema.Field("iBombIniID", &cEnemiesBomberIniUnit::iBombIniID).Names(kBombId, -1);
  schema.Field("kBombDltPostion", &cEnemiesBomberIniUnit::kBombDltPostion);
  schema.Field("fBombHurtNum", &cEnemiesBomberIniUnit::fBombHurtNum);
  schema.Field("BombDelay", &cEnemiesBomberIniUnit::BombDelay);
  schema.Field("kTargetBombIDs", &cEnemiesBomberIniUnit::kTargetBombIDs);
}

void BombObjectBase::Describe(Schema<BombObjectBase>& schema) {
  schema.Field("kEnemyBomberIniUnit", &BombObjectBase::kEnemyBomberIniUnit);
  schema.Field("UpdateDetectionTimeInterval", &BombObjectBase::UpdateDetectionTimeInterval);
}

// Sends the request and leaves the object as it is, so the caller has to end it. With the default
// delay of -1, the explosion goes off on the first step that the queue takes.
void BombObjectBase::OnSlefBomb() {
  const cEnemiesBomberIniUnit& bomb = kEnemyBomberIniUnit;
  EventManager::Call(E_CreateSingleBomb{bomb.iBombIniID, GetObject().Position() + bomb.kBombDltPostion,
                                        BombHurtRunningInfo{bomb.fBombHurtNum}, bomb.BombDelay});
}

void BombObjectBase::OnFrameUpdate() {
  if (timer < UpdateDetectionTimeInterval) {
    timer += Time::Delta();
    return;
  }
  // The excess is dropped. With an interval of 0.05 and frames of 0.016, the timer reads 0.064
  // after four frames, so each fifth frame looks around, or about every 0.08 seconds.
  timer = 0;
  UpdateDetection();
}

void BombObjectTorpedoBase::Describe(Schema<BombObjectTorpedoBase>& schema) {
  using Self = BombObjectTorpedoBase;
  schema.Base<BombObjectBase>();
  // The rank CanTriggerBombLv isn't described, because BeEatOnEnable takes it from the
  // ValueLogicOfEnemy.
  schema.Field("CanTriggerBombR", &Self::CanTriggerBombR);
  // Its numbers are an enemy's, beside it.
  if (schema.Complete()) {
    schema.Needs(static_cast<bool>(schema.Self().GetObject().Find<ValueLogicOfEnemy>()), "a ValueLogicOfEnemy");
  }

  schema.Field("UseTween", &Self::UseTween);
  schema.Field("Dir", &Self::Dir);
  schema.Field("distance", &Self::distance);
  schema.Field("time", &Self::time);
  schema.Field("ease", &Self::ease);
  schema.Field("delay", &Self::delay);

  schema.Field("fBeSwallowedTimeDuration", &Self::fBeSwallowedTimeDuration);
  schema.Field("fBeSwallowingChangePosLerpTime", &Self::fBeSwallowingChangePosLerpTime);
  schema.Field("bBeSwallowingChangeSizeUseSLERP", &Self::bBeSwallowingChangeSizeUseSLERP);
  schema.Field("bBeSwallowingChangePosUseSLERP", &Self::bBeSwallowingChangePosUseSLERP);
  schema.Field("fZoomMin2BeSwallowedSize", &Self::fZoomMin2BeSwallowedSize);
}

Ref<ValueLogicOfEnemy> BombObjectTorpedoBase::valueLogicOfEnemyForGet() const {
  if (!valueLogicOfEnemy) Log::Error("未找到ValueLogicOfEnemy脚本");
  return valueLogicOfEnemy;
}

Ref<RoleEatAttackLogic> BombObjectTorpedoBase::roleEatAttackLogicForGet() {
  if (!roleEatAttackLogic) roleEatAttackLogic = BombObjectTorpedoManager::roleEatAttackLogicForGet();
  return roleEatAttackLogic;
}

void BombObjectTorpedoBase::OnCreated() { valueLogicOfEnemy = GetObject().Find<ValueLogicOfEnemy>(); }

void BombObjectTorpedoBase::OnEnabled() {
  IsDeath = false;
  BeEatOnEnable();
  if (UseTween) DoDriftTween(true);
}

void BombObjectTorpedoBase::OnDisabled() {
  // The scale has to be back before the next BeEatOnEnable, which records the current one as the
  // full size. With UseTween, the drift's start is written last and overrides the position set
  // here.
  if (bBeSwallowing) {
    GetObject().SetLocalScale(MyInitLocalScall);
    GetObject().SetPosition(StartPos);
  }
  if (UseTween) DoDriftTween(false);
}

void BombObjectTorpedoBase::OnFrameUpdate() {
  if (Time::Delta() <= 0) return;  // paused
  BombObjectBase::OnFrameUpdate();
  // UpdateDetection may just have spent the torpedo, and an exploded one must not be swallowed in
  // the same frame.
  if (!IsDeath) OnLoopChargeBeSwallowing();
}

// Starting a drift that is still alive changes nothing, so startPos stays where it began. Dir
// gives just the direction: pointing up, with a distance of 10 and a time of 5, the torpedo rises
// 10 units in 5 seconds, after a random wait.
void BombObjectTorpedoBase::DoDriftTween(bool play) {
  if (!play) {
    tweener.Kill();
    GetObject().SetPosition(startPos);
  } else if (!tweener.IsAlive()) {
    startPos = GetObject().Position();
    tweener = Tween::Move(GetObject(), Normalized(Dir) * distance, time).Relative().Yoyo().Eased(ease);
    tweener.Delay(Random::Within(delay));
  }
}

// The fish has to be above the rank: against 2, a fish of rank 2 hasn't outgrown it and one of
// rank 3 has. Without a RoleLevelManager nothing counts as outgrown.
bool BombObjectTorpedoBase::IsOutgrown() const {
  const Ref<RoleLevelManager> growth = RoleLevelManager::KInstance();
  return growth && static_cast<float>(growth->CurrentLogicRankLV()) > CanTriggerBombLv;
}

void BombObjectTorpedoBase::UpdateDetection() {
  if (bBeSwallowing) return;
  const Vec3 here = GetObject().Position();
  // The two radii add up, so 2 here and 1 on the target give a reach of 3. Rank matters just for a
  // BombTargetMainBase; other targets set the torpedo off however far the player has grown.
  const auto setsItOff = [&](const Ref<BombTargetBase>& target) {
    if (!target->CanTriggerBomb || !target->IsWithin(CanTriggerBombR + target->TriggerBombRForGet(), here))
      return false;
    return !target.As<BombTargetMainBase>() || !IsOutgrown();
  };
  if (std::ranges::none_of(BombTargetManager::AllBombTargetBases(), setsItOff)) return;
  OnSlefBomb();
  Spend();
}

void BombObjectTorpedoBase::Spend() {
  // This tells a spent torpedo from a sleeping one: the manager passes over it and doesn't wake it
  // again.
  IsDeath = true;
  GetObject().SetActive(false);
}

void BombObjectTorpedoBase::BeEatOnEnable() {
  bBeSwallowing = false;
  if (const Ref<ValueLogicOfEnemy> values = valueLogicOfEnemyForGet())
    CanTriggerBombLv = static_cast<float>(values->RLV);
  MyInitLocalScall = GetObject().LocalScale();
  lerpTime = Timer = 0;
}

bool BombObjectTorpedoBase::IfColliderContainAtleastOneOfMyAttackedPosition(Ref<Collider> collider, float scale) const {
  if (!collider) return false;
  const Bounds box = collider->WorldBounds();
  const Vec3 here = GetObject().Position();
  // The distance test comes first and rules out far colliders before the box is tested.
  return UT_Helper::IfDstVector3InRangedFromSrc(box.Center(), here, kFarthestBite * scale) &&
         UT_Helper::IfVector3InBound(here, box, scale);
}

void BombObjectTorpedoBase::OnLoopChargeBeSwallowing() {
  if (!bBeSwallowing && !TryStartSwallow()) return;
  // The time is tested before this frame's share is added, so the last step of the shrinking gets
  // a frame of its own before the torpedo disappears.
  if (Timer >= fBeSwallowedTimeDuration) {
    SetChewing(0, kMouthClosingTime);
    return Spend();
  }
  Timer += Time::Delta();
  ShrinkIntoMouth();
}

bool BombObjectTorpedoBase::TryStartSwallow() {
  const Ref<RoleEatAttackLogic> fish = IsOutgrown() ? roleEatAttackLogicForGet() : nullptr;
  if (!fish || !IfColliderContainAtleastOneOfMyAttackedPosition(fish->MyAttackRangeCollider(), 1)) return false;

  // DoDriftTween(false) wouldn't do here, since it also moves the torpedo back to the drift's
  // start. A tween left alive would compete with ShrinkIntoMouth for the position.
  tweener.Kill();
  StartPos = GetObject().Position();
  kGo2MouthDeepTargetTrans = fish->kSwallowTarget2MyMousePos;
  bBeSwallowing = true;
  EventManager::Call(E_BombSwallowed{this});
  SetChewing(1, 0);
  return true;
}

void BombObjectTorpedoBase::ShrinkIntoMouth() {
  // With a lerp time of 0.5, a frame of 0.1 seconds adds 0.2. The length of the swallow itself is
  // counted apart, in Timer.
  if (lerpTime < 1) lerpTime += Time::Delta() / fBeSwallowingChangePosLerpTime;
  Object& self = GetObject();
  const Vec3 smallest = MyInitLocalScall * fZoomMin2BeSwallowedSize;
  self.SetLocalScale(Blend(MyInitLocalScall, smallest, lerpTime, bBeSwallowingChangeSizeUseSLERP));
  if (const Ref<Object>& mouth = kGo2MouthDeepTargetTrans) {
    // The mouth's position is read anew each frame, so the torpedo follows a moving fish. Without
    // a mouth object it shrinks where it is.
    self.SetPosition(Blend(StartPos, mouth->Position(), lerpTime, bBeSwallowingChangePosUseSLERP));
  }
}

// A swallow sets kind 1 at its start with no blending, and 0 at its end over kMouthClosingTime.
void BombObjectTorpedoBase::SetChewing(float kind, float blendTime) {
  if (!roleEatAttackLogic) return;
  roleEatAttackLogic->MyAniHelper()->SetAnimatorStateParemeter_f(RoleEatAttackLogic::cStrAnimatorP_EatKind, kind,
                                                                 blendTime);
}

void BombObjectTorpedoManager::Describe(Schema<BombObjectTorpedoManager>& schema) {
  schema.Field("Range", &BombObjectTorpedoManager::Range);
  schema.Field("TimeLen", &BombObjectTorpedoManager::TimeLen);
}

Ref<RoleEatAttackLogic> BombObjectTorpedoManager::roleEatAttackLogicForGet() {
  // As a reference into the global, it stores the result for later callers. A null isn't kept as
  // an answer: each call looks again until the fish and its component are found.
  Ref<RoleEatAttackLogic>& cached = Global<TorpedoQuarry>().roleEatAttackLogic;
  if (cached) return cached;
  const Ref<ClientApp> app = ClientApp::kInstance();
  const Ref<Object> fish = app ? app->MainRoleFish() : nullptr;
  if (!fish) return nullptr;
  cached = fish->Find<RoleEatAttackLogic>();
  if (!cached) Log::Error("未找到主角roleEatAttackLogic脚本");
  return cached;
}

void BombObjectTorpedoManager::OnEnabled() {
  // The list is taken here and not refreshed, so a torpedo added below later isn't switched until
  // the manager is enabled again.
  bombObjectTorpedoBases = GetObject().FindAllBelow<BombObjectTorpedoBase>();
}

void BombObjectTorpedoManager::OnDestroyed() { Global<TorpedoQuarry>() = {}; }

void BombObjectTorpedoManager::OnFrameUpdate() {
  Timer += Time::Delta();
  if (Timer <= TimeLen) return;
  // It restarts even when there is no fish yet, so the next attempt comes a full TimeLen later.
  Timer = 0;
  const Ref<RoleEatAttackLogic> fish = roleEatAttackLogicForGet();
  if (!fish) return;

  const Vec2 center(fish->MyLogicPostion());
  for (const Ref<BombObjectTorpedoBase>& torpedo : bombObjectTorpedoBases) {
    if (!torpedo || torpedo->IsDeath) continue;
    Object& object = torpedo->GetObject();
    // Depth is ignored. With the fish at (100, 50) and a Range of (25, 25), torpedoes between x 75
    // and 125 and y 25 and 75 are switched on.
    object.SetActive(UT_Helper::IfVector2InRange(Vec2(object.Position()), center, Range));
  }
}

}  // namespace fathom
