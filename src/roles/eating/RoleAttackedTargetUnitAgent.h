#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class BuffGBMonoHosterBase;
class Collider;
class HPLogicBase;
class RoleEatAttackLogic;

/// A fish as a target: where its head, tail and hit points are, and its entry in the registry of all fish.
/// It is registered from its creation to its destruction, in a pool too, but no search finds it while it is inactive.
class RoleAttackedTargetUnitAgent : public EventRegeisterWrapMono<RoleAttackedTargetUnitAgent> {
 public:
  using List = std::vector<Ref<RoleAttackedTargetUnitAgent>>;
  using Registry = OrderedMap<int, Ref<RoleAttackedTargetUnitAgent>>;
  using SIDSet = std::unordered_set<int>;

  static void Describe(Schema<RoleAttackedTargetUnitAgent>& schema);

  /// The player's fish, or none.
  static Ref<RoleAttackedTargetUnitAgent> skMainRoleAttackedTargetUnitAgent();

  /// By SID, oldest first, inactive ones included. Don't create a role while walking it.
  static const Registry& GetAllAgents();
  static Ref<RoleAttackedTargetUnitAgent> FindAgent(int sid);

  /// Leaves the player's fish as the only entry, if there is one.
  static void SInitCacheDicForMain(Registry& cache);

  // The searches give the size of `found`. They add at most `limit` agents, oldest first; 0 is no limit.

  /// By the distance of their roots.
  static int SFindInRangedRoleAttackedTargetUnitAgent(List& found, Vec3 point, float distance,
                                                      const SIDSet* skipped = nullptr, int limit = 0);
  /// By their centre points.
  static int SFindInBoundRoleAttackedTargetUnitAgent(List& found, const Bounds& bounds, const SIDSet* skipped = nullptr,
                                                     int limit = 0, bool clear = true);
  static int SFindPointedRoleAttackedTargetUnitAgentByTag(List& found, std::string_view tag, int limit = 0);
  /// The first with the tag "MainPlayerRoot".
  static Ref<RoleAttackedTargetUnitAgent> SFindMainPlayerAgent();

  int MYGBSID() const { return GetObject().Id(); }

  // A point that has no marker is the root's.
  Vec3 MyPosition() const { return GetObject().Position(); }
  Vec3 MyHeadPosition() const { return PositionOf(kHeadPos); }
  Vec3 MyTailPosition() const { return PositionOf(kTailPos); }
  Vec3 MyCenterPosition() const { return PositionOf(kCenterPos); }

  const Ref<RoleEatAttackLogic>& MyAttackLogic() const { return attackLogic_; }
  const Ref<HPLogicBase>& MyHPkLogicBase() const { return hpLogic_; }
  /// May be none.
  const Ref<BuffGBMonoHosterBase>& MyBuffHosterBase() const { return buffHoster_; }

  /// Takes the children of the node "CouldBeAttackedPositions" as the hit points.
  void InitMyCouldBeAttackedPosition();

  /// Whether an attacker's box, scaled about its centre, holds one of the hit points.
  bool IfColliderContainAtleastOneOfMyAttackedPosition(const Ref<Collider>& collider, float scale) const;
  /// The same test in two steps, for an attacker who tries many targets.
  static bool IsUsableAttackBox(const Ref<Collider>& collider);
  bool IsTouchedBy(const Bounds& attackBox, float scale) const;

  void ChangeMyAttackBoundsRangePer(float delta) { AttackRangePerBy += delta; }
  /// The factor on this fish's own attack box.
  float FinnalAttackRangePerBy() const { return AttackRangePerBy > -1.0f ? 1.0f + AttackRangePerBy : 0.0f; }

  /// What buffs have added to the attack range, as a fraction. It is forgotten when the fish is disabled.
  float AttackRangePerBy = 0.0f;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  Vec3 PositionOf(const Ref<Object>& marker) const { return marker ? marker->Position() : MyPosition(); }

  float fCheckAttackSafeDistance = 40.0f;  // from the root to a box's centre, beyond which no hit point is tried
  Ref<Object> kHeadPos;
  Ref<Object> kTailPos;
  Ref<Object> kCenterPos;

  std::vector<Ref<Object>> MyCouldBeAttackedPosition;
  Ref<RoleEatAttackLogic> attackLogic_;
  Ref<HPLogicBase> hpLogic_;
  Ref<BuffGBMonoHosterBase> buffHoster_;
};

}  // namespace fathom
