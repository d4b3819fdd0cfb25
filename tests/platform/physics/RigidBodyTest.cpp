/*
 * Checks how rigid bodies move, collide and follow their objects. The fixture spawns weightless
 * balls and solid blocks, and the tests set velocities, advance time and compare positions with
 * values worked out by hand. Steps advances by one physics step per frame, for exact sums, while
 * stage.Step uses shorter frames that fall between physics steps and so bring interpolation into
 * play.
 */
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "support/Stage.h"

namespace fathom {
namespace {

// The gap a body keeps from what it rests on; the expected resting places below include it.
constexpr float kSkin = 0.01f;

class Bodies : public testing::Test {
 protected:
  /// A weightless ball of radius 0.5 that stays in the plane of play.
  RigidBody& Ball(Vec3 position, std::string_view shape = "SphereCollider: {}") {
    const Ref<Object> ball = stage.Spawn(
        fmt::format("{{name: Ball, components: {{RigidBody: {{gravity: false, freeze: [Z, Rotation]}}, {}}}}}", shape));
    ball->SetPosition(position);
    return *ball->Find<RigidBody>();
  }

  // The collider's default size is 1, so the scale is the block's size. The tilt is in degrees
  // about z.
  Object& Block(Vec3 center, Vec3 size, float tilt = 0) {
    Object& block = *stage.Spawn("{name: Block, layer: Obstacles, components: {BoxCollider: }}");
    block.SetPosition(center);
    block.SetLocalScale(size);
    block.SetRotation(Quat(glm::radians(Vec3(0, 0, tilt))));
    return block;
  }

  /// Frames of exactly one physics step each.
  void Steps(int count = 1) { stage.Step(count, Seconds(0.0200001)); }
  static Vec3 Where(const RigidBody& body) { return body.GetObject().Position(); }

