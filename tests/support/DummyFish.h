#pragma once

#include <fmt/core.h>

#include <string_view>

#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"
#include "support/Stage.h"

namespace fathom {

/// A fish that stays where it is put, and only bites and is eaten. It faces +x: its mouth is half a unit ahead of it,
/// and its attack box reaches from its middle to 2 units ahead. Its swallow level is 10, and its bite takes 100 HP.
struct DummyFish {
  /// `appetite` holds fields of its eat logic, such as "iSwallowAbilityLevel: 20".
  DummyFish(Stage& stage, Vec2 at, int hp, std::string_view appetite = {}) {
    stage.Write("templates/dummy_fish", R"(
      components:
        RigidBody: {gravity: false, interpolated: true, freeze: [Z, Rotation]}
        RolePhyHelper: {}
        BuffMonoFishEnemyRole: {}
        RoleAttackedTargetUnitAgent: {}
        HPLogic_CreatureRoleIMP: {}
        RoleEatAttackLogic: {kMyShowPartTrans: Model, kSwallowTarget2MyMousePos: Model/Mouth}
      children:
        Model:
          base: templates/models/clownfish
          rotation: [0, 90, 0]
          components: {AnimatorHelper: {}}
          children:
            Mouth: {position: [0, 0, 0.5]}
            MyAttackRangeCollider: {components: {BoxCollider: {size: [1, 1, 2], center: [0, 0, 1], trigger: true}}}
            CouldBeAttackedPositions: {children: {Middle: {}}})");
    root =
        stage.Spawn(fmt::format("{{base: templates/dummy_fish, position: [{}, {}, 0], components: "
                                "{{HPLogic_CreatureRoleIMP: {{iIniMaxHP: {}}}, RoleEatAttackLogic: {{{}}}}}}}",
                                at.x, at.y, hp, appetite));
    SetState(FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_IDLE);
  }

  RoleEatAttackLogic* operator->() const { return &Logic(); }
  RoleEatAttackLogic& Logic() const { return *root->Find<RoleEatAttackLogic>(); }
  Ref<RoleAttackedTargetUnitAgent> Agent() const { return root->Find<RoleAttackedTargetUnitAgent>(); }
  HPLogicBase& Health() const { return *root->Find<HPLogicBase>(); }
  float HP() const { return Health().CurrentHP_(); }
  /// On its way into a mouth, or gone.
  bool Swallowed() const { return !root || Logic().BeSwallowing(); }

  void SetState(FISH_ROLE_ANIMATOR_STATE state) const {
    Logic().MyAniHelper()->MyCurrentState = static_cast<int>(state);
  }

  /// From now on it is recycled as a pool does it: hidden, at the origin, and ready for another life.
  void JoinPool() const {
    Logic().OnRecyleFun = [root = root] {
      root->Find<RoleEatAttackLogic>()->RebornReset();
      root->SetActive(false);
      root->SetPosition(Vec3(0));
    };
  }

  Ref<Object> root;
};

}  // namespace fathom
