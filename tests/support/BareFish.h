#pragma once

#include <fmt/core.h>

#include <string_view>

#include "movement/speed/RolePhyHelper.h"
#include "support/Stage.h"

namespace fathom {

/// The body of a fish without its senses and its appetite. It moves by `push`, which is one of its speed sources.
struct BareFish {
  /// `changes` are further entries of its template, such as "scale: 2".
  BareFish(Stage& stage, Vec2 at, std::string_view changes = {}) {
    stage.Write("templates/bare_fish", R"(
      components:
        RigidBody: {gravity: false}
        RolePhyHelper: {}
        SpeedControllerBase: {}
        SpeedDetGeneraterTargetBase: {bSwitch: true}
        RoleJumpWaterBaseLogic: {}
      children:
        WaterGroundCheckTrans: {layer: LeaveWaterCollider, components: {SphereCollider: {radius: 0.2}}}
        CenterCollider: {layer: RoleCollider, components: {SphereCollider: {radius: 0.45}}}
        InGroundTransChecker: {}
        Model: {base: templates/models/kun, rotation: [0, 90, 0], scale: 1.5})");
    root = stage.Spawn(fmt::format("{{base: templates/bare_fish, position: [{}, {}, 0], {}}}", at.x, at.y, changes));
    int sid = 0;
    Get<RolePhyHelper>().AddSinglePSF(
        root, [this] { return Vec3(push, 0); }, sid, "push");
  }
  BareFish(const BareFish&) = delete;
  ~BareFish() { root->SetActive(false); }

  template <class T>
  T& Get() const {
    return *root->FindBelow<T>();
  }
  Vec2 Place() const { return root->Position(); }

  Ref<Object> root;
  Vec2 push{0};
};

}  // namespace fathom
