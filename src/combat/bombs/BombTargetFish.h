#pragma once

#include <optional>

#include "combat/bombs/BombTargetBase.h"

namespace fathom {

class InputControlerJSInterfaceBase;
class RoleEatAttackLogic;
class RolePhyHelper;

/// On the root of a fish: an explosion throws it back, and takes the controls from it for a moment.
class BombTargetFish : public BombTargetBase {
 public:
  static void Describe(Schema<BombTargetFish>& schema);

  // Each call slows the knock-back by one frame. It has no floor, so it ends by pulling the fish back unless
  // `velocity` is at most `SpeedPW` / `repelTimeLengh`.
  float SpeedPWChange();
  Vec3 GetMyDefaultOnHillMoveSpeed() { return Vec3(Dir, 0) * SpeedPWChange(); }

 protected:
  /// The HP that the explosion takes, if its source says.
  static std::optional<float> HurtOf(const cBombRunningVisualObj& bomb);

  void OnDisabled() override;

  /// False, with an error, for an object that is no fish.
  bool FindParts();
  /// Takes the place of a knock-back that is still running.
  void KnockBack(const cBombRunningVisualObj& bomb);

  float repelTimeLengh = 1;  // seconds
  Ref<RoleEatAttackLogic> roleEatAttackLogic;
  Ref<RolePhyHelper> MyPHHelper;
  Ref<InputControlerJSInterfaceBase> kJoyControlerBaseLogic;

 private:
  void EndKnockBack();

  float SpeedPW = 15;   // at the start
  float velocity = 30;  // lost each second
  float SpeedPWForChange = 0;
  Vec2 Dir{0};
  int iPSFSIDWhenGetBomb = 0;
  TweenHandle knockBack_;
};

/// An enemy that a blast kills is removed when its knock-back is over, and pays nothing.
class BombTargetEnemyBase : public BombTargetFish {
 public:
  void OnGetBomb(const cBombRunningVisualObj& bomb) override;

 private:
  void OnDisabled() override;

  TweenHandle removal_;
};

/// The player's fish sets torpedoes off from farther away as it grows. Only alchemy time spares it.
class BombTargetMainBase : public BombTargetFish {
 public:
  float TriggerBombRForGet() const override { return TriggerBombR * LevelUpR; }
  void OnGetBomb(const cBombRunningVisualObj& bomb) override;

 private:
  void OnEnabled() override;

  float LevelUpR = 1;
};

}  // namespace fathom
