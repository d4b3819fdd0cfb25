/*
 * Keeps one shared registry of the fish that can be targets and answers which of them lie near a
 * point, have their centre in a box or carry a tag. A fish enters the registry when it is created
 * and leaves it when it is destroyed, so a walk over it also meets pooled fish and has to test for
 * activity itself. The list searches share one collecting loop and differ in the test they hand to
 * it. Whether a bite reaches a fish is decided by its hit points: first a distance check from the
 * root, then each point against the scaled box.
 */
#include "roles/eating/RoleAttackedTargetUnitAgent.h"

#include "combat/buffs/BuffGBMonoHosterBase.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Geometry.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {
namespace {

using Agent = RoleAttackedTargetUnitAgent;

struct AllAgents {
  Agent::Registry RoleAttackedTargetUnitSC;
  Ref<Agent> player;
};

/// Appends the active agents that pass, up to the limit.
int Collect(Agent::List& found, const Agent::SIDSet* skipped, int limit, auto passes) {
  // Counted apart from the size of the list, which may already hold agents if the caller chose not
  // to clear it. With a limit of 0 the comparison below never matches, as the count is at least 1
  // by then, so the walk runs to the end.
  int added = 0;
  for (const auto& [sid, agent] : Agent::GetAllAgents()) {
    if (!agent->GetObject().IsActive() || !passes(*agent) || (skipped && skipped->contains(sid))) continue;
    found.push_back(agent);
    if (++added == limit) break;
  }
  // The whole list and not just this call's share: 2 kept entries and 3 new ones give 5.
  return static_cast<int>(found.size());
}

}  // namespace

FATHOM_REGISTER(RoleAttackedTargetUnitAgent);

void RoleAttackedTargetUnitAgent::Describe(Schema<Agent>& schema) {
  schema.Field("fCheckAttackSafeDistance", &Agent::fCheckAttackSafeDistance);
  schema.Field("kHeadPos", &Agent::kHeadPos);
  schema.Field("kTailPos", &Agent::kTailPos);
  schema.Field("kCenterPos", &Agent::kCenterPos);
}

void RoleAttackedTargetUnitAgent::OnCreated() {
  attackLogic_ = GetObject().Find<RoleEatAttackLogic>();
  hpLogic_ = GetObject().Find<HPLogicBase>();
  buffHoster_ = GetObject().Find<BuffGBMonoHosterBase>();
  // The attack logic is used without a check, so it must sit on the same object as the agent.
  if (attackLogic_->bIfMainRoleFish) Global<AllAgents>().player = this;
  Global<AllAgents>().RoleAttackedTargetUnitSC[MYGBSID()] = this;
  InitMyCouldBeAttackedPosition();
}

void RoleAttackedTargetUnitAgent::OnDisabled() {
  EventRegeisterWrapMono::OnDisabled();
  AttackRangePerBy = 0.0f;
}

void RoleAttackedTargetUnitAgent::OnDestroyed() {
  EventRegeisterWrapMono::OnDestroyed();
  Global<AllAgents>().RoleAttackedTargetUnitSC.Erase(MYGBSID());
}

void RoleAttackedTargetUnitAgent::InitMyCouldBeAttackedPosition() {
  MyCouldBeAttackedPosition.clear();
  if (const auto points = UT_Helper::FindFirstRightChildTransByName(&GetObject(), "CouldBeAttackedPositions")) {
    MyCouldBeAttackedPosition = points->Children();
  } else {
    // Such a fish is left with an empty list, so IsTouchedBy is false for it and no box can hit
    // it.
    Log::Error("没有找到CouldBeAttackedPositions：{}", GetObject().Name());
  }
}

bool RoleAttackedTargetUnitAgent::IsUsableAttackBox(const Ref<Collider>& collider) {
  return collider && collider->IsEnabled() && collider->GetObject().IsActiveSelf();
}

bool RoleAttackedTargetUnitAgent::IsTouchedBy(const Bounds& attackBox, float scale) const {
  // One distance test spares the walk over the points for far targets. With the default of 40, a
  // box centred 41 away misses even if it is large enough to reach a point.
  if (!UT_Helper::IfDstVector3InRangedFromSrc(attackBox.Center(), MyPosition(), fCheckAttackSafeDistance)) return false;
  return std::ranges::any_of(MyCouldBeAttackedPosition, [&](const Ref<Object>& point) {
    return point && UT_Helper::IfVector3InBound(point->Position(), attackBox, scale);
  });
}

bool RoleAttackedTargetUnitAgent::IfColliderContainAtleastOneOfMyAttackedPosition(const Ref<Collider>& collider,
                                                                                  float scale) const {
  return IsUsableAttackBox(collider) && IsTouchedBy(collider->WorldBounds(), scale);
}

Ref<Agent> RoleAttackedTargetUnitAgent::skMainRoleAttackedTargetUnitAgent() { return Global<AllAgents>().player; }

const Agent::Registry& RoleAttackedTargetUnitAgent::GetAllAgents() {
  return Global<AllAgents>().RoleAttackedTargetUnitSC;
}

Ref<Agent> RoleAttackedTargetUnitAgent::FindAgent(int sid) {
  const Ref<Agent>* agent = GetAllAgents().Find(sid);
  return agent ? *agent : nullptr;
}

void RoleAttackedTargetUnitAgent::SInitCacheDicForMain(Registry& cache) {
  cache.clear();
  if (const Ref<Agent> player = skMainRoleAttackedTargetUnitAgent()) cache.Add(player->MYGBSID(), player);
}

int RoleAttackedTargetUnitAgent::SFindInRangedRoleAttackedTargetUnitAgent(List& found, Vec3 point, float distance,
                                                                          const SIDSet* skipped, int limit) {
  found.clear();
  return Collect(found, skipped, limit, [&](const Agent& agent) {
    return UT_Helper::IfDstVector3InRangedFromSrc(point, agent.MyPosition(), distance);
  });
}

int RoleAttackedTargetUnitAgent::SFindInBoundRoleAttackedTargetUnitAgent(List& found, const Bounds& bounds,
                                                                         const SIDSet* skipped, int limit, bool clear) {
  if (clear) found.clear();
  return Collect(found, skipped, limit, [&](const Agent& agent) { return bounds.Contains(agent.MyCenterPosition()); });
}

int RoleAttackedTargetUnitAgent::SFindPointedRoleAttackedTargetUnitAgentByTag(List& found, std::string_view tag,
                                                                              int limit) {
  if (tag.empty()) return 0;
  found.clear();
  return Collect(found, nullptr, limit, [&](const Agent& agent) { return agent.GetObject().Tag() == tag; });
}

// Goes by tag and activity, whereas skMainRoleAttackedTargetUnitAgent gives the fish that was
// flagged as the player's at its creation, active or not.
Ref<Agent> RoleAttackedTargetUnitAgent::SFindMainPlayerAgent() {
  for (const auto& [sid, agent] : GetAllAgents()) {
    const Object& role = agent->GetObject();
    if (role.IsActive() && role.Tag() == PublicConst::cStrTag_MainPlayerRoot) return agent;
  }
  return nullptr;
}

}  // namespace fathom
