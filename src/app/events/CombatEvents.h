#pragma once

// Bombs, bullets, guns and barriers.

#include <any>
#include <vector>

#include "foundation/containers/Tuples.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rays.h"

namespace fathom {

class BombObjectTorpedoBase;
class BulletsBase;
class EDTargetBase;
class GunBase;
class RoleEatAttackLogic;
class cBombRunningVisualObj;

struct E_ClearAllUsingBombing {
  float fDelay = 0.0f;
};

/// Asks for an explosion from row `iIniID` of the bomb table.
struct E_CreateSingleBomb {
  int iIniID = 0;
  Vec3 kPostion{};
  std::any kSrcBombInfo{};  // who caused it and how much it hurts
  float fDelay = 0.0f;
};

/// Several explosions, each with the four values of `E_CreateSingleBomb`.
struct E_CreateGroupBomb {
  std::vector<Quadra<int, Vec3, std::any, float>> kAllBomb;
};

struct E_AnnounceTargetsBeBombed {
  const cBombRunningVisualObj* kBomber = nullptr;  // good only during the post
};

struct E_BombSwallowed {
  Ref<BombObjectTorpedoBase> bombObject;
};

struct E_BulletHitTarget {
  Ref<BulletsBase> kSrcBullet;
  int iTargetBaseObjLocalSID = 0;
};

struct E_BulletHitObstacles {
  Ref<BulletsBase> kSrcBullet;
  RayHit kTargetHit;
};

struct E_RemoveAllUsingBullets {
  float fDelay = 0.0f;
};

struct E_GunShoot {
  Ref<GunBase> kSrcGun;
};

struct E_NotEnoughAbility2DestroyBarrier {
  Ref<RoleEatAttackLogic> kAttacker;
  Ref<EDTargetBase> kTarget;
};

}  // namespace fathom