  Stage stage;
};

TEST_F(Bodies, GravityAndForcesChangeTheVelocityAndFrozenAxesStayPut) {
  RigidBody& ball = Ball({0, 0, 0});
  ball.SetUsesGravity(true);
  ball.SetMass(2);
  ball.SetVelocity({1, 0, 5});
  // The force acts for one step only: 100 / 2 * 0.02 adds 1 to the speed along x.
  ball.AddForce({100, 0, 0});
  Steps(50);
  EXPECT_LT(glm::distance(ball.Velocity(), Vec3(2, -9.81f, 0)), 1e-3f);
  // Each step changes the velocity before the position, so the fall is 9.81 * 0.0004 * (1 + 2 +
  // ... + 50) = 5.003 and not the 4.905 of the smooth formula.
  EXPECT_LT(glm::distance(Where(ball), Vec3(2, -5.003f, 0)), 1e-3f);

  // Without mass a force has no effect, rather than dividing by zero.
  ball.SetMass(0);
  ball.AddForce({100, 0, 0});
  Steps();
  EXPECT_FLOAT_EQ(ball.Velocity().x, 2);
}

TEST_F(Bodies, KinematicSleepingAndPausedBodiesHangStill) {
  RigidBody& ball = Ball({0, 0, 0});
  ball.SetUsesGravity(true);
  ball.SetKinematic(true);
  ball.SetVelocity({3, 0, 0});
  Steps(5);
  ball.SetKinematic(false);
  ball.Sleep();
  // Setting a velocity of zero must not wake a sleeping body, or gravity would pull it down.
  ball.SetVelocity({0, 0, 0});
  Steps(5);
  ASSERT_TRUE(ball.IsAsleep());
  ball.SetVelocity({3, 0, 0});
  Time::SetScale(0);
  Steps(5);
  EXPECT_EQ(Where(ball), Vec3(0));

  Time::SetScale(1);
  Steps();
  // The velocity set during the pause was kept: 3 * 0.02 = 0.06.
  EXPECT_FLOAT_EQ(Where(ball).x, 0.06f);
}

TEST_F(Bodies, PressedAgainstAWideSlabItRestsStrictlyShortFromTheFirstContactOn) {
  // The underside lies at exactly 300 and the slab is only 0.1 thick. At speed 400 a ball covers 8
  // in one step, so testing only its end position would miss the slab.
  Block({0, 300.05f, 0}, {1000, 0.1f, 20});
  for (const char* shape : {"SphereCollider: {}", "BoxCollider: {}"}) {
    for (const float speed : {0.5f, 7.f, 30.f, 400.f}) {
      SCOPED_TRACE(fmt::format("{} at {}", shape, speed));
      RigidBody& ball = Ball({430, 299.2f, 0}, shape);
      ball.SetInterpolated(true);
      const Collider& collider = *ball.Colliders().front();
      for (int frame = 0; frame < 60; ++frame) {
        ball.SetVelocity({3, speed, 0});
        stage.Step();
        // Holds in every frame, also for the interpolated positions in between, not just once the
        // ball has settled.
        ASSERT_LT(collider.WorldBounds().max.y, 300 - kSkin / 2);
      }
      Steps();
      EXPECT_NEAR(collider.WorldBounds().max.y, 300 - kSkin, 1e-3);
      EXPECT_EQ(ball.Velocity(), Vec3(3, 0, 0));
      EXPECT_NEAR(Where(ball).x, 433, 0.1);
    }
  }
}

TEST_F(Bodies, ItSlidesUpASlopeAndStopsInTheCornerWithoutTrembling) {
  Block({0, 0, 0}, {100, 1, 10}, 30);
  Block({0, 6, 0}, {100, 2, 10});
  RigidBody& ball = Ball({-3, 1.2f, 0});
  const auto push = [&](int steps) {
    // Contacts take away part of the velocity, so the push has to be renewed before each step.
    for (int i = 0; i < steps; ++i) ball.SetVelocity({10, 0, 0}), Steps();
  };
  push(30);
  // Only the part along the 30 degree slope survives: 10 * cos 30 = 8.66, which is 7.5 across and
  // 4.33 up.
  EXPECT_LT(glm::distance(ball.Velocity(), Vec3(7.5f, 4.330f, 0)), 1e-2f);

  push(100);
  const Vec3 wedged = Where(ball);
  EXPECT_NEAR(wedged.y, 4.5f - kSkin, 1e-3);
  push(1);
  // Exact equality is meant: another push into the corner may not shift the ball even by a
  // rounding error.
  EXPECT_EQ(Where(ball), wedged);
  EXPECT_EQ(ball.Velocity(), Vec3(0));
}

TEST_F(Bodies, EachColliderMeetsOnlyItsOwnLayersAndOnlySolidScenery) {
  stage.Play(R"(
Surface: {layer: WaterSurface, position: [0, 5, 0], components: {BoxCollider: {size: [100, 1, 10]}}}
Current: {layer: Obstacles, position: [0, 2, 0], components: {BoxCollider: {trigger: true}}}
Jelly: {layer: Obstacles, position: [0, 3, 0], components: {RigidBody: {gravity: false}, SphereCollider: }}
Lid: {layer: Obstacles, position: [0, 9, 0], components: {RigidBody: {kinematic: true}, BoxCollider: }}
Fish:
  components: {RigidBody: {gravity: false}}
  children:
    Barrier: {layer: LeaveWaterCollider, components: {SphereCollider: {radius: 0.1}}}
    Body: {layer: RoleCollider, components: {SphereCollider: {radius: 1}}}
)");
  RigidBody& fish = stage.Get<RigidBody>("Fish");
  const auto rise = [&] {
    fish.SetVelocity({0, 10, 0});
    Steps(50);
    return Where(fish).y;
  };
  // Barrier, of radius 0.1, stops under the surface at 4.5. Neither the trigger nor the jelly,
  // which has a moving body of its own, blocks the way.
  EXPECT_NEAR(rise(), 4.4f - kSkin, 1e-4);
  stage.Get<Collider>("Fish/Barrier").SetEnabled(false);
  // Body passes the surface that held Barrier, and its radius of 1 stops it under the lid at 8.5.
  // A kinematic body does count as solid.
  EXPECT_NEAR(rise(), 7.5f - kSkin, 1e-4);
  stage.At("Fish/Body").SetLayer(Layers::Index("Bullet"));
  // On the new layer nothing stops it, and it rises the full 10 from about 7.49.
  EXPECT_GT(rise(), 17);
}

TEST_F(Bodies, CollidersFollowTheirBranchToAnotherBodyOrToOneAddedLater) {
  stage.Play(
      "{A: {components: {RigidBody: }, children: {Model: {children: {Shape: {components: {BoxCollider: }}}}}},"
      " B: {}}");
  const Collider& shape = stage.Get<Collider>("A/Model/Shape");
  stage.At("A/Model").SetParent(&stage.At("B"));
  EXPECT_TRUE(stage.Get<RigidBody>("A").Colliders().empty());
  EXPECT_FALSE(shape.Body());

  // A new body takes over the colliders that are already below its object, here two levels down.
  const Ref<RigidBody> added = stage.At("B").Add<RigidBody>();
  EXPECT_EQ(shape.Body(), added);
  stage.At("B/Model").Destroy();
  Steps();
  EXPECT_TRUE(added->Colliders().empty());
}

TEST_F(Bodies, MovingItOrItsParentTeleportsItAndKeepsItsVelocity) {
  Block({5, 0, 0}, {1, 100, 10});
  RigidBody& ball = Ball({0, 0, 0});
  const Ref<Object> parent = Object::Create("Parent");
  ball.GetObject().SetParent(parent);
  ball.SetInterpolated(true);
  ball.SetVelocity({1, 0, 0});
  stage.Step(10);

  ball.GetObject().SetPosition({10, 0, 0});
  stage.Step();
  // The ball has jumped past the wall at 5 instead of being swept into it. The tolerance spans the
  // new place up to one physics step of 0.02 further on.
  EXPECT_NEAR(Where(ball).x, 10.01f, 0.0101f);
  parent->SetPosition({0, 20, 0});
  stage.Step(60);
  EXPECT_LT(glm::distance(Where(ball), Vec3(11, 20, 0)), 0.05f);
  EXPECT_EQ(ball.Velocity(), Vec3(1, 0, 0));
}

TEST_F(Bodies, AnInterpolatedBodyMovesEvenlyFromFrameToFrameEvenWhileItIsTurnedAndLifted) {
  RigidBody& ball = Ball({1000, 0, 0});  // so far out that reading and writing a position rounds it
  ball.SetInterpolated(true);
  ball.SetVelocity({6, 0, 0});
  stage.Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = Where(ball).x;
    ball.GetObject().SetRotation(Quat(Vec3(0, 0.1f * frame, 0)));
    // Writes back the interpolated position that was just read. If the body took it for a teleport
    // along x as well, its pace would break.
    ball.GetObject().SetPosition(Where(ball) + kUp);
    stage.Step();
    // Frames last 1/60 second, so the ball should advance 6 / 60 = 0.1 each time, although a
    // physics step moves it by 0.12.
    EXPECT_NEAR(Where(ball).x - before, 0.1f, 2e-4);
  }
  EXPECT_EQ(Where(ball).y, 12);
}

TEST_F(Bodies, AnOverlapIsLeftTheShortestWayThatIsNotFrozenAndGivesNoSpeed) {
  Block({0, -5, 0}, {100, 10, 2});
  Block({10, 0, 0}, {2, 100, 2});
  // The floor's top is at y = 0 and the wall's face at x = 9. At scale 2 the radius is 1, so the
  // ball must end 1.01 from each. The third ball leaves through the bottom at -10, a way of 3.51
  // against 7.51 upward.
  const struct {
    Vec3 start;
    float scale;
    Vec3 end;
  } cases[] = {
      {{0, 0.51f, 0}, 2, {0, 1.01f, 0}},          // swollen on the floor
      {{8.49f, 0.51f, 0}, 2, {7.99f, 1.01f, 0}},  // swollen in a corner
      {{0, -7, 0}, 1, {0, -10.51f, 0}},           // deep inside, where the way along z would be shorter
  };
  for (const char* shape : {"SphereCollider: {}", "BoxCollider: {}"}) {
    for (const auto& [start, scale, end] : cases) {
      RigidBody& ball = Ball(start, shape);
      Steps();
      ball.GetObject().SetLocalScale(Vec3(scale));
      Steps();
      EXPECT_LT(glm::distance(Where(ball), end), 1e-4f) << shape << " from y " << start.y;
      EXPECT_EQ(ball.Velocity(), Vec3(0));
    }
  }
}

TEST_F(Bodies, SwollenInAPassageTooNarrowItStaysMidwayAndCanSwimOut) {
  Block({0, -1.3f, 0}, {10, 1, 10});
  Block({0, 1.3f, 0}, {10, 1, 10});
  RigidBody& ball = Ball({0, 0.2f, 0});
  // The gap between the blocks is 1.6, but the ball is now 2 across, so it cannot be free of both.
  ball.GetObject().SetLocalScale(Vec3(2));
  for (int step = 0; step < 50; ++step) {
    ball.SetVelocity({10, 1, 0});
    Steps();
    // The first step may still be settling from y = 0.2, and beyond x = 5 the passage ends and the
    // ball may rise.
    if (step > 0 && Where(ball).x < 5) {
      ASSERT_NEAR(Where(ball).y, 0, 1e-3);
    }
  }
  EXPECT_GT(Where(ball).x, 9);
}

}  // namespace
}  // namespace fathom
