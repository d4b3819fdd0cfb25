/*
 * Wears down and breaks pieces of scenery. OnHitTriggered decides whether a hit counts and whether
 * the attacker's level is enough, then OnHitLogic takes life and OnBreakLogic removes the piece
 * once its life is below zero. The pieces share one registry, keyed by their object's Id, through
 * which an attacker finds them.
 */
#include "combat/obstacles/EDTargetBase.h"

#include "app/events/CombatEvents.h"
#include "app/events/InterfaceEvents.h"
#include "foundation/ContentNames.h"
#include "foundation/containers/SimpleObjectContainer.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/content/Schema.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

constexpr float kAnnounceInterval = 0.675f;  // real seconds
constexpr float kBrokenLinger = 1;
constexpr float kDamageOfAllHits = 1.01f;  // just over a whole life
constexpr float kNotZero = 0.0001f;

auto& MyAll() { return Global<SimpleObjectContainer<EDTargetBase>>(); }

}  // namespace

FATHOM_REGISTER(EDTargetBase);

void EDTargetBase::Describe(Schema<EDTargetBase>& schema) {
  using Self = EDTargetBase;
  schema.Field("bUseThis", &Self::bUseThis);
  schema.Field("iMinCaculatedSwallowAbilityLimit", &Self::iMinCaculatedSwallowAbilityLimit);
  schema.Field("bOnlyAcceptForce2Break", &Self::bOnlyAcceptForce2Break);
  schema.Field("bForce2BreakNeedSwallowLevelLimits", &Self::bForce2BreakNeedSwallowLevelLimits);

  schema.Field("fIntervalOfOnHit", &Self::fIntervalOfOnHit);
  schema.Field("fValidSpeed", &Self::fValidSpeed);
  schema.Field("iTotalHitNumRequired", &Self::iTotalHitNumRequired);
  schema.Field("fHurtPerOnce", &Self::fHurtPerOnce);

  schema.Field("kShakeTypeOfCamera", &Self::kShakeTypeOfCamera).Names(kCameraShake, CAMERA_SHAKE_TYPE::SHAKE_NONE);
  schema.Field("kEffectOnHit", &Self::kEffectOnHit).Names(kEffect);
  schema.Field("kSoundEffectOnHit", &Self::kSoundEffectOnHit).Names(kSound);
  schema.Field("kEffectOnHitPosition", &Self::kEffectOnHitPosition);
  schema.Field("kEffectOnBreak", &Self::kEffectOnBreak).Names(kEffect);
  schema.Field("kSoundEffectOnBreak", &Self::kSoundEffectOnBreak).Names(kSound);
  schema.Field("kEffectOnBreakPosition", &Self::kEffectOnBreakPosition);
}

Ref<EDTargetBase> EDTargetBase::SFindTarget(int sid) { return MyAll().FindObject(sid); }

void EDTargetBase::OnCreated() { MyAll().AddObject(this, MyGBSID()); }

void EDTargetBase::OnDestroyed() {
  EventRegeisterWrapMono::OnDestroyed();
  MyAll().RemoveObject(MyGBSID());
}

void EDTargetBase::OnHitTriggered(float speed, Vec3 point, Ref<RoleEatAttackLogic> attacker, bool forced) {
  if (!bUseThis || !attacker || !GetObject().IsActive() || DeadAlready()) return;
  speed = std::abs(speed);
  // A piece that accepts ordinary rams holds a forced hit to the same interval and speed; force
  // alone counts only for the others.
  const bool counts =
      bOnlyAcceptForce2Break ? forced : fLastTimeOnHit.Elapsed(fIntervalOfOnHit) && speed >= std::abs(fValidSpeed);
  if (!counts) return;

  // Only a piece that takes nothing but force can waive the level. The level is compared by size,
  // so -3 passes a limit of 3.
  const bool needsLevel = !bOnlyAcceptForce2Break || bForce2BreakNeedSwallowLevelLimits;
  if (needsLevel && std::abs(attacker->SwallowAbilityLevelUse()) < iMinCaculatedSwallowAbilityLimit) {
    return AnnounceCouldNotHitByAbility(attacker);
  }
  OnHitLogic(speed, point, forced);
  OnBreakLogic();
}

void EDTargetBase::AnnounceCouldNotHitByAbility(Ref<RoleEatAttackLogic> attacker) {
  // A fish that keeps pushing would otherwise repeat the announcement at its every try.
  if (attacker && fLastTimeAnnounce.Elapsed(kAnnounceInterval)) {
    EventManager::Call(E_NotEnoughAbility2DestroyBarrier{attacker, this});
  }
}

// Life must fall below zero, not just to it. For 3 hits each takes 1.01 / 3.0001, about 0.3367, so
// the third leaves about -0.01. By speed, with 0.334 at speed 8, a ram at 16 takes about 0.668 and
// two are enough. The small addend keeps the division finite when fValidSpeed is 0.
float EDTargetBase::DamageOfRam(float speed) const {
  if (iTotalHitNumRequired > 0) return kDamageOfAllHits / (static_cast<float>(iTotalHitNumRequired) + kNotZero);
  return std::abs(fHurtPerOnce) * speed / (std::abs(fValidSpeed) + kNotZero);
}

void EDTargetBase::OnHitLogic(float speed, Vec3 point, bool forced) {
  // A forced hit leaves exactly one below zero, up to rounding: 0.4 - 1.4 = -1.
  LifeCurrentlly -= forced ? LifeCurrentlly + 1 : DamageOfRam(speed);
  // The hit that breaks the piece leaves its effects and camera shake to OnBreakLogic, so they
  // don't play twice.
  if (DeadAlready()) return;
  PlayOnHitEffect(point);
  ShakeCamera();
}

void EDTargetBase::PlayOnHitEffect(Vec3 point) {
  SoundEffectsManager::PlaySoundEffect_NamePos(kSoundEffectOnHit, GetObject().Position());
  EffectsManager::CreateEffect(kEffectOnHit, kEffectOnHitPosition ? kEffectOnHitPosition->Position() : point);
}

// Called after each hit that counts, so it has to leave a living piece alone.
void EDTargetBase::OnBreakLogic() {
  if (!DeadAlready()) return;
  // Switched off at once, while the object itself lasts for kBrokenLinger. OnHitTriggered ignores
  // an inactive or dead piece, so it can't break a second time.
  GetObject().SetActive(false);
  GetObject().Destroy(kBrokenLinger);
  PlayOnBreakEffect();
  ShakeCamera();
}

void EDTargetBase::PlayOnBreakEffect() {
  const Vec3 here = GetObject().Position();
  SoundEffectsManager::PlaySoundEffect_NamePos(kSoundEffectOnBreak, here);
  EffectsManager::CreateEffect(kEffectOnBreak, kEffectOnBreakPosition ? kEffectOnBreakPosition->Position() : here);
}

void EDTargetBase::ShakeCamera() {
  if (kShakeTypeOfCamera != CAMERA_SHAKE_TYPE::SHAKE_NONE) EventManager::Call(E_CameraShake{kShakeTypeOfCamera, true});
}

}  // namespace fathom
