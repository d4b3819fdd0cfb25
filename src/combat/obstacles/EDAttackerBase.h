#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class MainRoleJoyControlerBaseLogic;
class RoleEatAttackLogic;
class RolePhyHelper;

/// The nose of a fish: a short ray, straight ahead, that rams breakable scenery. A ray misses what it starts in, so
/// this object belongs inside the fish's body sphere.
class EDAttackerBase : public EventRegeisterWrapMono<EDAttackerBase> {
 public:
  static void Describe(Schema<EDAttackerBase>& schema);

  virtual float CollidDistanceUse() const { return fCollidBaseDistance; }
  /// `now` is real time.
  virtual void TryCollid(double now);

  Ref<RolePhyHelper> MyRolePhyHelper;
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
  Ref<MainRoleJoyControlerBaseLogic> MyMainRoleJoyControlerBaseLogic;  // none on an enemy

 protected:
  void OnCreated() override;

  /// True once in each interval.
  bool IsTimeToTry(double now);
  void Ram(bool forced);

 private:
  void OnFrameUpdate() override;

  bool bUseThis = true;
  float fCollideInterval = 0.05f;
  float fCollidBaseDistance = 0.65f;  // world units, at any size of fish
  double fLastTimeTryCollid = -1;
};

/// The player's nose. It rams only during a rush, and then with force.
class EDAttackerPlayer : public EDAttackerBase {
 public:
  void TryCollid(double now) override;

  float fScallDltByLevelUp = 1;  // the fish's scale; the ray doesn't grow with it

 protected:
  void OnCreated() override;
};

}  // namespace fathom
