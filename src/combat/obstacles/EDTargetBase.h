#pragma once

#include <string>

#include "foundation/events/EventOwners.h"
#include "foundation/switches/RealTimeInterval.h"
#include "ui/cameras/CameraShakeType.h"

namespace fathom {

class RoleEatAttackLogic;

/// A piece of scenery that a fish of a high enough swallow level can break: usually only the player's, with a rush.
/// It sits beside its collider, on the layer "Obstacles" and with the tag "DestructibleOBS".
class EDTargetBase : public EventRegeisterWrapMono<EDTargetBase> {
 public:
  static void Describe(Schema<EDTargetBase>& schema);

  static Ref<EDTargetBase> SFindTarget(int sid);

  int MyGBSID() const { return GetObject().Id(); }
  bool DeadAlready() const { return LifeCurrentlly < 0; }

  /// A forced hit that counts always breaks the piece.
  void OnHitTriggered(float speed, Vec3 point, Ref<RoleEatAttackLogic> attacker, bool forced);
  void AnnounceCouldNotHitByAbility(Ref<RoleEatAttackLogic> attacker);

  int iMinCaculatedSwallowAbilityLimit = 1;
  float LifeCurrentlly = 1;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

  virtual void OnHitLogic(float speed, Vec3 point, bool forced);
  virtual void PlayOnHitEffect(Vec3 point);
  virtual void OnBreakLogic();
  virtual void PlayOnBreakEffect();
  virtual void ShakeCamera();

 private:
  float DamageOfRam(float speed) const;

  bool bUseThis = true;
  bool bOnlyAcceptForce2Break = true;
  bool bForce2BreakNeedSwallowLevelLimits = true;

  // Ordinary rams, for a piece that accepts them.
  float fIntervalOfOnHit = 0.4f;  // real seconds
  float fValidSpeed = 8;          // the slowest that counts
  int iTotalHitNumRequired = 3;   // at 0 or less, the damage goes by speed:
  float fHurtPerOnce = 0.334f;    // this much at `fValidSpeed`
  RealTimeInterval fLastTimeOnHit;
  RealTimeInterval fLastTimeAnnounce;

  CAMERA_SHAKE_TYPE kShakeTypeOfCamera = CAMERA_SHAKE_TYPE::SHAKE_CAMERA_1;
  std::string kEffectOnHit;
  std::string kSoundEffectOnHit;
  Ref<Object> kEffectOnHitPosition;  // without one, the point of the hit
  std::string kEffectOnBreak;
  std::string kSoundEffectOnBreak;
  Ref<Object> kEffectOnBreakPosition;  // without one, the piece
};

}  // namespace fathom
